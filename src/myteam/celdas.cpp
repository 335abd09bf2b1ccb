/*
 * Works out what a cell of the player table shows, in three independent calls: its text with the
 * change it tells, its ground, and its tooltip. The text and the plain tooltip both start from
 * TextoSinMarcar, so the tooltip speaks of what the cell shows. Changes are only looked for once
 * TablaAnterior holds players, and a null `antes` then means a newcomer. Nothing is stored here;
 * it all comes from the squad and the player passed in.
 */
#include "myteam/celdas.h"

#include "myteam/marcas.h"
#include "platform/regional.h"
#include "shared/niveles.h"
#include "shared/numeros.h"
#include "shared/paises.h"
#include "shared/ranuras.h"
#include "shared/textos.h"

#include <cmath>

namespace {

constexpr int kLastimado = 565;
constexpr int kLesionadoUnaSemana = 566;
constexpr int kLesionadoPor = 567;
constexpr int kSemanas = 568;
constexpr int kMonedaPorSemana = 569;
constexpr int kBonoDeExtranjero = 570;
constexpr int kGol = 572;
constexpr int kGoles = 573;
constexpr int kAmonestación = 574;
constexpr int kAmonestaciones = 575;
constexpr int kEstrellas = 576;

bool SonGoles(Celda celda)
{
    // Relies on the order of the enumeration: the goal cells must stay together, from
    // GolesEnCarrera to Hattricks.
    return celda >= Celda::GolesEnCarrera && celda <= Celda::Hattricks;
}

Realce Si(bool condición, Realce realce)
{
    return condición ? realce : Realce::Ninguno;
}

QString PistaDeNivel(const QString& nivel)
{
    // The 20 is written out while the last word comes from kNivelMáximo, so the two have to agree.
    return PalabraDeNivel(nivel) + " (de 0 " + Texto(ranura::kA) + " 20) " + PalabraDeNivel(0) + " ... " +
           PalabraDeNivel(kNivelMáximo);
}

bool EsPayaso(const FilaJugador& jugador)
{
    // Shared by the ground and the tooltip of the leadership cell, so that both single out the
    // same players.
    return jugador[Celda::Carácter] == "4" && jugador[Celda::Liderazgo] == "7";
}

QString PistaDeLiderazgo(const FilaJugador& jugador)
{
    // Leadership has its own scale, from 1 to 7, short enough to list every word of it.
    const QString& nivel = jugador[Celda::Liderazgo];
    QStringList escala;
    for (int peldaño = 1; peldaño <= 7; ++peldaño)
        escala += PalabraDeNivel(peldaño);
    return PalabraDeNivel(nivel) + " (de 1 " + Texto(ranura::kA) + " 7) " + escala.join(" | ") +
           (EsPayaso(jugador) ? " [Payaso]" : "");
}

/// An amount with its thousands grouped. A text that is no number stays as it is.
QString Importe(const QString& texto, int divisor)
{
    const auto número = LeerNúmeroDecimalInicial(texto);
    // Divides before rounding and grouping: "12340" with a divisor of 10 gives 1234, which then
    // gets its separator.
    return número ? ConMiles(RedondearEntero(*número / divisor)) : texto;
}

bool EsExtranjero(const FilaJugador& jugador, const QString& paísDelClub)
{
    return País(jugador[Celda::País]) != paísDelClub;
}

QString PistaDeCuenta(const QString& cuántos, int singular, int plural)
{
    // Only the exact text "1" takes the singular.
    return cuántos + ' ' + Texto(cuántos == "1" ? singular : plural);
}

/// The text of a cell, before the changes are marked.
QString TextoSinMarcar(const FilaJugador& jugador, Celda celda)
{
    const QString& valor = jugador[celda];
    // From here on the value is not empty, so the cases below need not check for it.
    if (PosiciónDe(celda) || valor.isEmpty())
        return valor;
    // Zeros are left blank so that the players with goals or cards stand out.
    if (SonGoles(celda) || celda == Celda::Tarjetas)
        return valor == "0" ? QString() : valor;
    switch (celda) {
    case Celda::Lesión:
        // "-1" stands for no injury and shows nothing; "0" stays, because it is an injury that
        // DescribirLesión has words for.
        return valor == "-1" ? QString() : valor;
    case Celda::Salario:
        return Importe(valor, 10);
    case Celda::Tsi:
        return Importe(valor, 1);
    case Celda::Estrellas:
        return ConMedias(jugador.NúmeroDecimal(celda));
    default:
        return valor;
    }
}

/// The tooltip of a cell that shows that text, before the changes are marked.
QString PistaSinMarcar(const Plantilla& plantilla, const FilaJugador& jugador, Celda celda,
                       const QString& texto)
{
    // An empty text ends here, so a player without injury, goals or cards gets no tooltip that
    // counts nothing.
    if (PosiciónDe(celda) || texto.isEmpty())
        return {};
    if (SonGoles(celda))
        return PistaDeCuenta(texto, kGol, kGoles);
    switch (celda) {
    case Celda::Nombre:
        return texto;
    case Celda::MejorPosición:
        return {};
    case Celda::Edad:
        return texto + ' ' + Texto(ranura::kAños) + kSeparadorDeEdad + Texto(ranura::kDías);
    case Celda::Lesión:
        return DescribirLesión(texto);
    case Celda::Liderazgo:
        return PistaDeLiderazgo(jugador);
    case Celda::Salario:
        // The text is the salary already divided by ten and grouped, as the cell shows it.
        return texto + ' ' + Texto(kMonedaPorSemana) +
               (EsExtranjero(jugador, plantilla.paísDelClub) ? " (" + Texto(kBonoDeExtranjero) + ')' : "");
    case Celda::Tsi:
        return texto + ' ' + Texto(ranura::kSiglasDeTsi);
    case Celda::Tarjetas:
        return PistaDeCuenta(texto, kAmonestación, kAmonestaciones);
    case Celda::Estrellas:
        // "½" and "1" take the singular; "1½" already takes the plural.
        return texto + ' ' + (texto == "½" || texto == "1" ? "Estrella" : Texto(kEstrellas));
    default:
        // Any cell not named above is read as a level from 0 to 20. A new cell that holds
        // something else needs a case of its own.
        return PistaDeNivel(texto);
    }
}

/// Whether the cell tells what changed since the snapshot shown before; the name and the best position never
/// do.
bool SeCompara(const Plantilla& plantilla, Celda celda)
{
    return !plantilla.TablaAnterior.empty() && celda != Celda::Nombre && celda != Celda::MejorPosición;
}

} // namespace

CeldaDeJugador DescribirCelda(const Plantilla& plantilla, const FilaJugador& jugador,
                              const FilaJugador* antes, Celda celda)
{
    CeldaDeJugador descrita{TextoSinMarcar(jugador, celda)};
    if (plantilla.TablaAnterior.empty())
        return descrita;
    // A newcomer is marked on his name alone: his other cells have nothing to be compared with and
    // count as unchanged.
    if (celda == Celda::Nombre && !antes)
        descrita.novedad = Novedad::Recién;

    // Getting worse in these two cells gets a novelty of its own, PeorParaJugar.
    const bool impideJugar = celda == Celda::Lesión || celda == Celda::Tarjetas;
    // A cell that the change has emptied needs a caption to carry its colour.
    switch (antes && SeCompara(plantilla, celda) ? CompararCelda(jugador, *antes, celda) : Tendencia::Igual) {
    case Tendencia::Mejor:
        descrita.novedad = Novedad::Mejor;
        // A player whose injury goes from "1" to "-1" would show a blank cell; "Ok" makes the good
        // news visible.
        if (descrita.texto.isEmpty() && impideJugar)
            descrita.texto = "Ok";
        break;
    case Tendencia::Peor:
        descrita.novedad = impideJugar ? Novedad::PeorParaJugar : Novedad::Peor;
        // Goals that fall back to "0" also leave a blank, so an "X" carries the colour. Cards and
        // injuries need none, since getting worse leaves a figure to show.
        if (descrita.texto.isEmpty() && (SonGoles(celda) || celda == Celda::Estrellas))
            descrita.texto = "X";
        break;
    case Tendencia::Igual:
        break;
    }
    return descrita;
}

Realce RealzarCelda(const Plantilla& plantilla, const FilaJugador& jugador, Celda celda)
{
    const auto elegido = [&](const QString& papel) { return plantilla.elecciones.Tiene(papel, jugador); };
    // A position cell is judged by the picks alone, before its value is looked at. The first
    // choice wins: a player picked as both shows as Elegido.
    if (const auto posición = PosiciónDe(celda)) {
        return elegido(Titular(*posición)) ? Realce::Elegido
                                           : Si(elegido(Suplente(*posición)), Realce::Suplente);
    }
    const QString& valor = jugador[celda];
    // A cell without a value stays plain, even if the player was picked for that role.
    if (valor.isEmpty())
        return Realce::Ninguno;
    switch (celda) {
    case Celda::BalónParado:
        return Si(elegido(kPapelDeFaltas), Realce::Elegido);
    case Celda::Experiencia:
        return Si(elegido(kPapelDeCapitán), Realce::Elegido);
    case Celda::MejorPosición:
        return Si(jugador.EsEntrenador(), Realce::Singular);
    case Celda::Liderazgo:
        return Si(EsPayaso(jugador), Realce::Singular);
    case Celda::Lesión:
        // "0" is a light injury; one week or more is a grave one.
        return valor == "-1" ? Realce::Ninguno : valor == "0" ? Realce::Leve : Realce::Grave;
    case Celda::Salario:
        return Si(EsExtranjero(jugador, plantilla.paísDelClub), Realce::Extranjero);
    case Celda::Tarjetas:
        // One or two cards are light, any other count above zero is grave.
        return valor == "0" ? Realce::Ninguno : valor == "1" || valor == "2" ? Realce::Leve : Realce::Grave;
    default:
        return Realce::Ninguno;
    }
}

QString PistaDeCelda(const Plantilla& plantilla, const FilaJugador& jugador, const FilaJugador* antes,
                     Celda celda)
{
    // Once there is a snapshot to compare with, a value's tooltip tells its change instead, and a player who
    // was not in it has none.
    if (SeCompara(plantilla, celda))
        return antes ? MarcarCelda(jugador, *antes, celda).pista : QString();
    // Reached by every cell while there is no earlier snapshot, and by the name and the best
    // position even when there is one.
    return PistaSinMarcar(plantilla, jugador, celda, TextoSinMarcar(jugador, celda));
}

QString DescribirLesión(const QString& semanas)
{
    // "0" and "1" have phrases of their own; "3" is set between the two halves of the general
    // phrase.
    if (semanas == "0")
        return Texto(kLastimado);
    if (semanas == "1")
        return Texto(kLesionadoUnaSemana);
    return Texto(kLesionadoPor) + ' ' + semanas + ' ' + Texto(kSemanas);
}

QString ConMedias(double estrellas)
{
    // The whole part is taken without its sign, which is written separately; otherwise -0.5 would
    // lose its minus and read "½". Any fraction counts as a half, so 2.25 gives "2½", and zero
    // gives an empty text.
    const double enteras = std::trunc(std::abs(estrellas));
    return (estrellas < 0 ? "-" : "") + (enteras == 0 ? QString() : ConPunto(enteras)) +
           (enteras == std::abs(estrellas) ? "" : "½");
}
