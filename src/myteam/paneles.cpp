/*
 * Fills the arrays of texts that the my-team pages show from the non-player sections of a
 * snapshot. Most values are copied by Copiar, where the order of the keys decides which element
 * each one lands in. Derived values, such as next week's balance or the seats after an expansion,
 * are computed from texts already placed in the same array, so the copying has to come first.
 * LeerPaneles runs the readers and gathers their results.
 */
#include "myteam/paneles.h"

#include "platform/regional.h"
#include "shared/busqueda.h"
#include "shared/moneda.h"
#include "shared/niveles.h"
#include "shared/numeros.h"
#include "shared/paises.h"
#include "shared/textos.h"
#include "shared/tiempo.h"

namespace {

constexpr int kCapitán = 545;
constexpr int kSituacionesFijas = 546;
constexpr int kPrimeraOrden = 548;
constexpr int kÓrdenes = 8;

// Each group holds the four kinds of seat followed by their total: 1 to 5 as they are now, 12 to
// 16 after the expansion.
constexpr int kPrimerAsientoActual = 1;
constexpr int kPrimerAsientoFuturo = 12;

const QString kDesconocido = "?";

using Claves = std::initializer_list<const char*>;

/// Fills consecutive elements, from `índice` on, with what `mostrar` makes of each key's value.
template <class Función = std::identity>
void Copiar(TextosDeMatriz& matriz, int índice, const SecciónHrf& sección, Claves claves,
            Función mostrar = {})
{
    // Inserting a key in the middle of a list shifts each later value to another element.
    for (const char* clave : claves)
        matriz[índice++] = mostrar(sección[clave]);
}

QString SinMarcador(const QString& valor)
{
    return valor == kNoEncontrado ? kDesconocido : valor;
}

/// The game counts money in tenths of a euro.
QString Importe(const QString& valor)
{
    const auto décimas = LeerNúmero(valor);
    // A text of 12340 is 1234 euros before conversion. Text that is no number gives the question
    // mark.
    return décimas ? QString::number(MonedaPorIdioma(RedondearEntero(*décimas / 10))) : kDesconocido;
}

void LeerBásicos(Paneles& paneles, const Hrf& hrf)
{
    const SecciónHrf básicos = hrf.Sección("basics");
    const auto fecha = hrf.Fecha();
    paneles.basics[0] = fecha ? FormatoDeFechaYHora(*fecha) : kDesconocido;
    paneles.dTiempo = HaceTiempo(básicos["date"]);
    Copiar(
        paneles.basics, 1, básicos,
        {"season", "matchround", "teamID", "teamName", "owner", "ownerEmail", "ownerICQ", "ownerHomepage"});
    // PaísDelClub reads this element, so the index must stay the same in both.
    paneles.basics[9] = País(básicos["countryID"]);
    Copiar(paneles.league, 0, hrf.Sección("league"),
           {"serie", "spelade", "gjorda", "inslappta", "poang", "placering"});
}

void LeerClub(Paneles& paneles, const Hrf& hrf)
{
    const SecciónHrf club = hrf.Sección("club");
    Copiar(paneles.club, 0, club,
           {"mvTranare", "hjTranare", "psykolog", "presstalesman", "ekonom", "massor", "lakare",
            "juniorverksamhet", "fanclub"});
    // Here a missing key shows as a question mark, while the elements before keep the marker.
    Copiar(paneles.club, 9, club, {"undefeated", "victories"}, SinMarcador);

    const SecciónHrf equipo = hrf.Sección("team");
    const auto espíritu = LeerNúmero(equipo["stamningValue"]);
    // The assignment replaces the whole map, so it has to precede the copying of elements 7 to 12.
    // A stored spirit of 5 is shown as 4.
    paneles.team = {{0, equipo["trLevel"]},
                    {2, equipo["trType"]},
                    {3, espíritu ? ConMarcaRegional(*espíritu - 1) : kDesconocido},
                    {4, equipo["StaminaTrainingPart"]},
                    {5, SinMarcador(equipo["sjalvfortroendeValue"])}};
    Copiar(paneles.team, 7, equipo, {"exper433", "exper451", "exper352", "exper532", "exper343", "exper541"});
}

// Translates the ids in the lineup section into player names, tags the captain and the set piece
// taker, and adds the words for the individual orders.
TextosDeMatriz LeerAlineación(const Hrf& hrf)
{
    constexpr int kPortero = 2;
    constexpr int kÚltimoTitular = 12;
    const SecciónHrf puestos = hrf.Sección("lineup");
    const auto nombre = [&](const QString& id) { return hrf.SecciónDeJugador(id)["name"]; };

    TextosDeMatriz alineación{{0, nombre(puestos["trainer"])}};
    // Without a keeper who can be found among the players there is no lineup to show, and only the
    // trainer is returned.
    if (nombre(puestos["keeper"]) == kNoEncontrado)
        return alineación;
    Copiar(alineación, kPortero, puestos,
           {"keeper", "rightBack", "insideBack1", "insideBack2", "leftBack", "rightWinger", "insideMid1",
            "insideMid2", "leftWinger", "forward1", "forward2", "substBack", "substInsideMid", "substWinger",
            "substKeeper", "substForward"},
           nombre);

    // The search uses a copy without tags, so that a captain who also takes the set pieces is
    // still found by his bare name and gets both.
    const TextosDeMatriz nombres = alineación;
    for (const auto& [clave, ranura] : {std::pair("captain", kCapitán), {"kicker1", kSituacionesFijas}}) {
        const QString buscado = nombre(puestos[clave]);
        for (int titular = kPortero; titular <= kÚltimoTitular; ++titular) {
            if (nombres[titular] == buscado) {
                alineación[titular] += " [" + Texto(ranura) + ']';
                break;
            }
        }
    }
    // The orders follow the outfield players in the same sequence, 15 elements further on:
    // rightBack is 3 and its order 18.
    Copiar(alineación, 18, puestos,
           {"behRightBack", "behInsideBack1", "behInsideBack2", "behLeftBack", "behRightWinger",
            "behInsideMid1", "behInsideMid2", "behLeftWinger", "behForward1", "behForward2"},
           PalabraOrden);
    return alineación;
}

// Elements 2 to 15 are the current week from cash to total, 16 to 28 the week before, and 29 and
// 30 are computed here.
TextosDeMatriz LeerEconomía(const SecciónHrf& cuentas)
{
    constexpr int kCaja = 2;
    constexpr int kBalance = 15;
    constexpr double kInterés = 5;
    TextosDeMatriz economía;
    Copiar(economía, 0, cuentas, {"supporters", "sponsors"}, SinMarcador);
    Copiar(economía, kCaja, cuentas,
           {"cash",
            "IncomeSponsorer",
            "incomePublik",
            "incomeFinansiella",
            "incomeTillfalliga",
            "incomeSumma",
            "costsSpelare",
            "costsPersonal",
            "costsArena",
            "costsJuniorverksamhet",
            "costsRantor",
            "costsTillfalliga",
            "costsSumma",
            "total",
            "lastIncomeSponsorer",
            "lastIncomePublik",
            "lastIncomeFinansiella",
            "lastIncomeTillfalliga",
            "lastIncomeSumma",
            "lastCostsSpelare",
            "lastCostsPersonal",
            "lastCostsArena",
            "lastCostsJuniorverksamhet",
            "lastCostsRantor",
            "lastCostsTillfalliga",
            "lastCostsSumma",
            "lastTotal"},
           Importe);
    // Both texts are already whole units of the shown currency. A question mark converts to 0.
    const qint64 futuro = economía[kCaja].toLongLong() + economía[kBalance].toLongLong();
    economía[29] = QString::number(futuro);
    // Interest is due only on a negative balance: -2000 gives 100.
    economía[30] = QString::number(futuro < 0 ? RedondearEntero(-futuro * kInterés / 100) : 0);
    return economía;
}

/// The share of each kind of seat in the total, which follows them in `arena`.
void Repartir(Paneles& paneles, int primerAsiento, int primeraCuota)
{
    // Reads the total from the element right behind the seats, so that must be filled before the
    // call. A total of 0 gives shares of 0 instead of a division by zero.
    const double total = NúmeroInicial(paneles.arena[primerAsiento + kClasesDeAsiento]);
    for (int tipo = 0; tipo < kClasesDeAsiento; ++tipo) {
        const double asientos = NúmeroInicial(paneles.arena[primerAsiento + tipo]);
        paneles.Larena[primeraCuota + tipo] = total == 0 ? "0" : ConPorCiento(Cuota(asientos, total, 1));
    }
}

void LeerEstadio(Paneles& paneles, const SecciónHrf& estadio)
{
    constexpr int kPrimerAsientoNuevo = 6;
    TextosDeMatriz& arena = paneles.arena;
    Copiar(arena, 0, estadio,
           {"arenaname", "antalStaplats", "antalSitt", "antalTak", "antalVIP", "seatTotal"});
    Repartir(paneles, kPrimerAsientoActual, 9);
    // A missing key counts as no expansion. Elements 6 to 16 then stay absent, and Aforo returns
    // empty texts for the future seats.
    if (LeerNúmero(estadio["isExpanding"]).value_or(0) == 0)
        return;

    Copiar(arena, kPrimerAsientoNuevo, estadio,
           {"expandingStaplats", "expandingSitt", "expandingTak", "expandingVIP"});
    double ampliación = 0;
    for (int tipo = 0; tipo < kClasesDeAsiento; ++tipo) {
        const double nuevos = NúmeroInicial(arena[kPrimerAsientoNuevo + tipo]);
        ampliación += nuevos;
        // With 5000 seats now and 1000 new ones this holds 6000.
        arena[kPrimerAsientoFuturo + tipo] =
            ConMarcaRegional(NúmeroInicial(arena[kPrimerAsientoActual + tipo]) + nuevos);
    }
    arena[11] = ConMarcaRegional(ampliación);
    // Has to be set before the shares are worked out, because Repartir takes it as the total.
    arena[16] = ConMarcaRegional(NúmeroInicial(arena[5]) + ampliación);
    Repartir(paneles, kPrimerAsientoFuturo, 13);
}

} // namespace

// Element 8 of club is the fan club value. Absent elements of arena come back as empty texts.
AforoDelClub Paneles::Aforo() const
{
    AforoDelClub aforo{{}, {}, club[8]};
    for (int tipo = 0; tipo < kClasesDeAsiento; ++tipo) {
        aforo.actuales[tipo] = arena[kPrimerAsientoActual + tipo];
        aforo.futuros[tipo] = arena[kPrimerAsientoFuturo + tipo];
    }
    return aforo;
}

Paneles LeerPaneles(const Hrf& hrf)
{
    Paneles paneles;
    LeerBásicos(paneles, hrf);
    LeerClub(paneles, hrf);
    paneles.lineup = LeerAlineación(hrf);
    paneles.economy = LeerEconomía(hrf.Sección("economy"));
    LeerEstadio(paneles, hrf.Sección("arena"));
    return paneles;
}

QString PalabraOrden(const QString& orden)
{
    return PalabraDeEscala(orden, kPrimeraOrden, kÓrdenes);
}
