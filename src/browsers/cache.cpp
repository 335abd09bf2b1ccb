/*
 * Lists a query's folder once, reading each file for its name, and answers lookups from that list
 * in memory. The answers themselves are not held: Leer goes back to the disk each time. Places are
 * indexes into the list, shared by the lookups, Leer and Guardar. Guardar finds its place through
 * LugarDe, so a known id is overwritten and a new one goes to the end.
 */
#include "browsers/cache.h"

#include "browsers/respuesta.h"
#include "platform/archivos.h"
#include "platform/codigos.h"
#include "shared/busqueda.h"
#include "shared/etiquetas.h"

namespace {

const QString kExtensión = ".xml";

template <class Condición>
int PrimerLugar(const std::vector<Caché::Entrada>& entradas, Condición condición)
{
    const auto entrada = std::ranges::find_if(entradas, condición);
    return entrada == entradas.end() ? -1 : static_cast<int>(entrada - entradas.begin());
}

bool IgualesSinCaja(const QString& uno, const QString& otro)
{
    return uno.compare(otro, Qt::CaseInsensitive) == 0;
}

} // namespace

// The reference rasgos_ stays good because RasgosDe hands out rows of a static table.
Caché::Caché(Consulta consulta) : consulta_(consulta), rasgos_(RasgosDe(consulta))
{
    for (const QString& archivo : ListarArchivos(rasgos_.carpeta, kExtensión)) {
        // A team is asked for by its number, so a file that is named by none could never be shown. Leading
        // zeros still name one: 0012 is team 12.
        const QString id = archivo.chopped(kExtensión.size());
        // The digits need a test of their own because Identificador is content with the number a
        // text begins with: 12abc would pass as team 12. Identificador in turn drops numbers too
        // large for an int.
        const bool entero = SonCifras(id.startsWith('-') ? id.mid(1) : id);
        if (consulta == Consulta::Equipo && !(entero && Identificador(consulta, id)))
            continue;
        const QString ruta = rasgos_.carpeta + '/' + archivo;
        // A file without the tag is listed too, with kNoEncontrado as its name.
        entradas_.push_back({id, ValorReparado(LeerArchivo(ruta), rasgos_.etiqueta), ruta});
    }
}

int Caché::LugarDe(const QString& id) const
{
    // A team is its number, whatever zeros its file name begins with.
    if (consulta_ == Consulta::Equipo) {
        // Both sides pass through Identificador, so 0012 and 12 each become 12 and match.
        const auto número = Identificador(consulta_, id);
        return número ? PrimerLugar(entradas_,
                                    [&](const Entrada& entrada) {
                                        return Identificador(consulta_, entrada.id) == número;
                                    })
                      : -1;
    }
    return PrimerLugar(entradas_, [&](const Entrada& entrada) { return IgualesSinCaja(entrada.id, id); });
}

int Caché::Coincidente(const QString& texto) const
{
    if (texto.isEmpty())
        return -1;
    // What is typed has to be a name or an id as the list holds it.
    for (const auto& campo : {&Entrada::nombre, &Entrada::id}) {
        // Each field is tried on the whole list before the next, so an entry named 1234 wins over
        // an earlier one whose id is 1234.
        const int lugar = PrimerLugar(
            entradas_, [&](const Entrada& entrada) { return IgualesSinCaja(entrada.*campo, texto); });
        if (lugar >= 0)
            return lugar;
    }
    return -1;
}

bool Caché::EsVálida(const QString& respuesta) const
{
    return ValorEtiqueta(respuesta, rasgos_.etiqueta) != kNoEncontrado;
}

// The place is not checked, so the -1 of a failed lookup must not reach this method.
std::optional<QString> Caché::Leer(int lugar) const
{
    const QString& ruta = entradas_[lugar].ruta;
    const auto bytes = LeerBytes(ruta);
    if (!bytes)
        return std::nullopt;
    if (QString respuesta = DeAnsi(*bytes); EsVálida(respuesta))
        return respuesta;
    // The entry stays listed although its file goes, so the places after it do not shift, and a
    // later Guardar writes to the same path.
    BorrarArchivo(ruta);
    return std::nullopt;
}

bool Caché::Guardar(const QString& id, const QString& respuesta)
{
    const int lugar = LugarDe(id);
    // A listed id keeps its path: saving team 12 over 0012.xml leaves one file for the team, not
    // two.
    const QString ruta = lugar >= 0 ? entradas_[lugar].ruta : rasgos_.carpeta + '/' + id + kExtensión;
    CrearCarpeta(rasgos_.carpeta);
    if (!GuardarArchivo(respuesta, ruta))
        return false;
    // The list changes only once the file is written, so a failed save leaves it as it was.
    Entrada& entrada = lugar >= 0 ? entradas_[lugar] : entradas_.emplace_back();
    entrada = {id, ValorReparado(respuesta, rasgos_.etiqueta), ruta};
    return true;
}
