/*
 * Writes the XML documents about the demo club by copying the state worked out for a week into
 * named elements. PáginaPropia is the way in: it hands the team and league pages to the public
 * page builders, and for the other known names it opens a Team element and picks a writer from a
 * table. Those writers fetch their own data for the week and share only the Xml that they write
 * to. A writer may leave its last element open, since only Terminar follows it.
 */
#include "standin/paginas.h"

#include "standin/azar.h"
#include "standin/club.h"
#include "standin/economia.h"
#include "standin/liga.h"
#include "standin/paginas_publicas.h"
#include "standin/plantilla.h"
#include "standin/xml.h"

#include <map>

namespace sustituto {
namespace {

// What stays the same for a player is read from his Ficha, and what changes with the week from the
// Jugador. Hat-tricks are derived from career goals, one for every 18, so 40 goals give 2.
void EscribirJugador(Xml& xml, const Jugador& jugador)
{
    const Ficha& ficha = *jugador.ficha;
    xml.Abrir("Player")
        .Dato("PlayerID", ficha.id)
        .Dato("PlayerName", ficha.nombre)
        .Dato("Age", jugador.años)
        .Dato("AgeDays", jugador.días)
        .Dato("TSI", jugador.tsi)
        .Dato("PlayerForm", jugador.forma)
        .Dato("Experience", jugador.experiencia)
        .Dato("Leadership", ficha.liderazgo)
        .Dato("Salary", jugador.sueldo)
        .Dato("Agreeability", jugador.carácter)
        .Dato("Aggressiveness", jugador.agresividad)
        .Dato("Honesty", jugador.honradez)
        .Dato("LeagueGoals", jugador.golesDeLiga)
        .Dato("CupGoals", jugador.golesDeCopa)
        .Dato("FriendliesGoals", jugador.golesEnAmistosos)
        .Dato("CareerGoals", jugador.golesEnCarrera)
        .Dato("CareerHattricks", jugador.golesEnCarrera / 18)
        .Dato("Specialty", ficha.especialidad)
        .Dato("CountryID", ficha.país)
        .Dato("Cards", jugador.tarjetas)
        .Dato("InjuryLevel", jugador.lesión)
        .Dato("StaminaSkill", jugador.condición)
        .Dato("KeeperSkill", jugador.habilidades.portería)
        .Dato("PlaymakerSkill", jugador.habilidades.jugadas)
        .Dato("ScorerSkill", jugador.habilidades.anotación)
        .Dato("PassingSkill", jugador.habilidades.pases)
        .Dato("WingerSkill", jugador.habilidades.lateral)
        .Dato("DefenderSkill", jugador.habilidades.defensa)
        .Dato("SetPiecesSkill", jugador.habilidades.balónParado);
    if (ficha.id == kEntrenador)
        xml.Abrir("TrainerData").Dato("TrainerType", 2).Dato("TrainerSkill", 7).Cerrar();
    xml.Cerrar();
}

void EscribirJugadores(Xml& xml, int semana)
{
    xml.Abrir("PlayerList");
    for (const Jugador& jugador : Plantilla(semana))
        EscribirJugador(xml, jugador);
}

void EscribirAlineación(Xml& xml, int semana)
{
    xml.Abrir("Lineup");
    for (const Jugador& jugador : Plantilla(semana)) {
        // Plantilla gives half stars only to the men of its eleven, so zero marks a player who did
        // not take part. Seven half stars are written as 3.5.
        if (jugador.mediasEstrellas == 0)
            continue;
        xml.Abrir("Player")
            .Dato("PlayerID", jugador.ficha->id)
            .Dato("PlayerName", jugador.ficha->nombre)
            .Dato("RatingStars", QString::number(jugador.mediasEstrellas / 2.0))
            .Cerrar();
    }
}

void EscribirEntrenamiento(Xml& xml, int semana)
{
    const Club club = ClubEn(semana);
    // The integer divisions hold a value for several weeks: with semana / 4, weeks 4 to 7 share
    // one result. Experience352 climbs from 6 to 7 in week 8 and to 8 in week 16, where it stays.
    xml.Dato("TrainingLevel", 5 * Vaivén(semana / 4 + 1, 19, 20))
        .Dato("TrainingType", TipoDeEntrenamiento(semana))
        .Dato("StaminaTrainingPart", 5 * Vaivén(semana / 8, 2, 4));
    xml.Abrir("Trainer").Dato("TrainerID", kEntrenador).Cerrar();
    xml.Dato(Disponible("Morale"), club.espíritu)
        .Dato(Disponible("SelfConfidence"), club.confianza)
        .Dato("Experience433", Vaivén(semana / 9 + 2, 3, 5))
        .Dato("Experience451", Vaivén(semana / 4, 4, 7))
        .Dato("Experience352", std::min(8, 6 + semana / 8))
        .Dato("Experience532", 3)
        .Dato("Experience343", Vaivén(semana / 5, 4, 6))
        .Dato("Experience541", 2);
}

void EscribirGradas(Xml& xml, const Gradas& gradas)
{
    xml.Dato("Terraces", gradas.general)
        .Dato("Basic", gradas.preferente)
        .Dato("Roof", gradas.tribuna)
        .Dato("VIP", gradas.palcos)
        .Dato("Total", gradas.Total());
}

void EscribirEstadio(Xml& xml, int semana)
{
    const Club club = ClubEn(semana);
    xml.Dato("ArenaName", BuscarEquipo(kEquipoDeDemo)->estadio);
    EscribirGradas(xml.Abrir("CurrentCapacity"), club.aforo);
    // The element is written even when the club has no expansion; Disponible is then told so, and
    // no stands follow.
    xml.Cerrar().Abrir(Disponible("ExpandedCapacity", club.ampliación.has_value()));
    if (club.ampliación)
        EscribirGradas(xml, *club.ampliación);
}

// The prefix lets one list serve both weeks: an empty one gives IncomeSum, and Last gives
// LastIncomeSum. The week's result is left to the caller, because its two element names,
// ExpectedWeeksTotal and LastWeeksTotal, do not follow that pattern.
void EscribirCuentas(Xml& xml, const QString& prefijo, const Cuentas& cuentas)
{
    xml.Dato(prefijo + "IncomeSpectators", cuentas.taquilla)
        .Dato(prefijo + "IncomeSponsors", cuentas.patrocinio)
        .Dato(prefijo + "IncomeFinancial", cuentas.intereses)
        .Dato(prefijo + "IncomeTemporary", cuentas.otrosIngresos)
        .Dato(prefijo + "IncomeSum", cuentas.Ingresos())
        .Dato(prefijo + "CostsArena", cuentas.estadio)
        .Dato(prefijo + "CostsPlayers", cuentas.sueldos)
        .Dato(prefijo + "CostsFinancial", cuentas.descubierto)
        .Dato(prefijo + "CostsTemporary", cuentas.otrosGastos)
        .Dato(prefijo + "CostsStaff", cuentas.personal)
        .Dato(prefijo + "CostsYouth", cuentas.juveniles)
        .Dato(prefijo + "CostsSum", cuentas.Gastos());
}

void EscribirEconomía(Xml& xml, int semana)
{
    const Club club = ClubEn(semana);
    const Economía economía = EconomíaEn(semana);
    // The expected cash is the cash in hand plus the running week's result, so 500,000 with a loss
    // of 20,000 gives 480,000.
    xml.Dato("Cash", economía.caja)
        .Dato("ExpectedCash", economía.caja + economía.actual.Resultado())
        .Dato(Disponible("SponsorsPopularity"), club.patrocinadores)
        .Dato(Disponible("SupportersPopularity"), club.afición)
        .Dato("FanClubSize", club.socios);
    EscribirCuentas(xml, "", economía.actual);
    xml.Dato("ExpectedWeeksTotal", economía.actual.Resultado());
    EscribirCuentas(xml, "Last", economía.anterior);
    xml.Dato("LastWeeksTotal", economía.anterior.Resultado());
}

void EscribirClub(Xml& xml, int semana)
{
    const Club club = ClubEn(semana);
    xml.Abrir("Specialists")
        .Dato("KeeperTrainers", club.personal.dePorteros)
        .Dato("AssistantTrainers", club.personal.auxiliares)
        .Dato("Psychologists", club.personal.psicólogos)
        .Dato("PressSpokesmen", club.personal.portavoces)
        .Dato("Economists", club.personal.economistas)
        .Dato("Physiotherapists", club.personal.fisioterapeutas)
        .Dato("Doctors", club.personal.doctores)
        .Cerrar();
    // Specialists is closed by now, so YouthSquad becomes its sibling and not its child.
    xml.Abrir("YouthSquad").Dato("YouthLevel", club.juveniles);
}

} // namespace

QByteArray PáginaPropia(const QString& archivo, QDateTime inicio, int semana)
{
    const Momento momento{std::move(inicio), semana};
    // These two pages have the same form for any team or series, so they come from the public
    // builders with the demo ids filled in. They must return before the lookup below, which does
    // not hold their names.
    if (archivo == "team")
        return PáginaDeEquipo(kEquipoDeDemo, momento, "http://juego.example");
    if (archivo == "leaguedetails")
        return PáginaDeClasificación(kSerieDeDemo, momento);

    const std::map<QString, void (*)(Xml&, int)> escritores = {{"players", EscribirJugadores},
                                                               {"training", EscribirEntrenamiento},
                                                               {"arenadetails", EscribirEstadio},
                                                               {"economy", EscribirEconomía},
                                                               {"club", EscribirClub},
                                                               {"matchlineup", EscribirAlineación}};
    // This check guards the at() below, which throws std::out_of_range for a missing key.
    if (!escritores.contains(archivo))
        return DocumentoDeError("Unknown file", momento.Fecha());

    Xml xml(archivo, momento.Fecha());
    xml.Abrir("Team").Dato("TeamID", kEquipoDeDemo).Dato("TeamName", kNombreDeEquipoDeDemo);
    escritores.at(archivo)(xml, semana);
    return xml.Terminar();
}

} // namespace sustituto
