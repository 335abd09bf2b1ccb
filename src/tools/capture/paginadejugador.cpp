/*
 * Picks single data out of a copied player page. The functions share no state and each searches
 * the text from its start, so they can be called in any order. Levels pass from
 * PalabraTrasEtiqueta through Completar to a number, while age and TSI are cut out by their
 * distance from a known word or mark. A datum that is missing is kept apart from one that is there
 * but unreadable.
 */
#include "tools/capture/paginadejugador.h"

#include "shared/edades.h"
#include "shared/niveles.h"
#include "shared/numeros.h"
#include "shared/textos.h"
#include "tools/capture/ranuras.h"

namespace {

constexpr int kAntesDeLaExperiencia = 210;

/// The first half of "no sabe" or "clase mundial" becomes the whole level word.
QString Completar(const QString& palabra)
{
    // The blank added to the word makes it match a whole first word, so a level that merely begins
    // with the same letters is not taken.
    for (int nivel = 0; nivel <= kNivelMáximo; ++nivel) {
        if (PalabraDeNivel(nivel).startsWith(palabra + ' '))
            return PalabraDeNivel(nivel);
    }
    return palabra;
}

std::optional<int> NivelTrasEtiqueta(const QString& texto, const QString& etiqueta)
{
    const QString palabra = PalabraTrasEtiqueta(texto, etiqueta);
    if (palabra.isEmpty())
        return std::nullopt;
    // The count is one more than the top level because level 0 is included. A word that names no
    // level becomes kDatoIlegible, not a missing datum.
    return ÍndiceExacto(NivelDePalabra(palabra), kNivelMáximo + 1).value_or(kDatoIlegible);
}

} // namespace

QString PalabraTrasEtiqueta(const QString& texto, const QString& etiqueta)
{
    const auto lugar = texto.indexOf(etiqueta);
    if (lugar < 0)
        return {};
    auto principio = lugar + etiqueta.size();
    // Skips blanks first and then tabs. If the label ends the text, neither loop moves and the
    // word comes out empty.
    for (const char relleno : {' ', '\t'}) {
        while (principio < texto.size() - 1 && texto[principio] == relleno)
            ++principio;
    }
    auto fin = principio;
    while (fin < texto.size() && texto[fin] != ' ' && texto[fin] != '\r')
        ++fin;
    return Completar(texto.mid(principio, fin - principio));
}

std::optional<int> CapturarHabilidad(const QString& texto, int ranura)
{
    // Without its initial, the label is found in either case, and when the selection just misses it.
    return NivelTrasEtiqueta(texto, Texto(ranura).mid(1) + ':');
}

int CapturarExperiencia(const QString& texto)
{
    // Only a missing label becomes 0; an unreadable level stays -1.
    return NivelTrasEtiqueta(texto, Texto(kAntesDeLaExperiencia)).value_or(0);
}

int CapturarEdad(const QString& texto)
{
    constexpr int kCifras = 2;
    const auto lugar = texto.indexOf(Texto(ranura::kAños));
    if (lugar < 0)
        return kEdadMínima;
    // Steps back over one separator and two digits: with the word at 10, the age is read from 7
    // and 8. A word at 2 would put the start at -1, so the age is unreadable.
    const auto principio = lugar - 1 - kCifras;
    return principio < 0 ? kDatoIlegible
                         : static_cast<int>(NúmeroDecimalInicial(texto.mid(principio, kCifras)));
}

std::optional<double> CapturarTsi(const QString& texto)
{
    const QString etiqueta = Texto(ranura::kSiglasDeTsi) + " = ";
    const auto lugar = texto.indexOf(etiqueta);
    if (lugar < 0)
        return 0;
    const auto principio = lugar + etiqueta.size();
    // The comma proves that the number is whole. Without it, a 1250 cut off after two digits would
    // pass for 12.
    const auto coma = texto.indexOf(',', principio);
    if (coma < 0)
        return std::nullopt;
    return NúmeroDecimalInicial(texto.mid(principio, coma - principio));
}
