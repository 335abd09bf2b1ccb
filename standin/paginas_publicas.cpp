/*
 * Builds the XML answers for a team, a league table and a fixture list. Each of the three builders
 * looks the id up first, answers an unknown one with the error document, and otherwise fills an
 * Xml from the league's results and ends it with Terminar. They keep no state of their own: the
 * week comes in with the Momento, so pages that should agree must be asked for with the same one.
 */
#include "standin/paginas_publicas.h"

#include "standin/azar.h"
#include "standin/demo.h"
#include "standin/liga.h"
#include "standin/logos.h"
#include "standin/xml.h"

namespace sustituto {
namespace {

struct Comunicado {
    int equipo;
    const char* asunto;
    const char* texto;
};

// A row here also makes its team a supporter in PáginaDeEquipo, even one without a logo, such as
// 915326.
constexpr Comunicado kComunicados[] = {
    {kEquipoRival, "Este año, sí",
     "La directiva confirma que el único objetivo es el ascenso.\n"
     "Respetamos mucho al Atlético Peñalba, pero desde el campanario se le ve pequeño.\n"
     "¡Os esperamos el sábado!"},
    {kEquipoDeDemo, "La Solana se queda pequeña",
     "El club agradece a sus socios la paciencia con las obras.\n"
     "Serán seis mil asientos más, y algunos hasta tendrán sombra."},
    {30211, "Renovación del cuerpo técnico",
     "El míster seguirá una temporada más.\nSolo ha pedido un extremo zurdo y que arreglen la cafetera."},
    {915326, "Cambio de horario", "El entrenamiento de las cuatro pasa a las seis, por razones evidentes."},
};

const Comunicado* ComunicadoDe(int equipo)
{
    for (const Comunicado& comunicado : kComunicados)
        if (comunicado.equipo == equipo)
            return &comunicado;
    return nullptr;
}

/// The higher a team plays, the longer its manager has been at it.
QDateTime Alta(const Equipo& equipo, const Serie& serie, const Momento& momento)
{
    // A team on the lowest level starts from 150 days and each level above adds 190, which makes
    // 1480 on level 1, plus a draw that takes only the team's id. The days are counted back from
    // the start of the world and not from the current week, so the week has no part in the date.
    const int días = 150 + 190 * (kÚltimoNivel - serie.nivel) + Azar(120, {equipo.id});
    return momento.inicio.addDays(-días);
}

void EscribirMánager(Xml& xml, const Equipo& equipo, const QDateTime& alta, const QDateTime& hoy, bool socio)
{
    const bool propio = equipo.id == kEquipoDeDemo;
    // Deriving the number from the team's id keeps it distinct from one team to the next: team
    // 30211 gets user 1090633.
    xml.Abrir("User").Dato("UserID", 1'000'000 + 3 * equipo.id);
    xml.Abrir("Language").Dato("LanguageID", 6).Dato("LanguageName", "Español").Cerrar();
    xml.Dato("HasSupporter", socio ? "True" : "False")
        .Dato("Loginname", equipo.mánager)
        .Dato("Name", propio ? "Julián Ibáñez" : "HIDDEN")
        .Dato("ICQ", socio ? QString::number(100'000'000 + 97 * equipo.id) : QString())
        .Dato("SignupDate", alta.addDays(-3))
        .Dato("ActivationDate", alta)
        .Dato("LastLoginDate", hoy.addDays(propio ? 0 : -Azar(4, {equipo.id})))
        .Cerrar();
}

Xml& EscribirSerie(Xml& xml, const Serie& serie, bool sinNombre = false)
{
    // The id is written even when the name is held back, and the Xml is returned so that the
    // caller can go on with the same chain.
    return xml.Dato("LeagueLevelUnitID", serie.id).Dato("LeagueLevelUnitName", sinNombre ? "" : serie.nombre);
}

/// A team's last cup match is being played as the answer of that week is taken, and leaves the question open.
QString SigueEnLaCopa(const Serie& serie, int semana)
{
    const int jornada = Jornada(semana);
    // This test has to come first, as the comparison below would answer True for the same week. On
    // level 3 the cup lasts 7 rounds: True up to round 5, empty in round 6, False from round 7. On
    // levels 7 and 8 the number of rounds is negative, so the answer is False all season.
    if (jornada == RondasDeCopa(serie.nivel) - 1)
        return {};
    return jornada < RondasDeCopa(serie.nivel) ? "True" : "False";
}

} // namespace

QByteArray PáginaDeEquipo(int id, const Momento& momento, const QString& sitio)
{
    const Equipo* equipo = BuscarEquipo(id);
    if (!equipo)
        return DocumentoDeError("Unknown team", momento.Fecha());
    // Relies on a team that BuscarEquipo finds belonging to a series as well.
    const Serie& serie = *SerieDeEquipo(id);
    const Balance balance = BalanceDe(*equipo, momento.semana);
    const Comunicado* comunicado = ComunicadoDe(id);
    const QString logo = RutaDeLogo(id);
    // Logos, announcements, fan clubs and guest books are for paying supporters.
    const bool socio = comunicado || !logo.isEmpty();

    Xml xml("team", momento.Fecha());
    EscribirMánager(xml, *equipo, Alta(*equipo, serie, momento), momento.Fecha(), socio);
    xml.Abrir("Team").Dato("TeamID", id).Dato("TeamName", equipo->nombre);
    xml.Abrir("Arena").Dato("ArenaID", id).Dato("ArenaName", equipo->estadio).Cerrar();
    xml.Abrir("League").Dato("LeagueID", kLigaDeEspaña).Dato("LeagueName", "España").Cerrar();
    xml.Abrir("Region").Dato("RegionName", equipo->región).Cerrar();
    // While its promotion match is on, the game names no series for the team.
    EscribirSerie(xml.Abrir("LeagueLevelUnit"), serie, JuegaPromoción(*equipo, momento.semana))
        .Dato("LeagueLevel", serie.nivel)
        .Cerrar();
    xml.Abrir("Cup").Dato("StillInCup", SigueEnLaCopa(serie, momento.semana)).Cerrar();
    // The site's address goes only before a real path; otherwise a team without a logo would seem
    // to have one at the bare address.
    xml.Dato("HomePage", socio ? QString("http://club%1.example").arg(id) : QString())
        .Dato("LogoURL", logo.isEmpty() ? logo : sitio + logo)
        .Dato(Disponible("NumberOfVictories"), balance.rachaDeVictorias)
        .Dato(Disponible("NumberOfUndefeated"), balance.rachaInvicto);
    if (socio) {
        xml.Abrir("Fanclub").Dato("FanclubName", QString("Afición %1").arg(equipo->estadio)).Cerrar();
        // The guest book gains one entry a week on top of a number drawn from the id.
        xml.Abrir("Guestbook").Dato("NumberOfGuestbookItems", Azar(90, {id}) + momento.semana).Cerrar();
    }
    if (comunicado) {
        xml.Abrir("PressAnnouncement")
            .Dato("SendDate", momento.Fecha().addDays(-2))
            .Dato("Subject", comunicado->asunto)
            .Dato("Body", comunicado->texto);
    }
    return xml.Terminar();
}

QByteArray PáginaDeClasificación(int id, const Momento& momento)
{
    const Serie* serie = BuscarSerie(id);
    if (!serie)
        return DocumentoDeError("Unknown series", momento.Fecha());

    Xml xml("leaguedetails", momento.Fecha());
    xml.Dato("LeagueID", kLigaDeEspaña)
        .Dato("LeagueName", "España")
        .Dato("LeagueLevel", serie->nivel)
        .Dato("MaxLevel", kÚltimoNivel);
    EscribirSerie(xml, *serie);
    int puesto = 0;
    // Clasificación returns the leader first, so counting the rows gives the place.
    for (const Balance& fila : Clasificación(*serie, momento.semana)) {
        xml.Abrir("Team")
            .Dato("TeamID", fila.equipo->id)
            .Dato("Position", ++puesto)
            .Dato("TeamName", fila.equipo->nombre)
            .Dato("Matches", fila.partidos)
            .Dato("GoalsFor", fila.aFavor)
            .Dato("GoalsAgainst", fila.enContra)
            .Dato("Points", fila.puntos)
            .Cerrar();
    }
    return xml.Terminar();
}

QByteArray PáginaDeCalendario(int id, const Momento& momento)
{
    const Serie* serie = BuscarSerie(id);
    if (!serie)
        return DocumentoDeError("Unknown series", momento.Fecha());

    Xml xml("leaguefixtures", momento.Fecha());
    EscribirSerie(xml, *serie).Dato("Season", Temporada(momento.semana));
    for (const Partido& partido : Calendario(*serie, momento.semana)) {
        xml.Abrir("Match").Dato("MatchID", partido.id).Dato("MatchRound", partido.jornada);
        // Both sides share one pattern, in which the element's name is also the prefix of its
        // children: HomeTeam holds HomeTeamID and HomeTeamName.
        for (const auto& [lado, equipo] : {std::pair(QString("HomeTeam"), partido.local),
                                           std::pair(QString("AwayTeam"), partido.visitante)})
            xml.Abrir(lado).Dato(lado + "ID", equipo->id).Dato(lado + "Name", equipo->nombre).Cerrar();
        xml.Dato("MatchDate", momento.FechaDeJornada(partido.jornada));
        // The game has two ways of saying "not played yet": empty goals, and none. Both are on show here.
        if (partido.jugado)
            xml.Dato("HomeGoals", partido.golesLocal).Dato("AwayGoals", partido.golesVisitante);
        else if (serie->nivel > 1)
            xml.Dato("HomeGoals", "").Dato("AwayGoals", "");
        xml.Cerrar();
    }
    return xml.Terminar();
}

} // namespace sustituto
