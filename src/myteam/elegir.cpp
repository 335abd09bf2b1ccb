/*
 * Decides what a click on a player's cell does to the picks, without storing or showing anything
 * itself. Elegir counts the current picks against the table and hands the click to ElegirPosición
 * or ElegirCargo, depending on the cell. The answer lists the notices, the lines to delete and the
 * line to add, the last two in the form that GuardarElecciones takes. An empty answer means that
 * the click has no effect.
 */
#include "myteam/elegir.h"

#include "myteam/celdas.h"
#include "shared/textos.h"

namespace {

constexpr int kNoSeleccionado = 583;
constexpr int kUnaTarjeta = 584;
constexpr int kCuidado = 585;
constexpr int kDosTarjetas = 586;
constexpr int kSuspendido = 587;
constexpr int kSoloAmistosos = 588;
constexpr int kPuedeQueNoJuegue = 589;
constexpr int kEsDuda = 590;

constexpr int kOnce = 11;
// In the order of Posición, as in kPalabras. A place must be free both here and among the eleven.
constexpr PorPosición<int> kMáximoPorPuesto = {{1, 2, 10, 10, 2, 10}};

Aviso Advertir(const QString& texto, int título, Icono icono)
{
    return {texto, Texto(título) + "...", icono};
}

std::vector<Aviso> AvisosDeTitular(const FilaJugador& jugador)
{
    std::vector<Aviso> avisos;
    const double tarjetas = jugador.NúmeroDecimal(Celda::Tarjetas);
    // None of these notices stops the pick: they are returned together with the new starter. Above
    // two cards the number itself is shown in brackets.
    if (tarjetas == 1 || tarjetas == 2)
        avisos.push_back(
            Advertir(Texto(tarjetas == 1 ? kUnaTarjeta : kDosTarjetas), kCuidado, Icono::Advertencia));
    else if (tarjetas > 2)
        avisos.push_back(Advertir(Texto(kSuspendido) + " (" + jugador[Celda::Tarjetas] + ')', kSoloAmistosos,
                                  Icono::Error));

    const double lesión = jugador.NúmeroDecimal(Celda::Lesión);
    // Only 0 and 1 are handled because ElegirPosición has already turned away anyone with a higher
    // value.
    if (lesión == 0)
        avisos.push_back(Advertir(DescribirLesión("0"), kCuidado, Icono::Advertencia));
    else if (lesión == 1)
        avisos.push_back(Advertir(Texto(kPuedeQueNoJuegue), kEsDuda, Icono::Pregunta));
    return avisos;
}

bool TieneAlguno(const Elecciones& elecciones, QString (*papel)(Posición), const FilaJugador& jugador)
{
    return std::ranges::any_of(kPosiciones,
                               [&](Posición posición) { return elecciones.Tiene(papel(posición), jugador); });
}

CambioDeElección ElegirPosición(const Elecciones& elecciones, const ContadoresAlineación& contadores,
                                const FilaJugador& jugador, Posición posición)
{
    const Elección titular{Titular(posición), jugador[Celda::Id]};
    const Elección suplente{Suplente(posición), jugador[Celda::Id]};
    // Each group has one substitute, so a wing back on the bench leaves no room for a winger. An
    // empty value here means that the bench place is taken.
    const auto alBanquillo =
        contadores.SuplentesPorGrupo[GrupoDe(posición)] == 0 ? std::optional(suplente) : std::nullopt;

    // The cell's own roles are checked before the player's other ones, or the test below would
    // block a second click. A starter whose bench place is taken simply drops out.
    if (elecciones.Tiene(titular.papel, jugador))
        return {.quitar = {titular}, .poner = alBanquillo};
    if (elecciones.Tiene(suplente.papel, jugador))
        return {.quitar = {suplente}};
    // He is already picked for another position and has to be released there first.
    if (TieneAlguno(elecciones, Titular, jugador) || TieneAlguno(elecciones, Suplente, jugador))
        return {};
    if (jugador.NúmeroDecimal(Celda::Lesión) > 1)
        return {.avisos = {Advertir(DescribirLesión(jugador[Celda::Lesión]), kNoSeleccionado, Icono::Error)}};
    if (contadores.TitularesPorPuesto[posición] < kMáximoPorPuesto[posición] && contadores.Titulares < kOnce)
        return {.avisos = AvisosDeTitular(jugador), .poner = titular};
    // The position or the eleven is full, so he is offered the bench. With two wing backs
    // starting, a third becomes substitute, or nothing happens if that place is taken.
    return {.poner = alBanquillo};
}

CambioDeElección ElegirCargo(const Elecciones& elecciones, const FilaJugador& jugador, const QString& papel,
                             bool ocupado)
{
    const Elección cargo{papel, jugador[Celda::Id]};
    // Giving up the role is checked first, so it works even for a player who is no longer a
    // starter.
    if (elecciones.Tiene(papel, jugador))
        return {.quitar = {cargo}};
    if (!ocupado && TieneAlguno(elecciones, Titular, jugador))
        return {.poner = cargo};
    return {};
}

} // namespace

CambioDeElección Elegir(const Elecciones& elecciones, const TablaJugadores& tabla, const FilaJugador& jugador,
                        Celda celda)
{
    CambioDeElección cambio;
    // A pick is stored by id, so a row without one can't be picked.
    if (jugador[Celda::Id].isEmpty())
        return cambio;

    const ContadoresAlineación contadores = Contar(elecciones, tabla);
    if (const auto posición = PosiciónDe(celda))
        cambio = ElegirPosición(elecciones, contadores, jugador, *posición);
    else if (celda == Celda::BalónParado)
        cambio = ElegirCargo(elecciones, jugador, kPapelDeFaltas, contadores.FaltasElegido);
    else if (celda == Celda::Experiencia)
        cambio = ElegirCargo(elecciones, jugador, kPapelDeCapitán, contadores.CapitánElegido);

    // The limits were checked against this snapshot alone, so picks of players that it lacks have to go.
    if (cambio.poner)
        std::ranges::copy(elecciones.Ausentes(tabla), std::back_inserter(cambio.quitar));
    return cambio;
}
