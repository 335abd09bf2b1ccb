/*
 * Finds sections and values in the raw bytes of a snapshot by searching for text at the start of a
 * line. Hrf cuts out the lines of a section, SecciónHrf looks up keys within them, and text is
 * converted from ANSI only when a name or value is handed out. Nothing is indexed, so each lookup
 * searches again from the top and the first match wins.
 */
#include "myteam/hrf.h"

#include "platform/archivos.h"
#include "platform/codigos.h"
#include "platform/regional.h"
#include "shared/busqueda.h"

using std::string_view;

namespace {

bool EsFinDeLínea(char carácter)
{
    return carácter == '\r' || carácter == '\n';
}

/// What follows the first line start that reads `principio`.
std::optional<string_view> TrasPrincipioDeLínea(string_view texto, string_view principio)
{
    for (auto lugar = texto.find(principio); lugar != string_view::npos;
         lugar = texto.find(principio, lugar + 1)) {
        // A match in mid-line is passed over, so a search for "age=" doesn't stop at "wage=17".
        if (lugar == 0 || EsFinDeLínea(texto[lugar - 1]))
            return texto.substr(lugar + principio.size());
    }
    return std::nullopt;
}

string_view PrimeraLínea(string_view texto)
{
    return {texto.begin(), std::ranges::find_if(texto, EsFinDeLínea)};
}

/// The lines between a header, of which `resto` begins with the remainder, and the next header.
string_view LíneasDeSección(string_view resto)
{
    // The rest of the header line goes first, because the start of the text also counts as a line
    // start.
    resto.remove_prefix(PrimeraLínea(resto).size());
    // The extra 1 is the bracket itself. From "\na=1\n[x]" the search returns "x]", so three
    // characters go and "\na=1\n" is left.
    if (const auto siguiente = TrasPrincipioDeLínea(resto, "["))
        resto.remove_suffix(siguiente->size() + 1);
    return resto;
}

} // namespace

QString SecciónHrf::operator[](string_view clave) const
{
    return Buscar(clave).value_or(kNoEncontrado);
}

std::optional<QString> SecciónHrf::Buscar(string_view clave) const
{
    // With the '=' in the search, the key "for" can't match a longer key such as "form". A key
    // with nothing after it gives an empty string, not a missing value.
    const auto resto = TrasPrincipioDeLínea(líneas_, std::string(clave) + '=');
    return resto ? std::optional(DeAnsi(PrimeraLínea(*resto))) : std::nullopt;
}

Hrf::Hrf(QByteArray bytes) : bytes_(std::move(bytes))
{
    // An editor's byte-order mark would hide a header on the first line.
    if (bytes_.startsWith("\xEF\xBB\xBF"))
        bytes_.remove(0, 3);
}

Hrf Hrf::Leer(const QString& nombre)
{
    // A file that can't be read becomes a snapshot without content, not an error.
    return Hrf(LeerBytes(kCarpetaHrf + '/' + nombre).value_or(QByteArray()));
}

SecciónHrf Hrf::Sección(const QString& nombre) const
{
    const auto resto = TrasPrincipioDeLínea(Texto(), AAnsi('[' + nombre + ']').toStdString());
    return resto ? SecciónHrf(LíneasDeSección(*resto)) : SecciónHrf();
}

std::vector<Hrf::Jugador> Hrf::Jugadores(size_t máximo) const
{
    std::vector<Jugador> jugadores;
    auto resto = TrasPrincipioDeLínea(Texto(), "[player");
    while (resto && jugadores.size() < máximo) {
        const string_view cabecera = PrimeraLínea(*resto);
        // The header "[player123]" gives "123". One that isn't closed on its own line is left out,
        // but the search goes on behind it.
        if (const auto cierre = cabecera.find(']'); cierre != string_view::npos)
            jugadores.push_back({DeAnsi(cabecera.substr(0, cierre)), SecciónHrf(LíneasDeSección(*resto))});
        // The remainder begins at the line break, so a header on the very next line is still
        // found.
        resto = TrasPrincipioDeLínea(resto->substr(cabecera.size()), "[player");
    }
    return jugadores;
}

std::optional<QDateTime> Hrf::Fecha() const
{
    return LeerFecha(Sección("basics")["date"]);
}

QStringList ListarHrf()
{
    return ListarArchivos(kCarpetaHrf, ".hrf");
}
