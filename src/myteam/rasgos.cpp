/*
 * Turns a player's or trainer's trait numbers into words, each scale being a run of consecutive
 * texts from its first number on, except for the trainer types.
 */
#include "myteam/rasgos.h"

#include "platform/regional.h"
#include "shared/niveles.h"
#include "shared/numeros.h"
#include "shared/textos.h"

namespace {

constexpr int kEspecialidades = 838;
constexpr int kCaracteres = 844;
constexpr int kHonestidades = 850;
constexpr int kAgresividades = 856;
// Indexed by the trainer type. These texts are not consecutive, hence the list.
constexpr std::array kTiposDeEntrenador = {577, 578, 703};

} // namespace

QString PalabraEspecialidad(const QString& valor)
{
    return PalabraDeEscala(valor, kEspecialidades, 6);
}

QString PalabraCarácter(const QString& valor)
{
    return PalabraDeEscala(valor, kCaracteres, 6);
}

QString PalabraHonestidad(const QString& valor)
{
    return PalabraDeEscala(valor, kHonestidades, 6);
}

QString PalabraDeEntrenador(const QString& tipo)
{
    const auto índice = ÍndiceExacto(tipo, kTiposDeEntrenador.size());
    return índice ? Texto(kTiposDeEntrenador[*índice]) : QString();
}

QString AgresividadMostrada(const QString& valor)
{
    const auto número = LeerNúmero(valor);
    // The scale is turned round, so a stored 1 is shown as 3. PalabraAgresividad expects this
    // turned value.
    return número ? ConPunto(4 - *número) : valor;
}

QString PalabraAgresividad(const QString& mostrada)
{
    return PalabraDeEscala(mostrada, kAgresividades, 5);
}
