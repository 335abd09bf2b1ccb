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
    return celda >= Celda::GolesEnCarrera && celda <= Celda::Hattricks;
}

Realce Si(bool condición, Realce realce)
{
    return condición ? realce : Realce::Ninguno;
}

CeldaDeJugador Nivel(const QString& nivel, bool elegido = false)
{
    const QString pista = PalabraDeNivel(nivel) + " (de 0 " + Texto(ranura::kA) + " 20) " +
                          PalabraDeNivel(0) + " ... " + PalabraDeNivel(kNivelMáximo);
    return {nivel, pista, Si(elegido, Realce::Elegido)};
}

CeldaDeJugador Liderazgo(const FilaJugador& jugador)
{
    const QString& nivel = jugador[Celda::Liderazgo];
    QStringList escala;
    for (int peldaño = 1; peldaño <= 7; ++peldaño)
        escala += PalabraDeNivel(peldaño);
    const bool payaso = jugador[Celda::Carácter] == "4" && nivel == "7";
    return {nivel,
            PalabraDeNivel(nivel) + " (de 1 " + Texto(ranura::kA) + " 7) " + escala.join(" | ") +
                (payaso ? " [Payaso]" : ""),
            Si(payaso, Realce::Singular)};
}

/// An amount with its thousands grouped. A text that is no number stays as it is.
QString Importe(const QString& texto, int divisor)
{
    const auto número = LeerNúmeroDecimalInicial(texto);
    return número ? ConMiles(RedondearEntero(*número / divisor)) : texto;
}

CeldaDeJugador Salario(const FilaJugador& jugador, const QString& paísDelClub)
{
    const QString texto = Importe(jugador[Celda::Salario], 10);
    const QString pista = texto + ' ' + Texto(kMonedaPorSemana);
    if (País(jugador[Celda::País]) == paísDelClub)
        return {texto, pista};
    return {texto, pista + " (" + Texto(kBonoDeExtranjero) + ')', Realce::Extranjero};
}

CeldaDeJugador Cuenta(const QString& cuántos, int singular, int plural, Realce realce = Realce::Ninguno)
{
    if (cuántos == "0")
        return {};
    return {cuántos, cuántos + ' ' + Texto(cuántos == "1" ? singular : plural), realce};
}

CeldaDeJugador Estrellas(double estrellas)
{
    if (estrellas == 0)
        return {};
    const QString texto = ConMedias(estrellas);
    return {texto, texto + ' ' + (texto == "½" || texto == "1" ? "Estrella" : Texto(kEstrellas))};
}

CeldaDeJugador SinMarcar(const Plantilla& plantilla, const FilaJugador& jugador, Celda celda)
{
    const QString& valor = jugador[celda];
    const auto elegido = [&](const QString& papel) { return plantilla.elecciones.Tiene(papel, jugador); };
    if (const auto posición = PosiciónDe(celda)) {
        return {valor,
                {},
                elegido(Titular(*posición)) ? Realce::Elegido
                                            : Si(elegido(Suplente(*posición)), Realce::Suplente)};
    }
    if (valor.isEmpty())
        return {};
    if (SonGoles(celda))
        return Cuenta(valor, kGol, kGoles);

    switch (celda) {
    case Celda::Nombre:
        return {valor, valor};
    case Celda::BalónParado:
        return Nivel(valor, elegido(kPapelDeFaltas));
    case Celda::MejorPosición:
        return {valor, {}, Si(jugador.EsEntrenador(), Realce::Singular)};
    case Celda::Edad:
        return {valor, valor + ' ' + Texto(ranura::kAños) + kSeparadorDeEdad + Texto(ranura::kDías)};
    case Celda::Lesión:
        if (valor == "-1")
            return {};
        return {valor, DescribirLesión(valor), valor == "0" ? Realce::Leve : Realce::Grave};
    case Celda::Experiencia:
        return Nivel(valor, elegido(kPapelDeCapitán));
    case Celda::Liderazgo:
        return Liderazgo(jugador);
    case Celda::Salario:
        return Salario(jugador, plantilla.paísDelClub);
    case Celda::Tsi:
        return {Importe(valor, 1), Importe(valor, 1) + ' ' + Texto(ranura::kSiglasDeTsi)};
    case Celda::Tarjetas:
        return Cuenta(valor, kAmonestación, kAmonestaciones,
                      valor == "1" || valor == "2" ? Realce::Leve : Realce::Grave);
    case Celda::Estrellas:
        return Estrellas(jugador.NúmeroDecimal(celda));
    default:
        return Nivel(valor);
    }
}

void MarcarCambios(CeldaDeJugador& descrita, const FilaJugador& jugador, const FilaJugador* antes,
                   Celda celda)
{
    if (celda == Celda::Nombre && !antes)
        descrita.novedad = Novedad::Recién;
    if (celda == Celda::Nombre || celda == Celda::MejorPosición)
        return;

    const Marca marca = antes ? MarcarCelda(jugador, *antes, celda) : Marca();
    const bool impideJugar = celda == Celda::Lesión || celda == Celda::Tarjetas;
    descrita.pista = marca.pista;
    // A cell that the change has emptied needs a caption to carry its colour.
    if (marca.tendencia == Tendencia::Mejor) {
        descrita.novedad = Novedad::Mejor;
        if (descrita.texto.isEmpty() && impideJugar)
            descrita.texto = "Ok";
    } else if (marca.tendencia == Tendencia::Peor) {
        descrita.novedad = impideJugar ? Novedad::PeorParaJugar : Novedad::Peor;
        if (descrita.texto.isEmpty() && (SonGoles(celda) || celda == Celda::Estrellas))
            descrita.texto = "X";
    }
}

} // namespace

CeldaDeJugador DescribirCelda(const Plantilla& plantilla, const FilaJugador& jugador, Celda celda)
{
    CeldaDeJugador descrita = SinMarcar(plantilla, jugador, celda);
    if (!plantilla.TablaAnterior.empty())
        MarcarCambios(descrita, jugador, BuscarJugador(plantilla.TablaAnterior, jugador[Celda::Id]), celda);
    return descrita;
}

QString DescribirLesión(const QString& semanas)
{
    if (semanas == "0")
        return Texto(kLastimado);
    if (semanas == "1")
        return Texto(kLesionadoUnaSemana);
    return Texto(kLesionadoPor) + ' ' + semanas + ' ' + Texto(kSemanas);
}

QString ConMedias(double estrellas)
{
    const double enteras = std::trunc(std::abs(estrellas));
    return (estrellas < 0 ? "-" : "") + (enteras == 0 ? QString() : ConPunto(enteras)) +
           (enteras == std::abs(estrellas) ? "" : "½");
}
