/*
 * Reads the line-up picks out of the settings text, counts them against a player table and writes
 * changes back. An Elecciones is a fixed copy of the lines at the moment of reading, so after
 * GuardarElecciones a new one has to be built to see the change. Contar derives the counters from
 * it, Recontar carries them over one pick, and MediaSeleccionada turns them into text.
 */
#include "myteam/elecciones.h"

#include "platform/regional.h"
#include "shared/ajustes.h"
#include "shared/numeros.h"
#include "shared/ranuras.h"
#include "shared/textos.h"

namespace {

constexpr int kPistaParaAlinear = 509;
constexpr int kMediaSeleccionada = 547;

const QString kFinDeLínea = "\r\n";
// These words go into the settings file as part of each role and stand in the order of Posición.
// Changing a word would cut off the picks already stored under it.
const PorPosición<QString> kPalabras = {{"Portero", "Lateral", "Central", "Medio", "Extremo", "Delantero"}};

QString Línea(const Elección& elección)
{
    return elección.papel + '=' + elección.id;
}

} // namespace

QString Titular(Posición posición)
{
    return kPalabras[posición] + "Titular";
}

QString Suplente(Posición posición)
{
    return kPalabras[posición] + "Suplente";
}

Elecciones::Elecciones(const QString& ajustes)
{
    for (const QString& línea : ajustes.split(kFinDeLínea)) {
        // The cut is at the first '=', so "PorteroTitular=123" gives the role "PorteroTitular" and
        // the id "123". Lines without one are skipped. Other settings are kept as pairs too, which
        // does no harm because each lookup names its role.
        if (const auto igual = línea.indexOf('='); igual >= 0)
            líneas_.push_back({línea.left(igual), línea.mid(igual + 1)});
    }
}

bool Elecciones::Tiene(const QString& papel, const FilaJugador& jugador) const
{
    return Cuántas(papel, jugador) > 0;
}

int Elecciones::Cuántas(const QString& papel, const FilaJugador& jugador) const
{
    const QString& id = jugador[Celda::Id];
    // A player without an id counts as not picked, otherwise a line with nothing after the '='
    // would match him.
    return id.isEmpty() ? 0 : static_cast<int>(std::ranges::count(líneas_, Elección{papel, id}));
}

QStringList Elecciones::Ids(const QString& papel) const
{
    QStringList ids;
    for (const Elección& línea : líneas_) {
        if (línea.papel == papel)
            ids += línea.id;
    }
    return ids;
}

std::vector<Elección> Elecciones::Ausentes(const TablaJugadores& tabla) const
{
    std::vector<Elección> ausentes;
    // A length of -1 makes mid() take the whole list, so starters and substitutes are all checked.
    const auto revisar = [&](const QString& papel, qsizetype cuántos = -1) {
        for (const QString& id : Ids(papel).mid(0, cuántos)) {
            if (!BuscarJugador(tabla, id))
                ausentes.push_back({papel, id});
        }
    };
    for (const Posición posición : kPosiciones) {
        revisar(Titular(posición));
        revisar(Suplente(posición));
    }
    revisar(kPapelDeFaltas, 1);
    revisar(kPapelDeCapitán, 1);
    return ausentes;
}

void GuardarElecciones(const std::vector<Elección>& quitar, const std::optional<Elección>& poner)
{
    if (quitar.empty() && !poner)
        return;
    ModificarAjustes([&](QString& texto) {
        QStringList líneas = texto.split(kFinDeLínea);
        // Whole lines are compared, and every copy of a doubled pick goes at once. Removal comes
        // before the append, so a pick named in both arguments ends up once, at the end.
        for (const Elección& elección : quitar)
            líneas.removeAll(Línea(elección));
        if (poner)
            líneas += Línea(*poner);
        texto = líneas.join(kFinDeLínea);
    });
}

Posición GrupoDe(Posición posición)
{
    // Wingers are counted under Lateral, so the Extremo entry of SuplentesPorGrupo stays zero and
    // must be read through this function.
    return posición == Posición::Extremo ? Posición::Lateral : posición;
}

ContadoresAlineación Contar(const Elecciones& elecciones, const TablaJugadores& tabla)
{
    ContadoresAlineación contadores;
    for (const Posición posición : kPosiciones) {
        // A pick that is stored twice counts twice here, both in the number of starters and in the
        // sums.
        for (const QString& id : elecciones.Ids(Titular(posición))) {
            if (const FilaJugador* jugador = BuscarJugador(tabla, id)) {
                ++contadores.Titulares;
                ++contadores.TitularesPorPuesto[posición];
                contadores.SumaValores += static_cast<float>(jugador->Número(CeldaDe(posición)));
                contadores.SumaForma += static_cast<float>(jugador->Número(Celda::Forma));
            }
        }
        for (const QString& id : elecciones.Ids(Suplente(posición)))
            contadores.SuplentesPorGrupo[GrupoDe(posición)] += BuscarJugador(tabla, id) ? 1 : 0;
    }
    // value(0) gives an empty id when nobody holds the role, where plain indexing would be out of
    // range.
    contadores.FaltasElegido = BuscarJugador(tabla, elecciones.Ids(kPapelDeFaltas).value(0)) != nullptr;
    contadores.CapitánElegido = BuscarJugador(tabla, elecciones.Ids(kPapelDeCapitán).value(0)) != nullptr;
    return contadores;
}

ContadoresAlineación Recontar(const ContadoresAlineación& contadores, const Elecciones& antes,
                              const Elecciones& después, const TablaJugadores& tabla,
                              const FilaJugador& jugador)
{
    ContadoresAlineación recontados = Contar(después, tabla);
    recontados.SumaValores = contadores.SumaValores;
    recontados.SumaForma = contadores.SumaForma;
    for (const Posición posición : kPosiciones) {
        const QString papel = Titular(posición);
        // The change is 1 when the click made him a starter there, -1 when it took him out and 0
        // otherwise. With a sum of 40 and a value of 6.5, taking him out leaves 33.5.
        const int cambio = después.Cuántas(papel, jugador) - antes.Cuántas(papel, jugador);
        recontados.SumaValores += static_cast<float>(cambio * jugador.NúmeroDecimal(CeldaDe(posición)));
        recontados.SumaForma += static_cast<float>(cambio * jugador.NúmeroDecimal(Celda::Forma));
    }
    return recontados;
}

QString MediaSeleccionada(const ContadoresAlineación& contadores)
{
    // Without starters there is nothing to divide by, so the hint takes the place of the averages.
    if (contadores.Titulares == 0)
        return Texto(kPistaParaAlinear);
    const auto media = [&](float suma) { return ConPunto(Redondear(suma / contadores.Titulares, 2)); };
    return Texto(kMediaSeleccionada) + "= " + media(contadores.SumaValores) + " | " + Texto(ranura::kForma) +
           "= " + media(contadores.SumaForma);
}
