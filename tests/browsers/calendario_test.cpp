/*
 * Checks the fixtures window and the standings worked out from its matches, both through the
 * windows and on bare seasons. The window tests store or download files and compare the fields
 * shown, above all the computed table with the official one. The bare ones build a season with
 * `PrimeraSemana`, fill in goals with `Jugar` and read the ranking that `Recontar` returns. A
 * series has eight teams and 56 matches, four a week, so match k belongs to week k / 4, counted
 * from 0.
 */
#include "browsers/recuento.h"
#include "platform/codigos.h"
#include "tests/browsers/exploradores.h"

namespace {

using FixturesBrowser = PruebaDeExploradores;
using ComputedStandings = PruebaDeExploradores;
using LongNames = PruebaDeExploradores;

QString XmlDePartido(const QString& contenido)
{
    return Xml("Match", '\n' + contenido);
}

QString Goles(const QString& local, const QString& visitante)
{
    return Xml("HomeGoals", local) + Xml("AwayGoals", visitante);
}

/// Every value of the standings on show, row by row.
QStringList Celdas(const Explorador& ligas)
{
    // The fields of the league itself are left out, since a computed table has no league name and
    // could never equal an official one there.
    QStringList celdas;
    for (int fila = 0; fila < kEquiposPorSerie; ++fila) {
        for (const char* matriz : {"dTeamName", "dMatches", "dGoalsFor", "dGoalsAgainst", "dPoints"})
            celdas += TextoDe(ligas, Elemento(matriz, fila));
    }
    return celdas;
}

/// A first week between the teams 80, 70 … 10, called "A" to "H", with nothing played.
TemporadaDeLiga PrimeraSemana()
{
    // Ids fall as letters rise: number 0 is "A" with 80, number 7 is "H" with 10. A ranking by id
    // thus comes out as the reverse of the alphabet and cannot be mistaken for the order of entry.
    const auto equipo = [](int número) { return Contendiente{80 - 10 * número, QChar('A' + número), {}}; };
    TemporadaDeLiga temporada;
    // Match 0 is A against B, match 3 is G against H, so each team appears once.
    for (int partido = 0; partido < kPartidosPorSemana; ++partido)
        temporada.partidos[partido] = {equipo(2 * partido), equipo(2 * partido + 1)};
    return temporada;
}

// Sets the goals only. A match after the first week therefore still has no ids or names unless a
// test adds them.
void Jugar(TemporadaDeLiga& temporada, int partido, const QString& local, const QString& visitante)
{
    temporada.partidos[partido].local.goles = local;
    temporada.partidos[partido].visitante.goles = visitante;
}

QString Orden(const TemporadaDeLiga& temporada)
{
    QString nombres;
    // Joins the names from first place to last, so that a whole ranking can be compared as one
    // word.
    for (const RecuentoDeEquipo& equipo : Recontar(temporada))
        nombres += equipo.nombre;
    return nombres;
}

TEST_F(LongNames, TakeTheRoomBesideThemInTheHeadsOfTheStandingsAndTheFixtures)
{
    const QString serie = XmlDeSerie("1", "Primera División", Xml("LeagueLevel", "1") + Xml("MaxLevel", "8"));
    El(Consulta::Clasificación).Guardar("1", serie + Xml("LeagueName", "República Dominicana"));
    El(Consulta::Calendario).Guardar("1", serie + Xml("Season", "36"));
    // The labels beside the names differ in length from one language to the other, so the room
    // left for a name has to be enough in both.
    for (const Idioma idioma : {Idioma::Español, Idioma::Português}) {
        IdiomaActual = idioma;
        for (const auto& [consulta, nombres] :
             {std::pair(Consulta::Clasificación, QStringList{"dLeagueLevelUnitName", "dLeagueName"}),
              {Consulta::Calendario, {"dLeagueLevelUnitName"}}}) {
            Explorador& explorador = El(consulta);
            explorador.Ir("1");
            for (const QString& nombre : nombres)
                EXPECT_FALSE(Hijo<Etiqueta>(explorador, nombre).EstáCortada()) << nombre << Textos(idioma, 0);
            // The loop above looks at the long names alone; this covers the rest of the window,
            // which must not pay for their room.
            EXPECT_THAT(Recortes(explorador), testing::IsEmpty());
        }
    }
}

TEST_F(FixturesBrowser, ShowsResultsUpToTheFirstUnplayedMatch)
{
    const QString jugado =
        XmlDePartido(DeAnsi("<HomeTeamName>Łódź</HomeTeamName>") + Goles("2", "0") +
                     Xml("AwayTeamName", "Otro") + Xml("MatchDate", "2008-09-06 17:00:00"));
    Explorador& calendario = El(Consulta::Calendario);
    const auto partido = [&](int k) {
        QStringList celdas;
        for (const char* matriz : {"dHomeTeamName", "dHomeGoals", "dAwayGoals", "dAwayTeamName"})
            celdas += TextoDe(calendario, Elemento(matriz, k));
        return celdas.join('|');
    };
    // An unplayed match may have empty goal elements or none at all, and both must stop the
    // results.
    for (const QString& sinJugar : {Goles("", ""), QString()}) {
        // Matches 0 to 3 are played, 4 is not, and 5 has a result again. The file ends there, so
        // the remaining places up to 55 are empty.
        calendario.Guardar("1", XmlDeSerie("1", "V.1", jugado.repeated(4) + XmlDePartido(sinJugar) + jugado));
        calendario.Ir("1");
        EXPECT_EQ(partido(3), "Łódź|2|0|Otro");
        EXPECT_EQ(partido(4), "|||");
        // The names after the gap are still shown, but the 2-0 is held back because match 4 before
        // it has no result.
        EXPECT_EQ(partido(5), "Łódź|||Otro");
        EXPECT_EQ(partido(55), "|||");
        EXPECT_EQ(TextoDe(calendario, "dMatchDate(0)"), "06/09/08 17:00");
        // Week 1 starts with match 4, which has no date here, so its heading stays blank.
        EXPECT_EQ(TextoDe(calendario, "dMatchDate(1)"), "");
    }
}

TEST_F(ComputedStandings, AreShownWithoutADownloadAndAgreeWithTheOfficialOnes)
{
    Conectar();
    for (const QString serie : {"5525", "3403"}) {
        Pulsar(Buscar(Consulta::Calendario, serie), "ClasificaciónManual");
        Explorador& ligas = El(Consulta::Clasificación);
        ASSERT_TRUE(ligas.isVisible());
        // The one request is the search for the fixtures; computing the table adds none.
        EXPECT_EQ(Pedidas().size(), 1);
        // An empty league name shows that the computed table is on display. After the update it
        // reads "España", which proves that the official one has taken its place.
        EXPECT_EQ(TextoDe(ligas, "dLeagueName"), "");
        // Copied before the update, because the same window then shows the official values.
        const QStringList calculadas = Celdas(ligas);

        Pulsar(ligas, "Buscar");
        EsperarA(ligas);
        EXPECT_EQ(Pedidas().size(), 1);
        EXPECT_EQ(TextoDe(ligas, "dLeagueName"), "España");
        EXPECT_EQ(calculadas, Celdas(ligas));
    }
    // One entry for each series: the official table replaces the computed one under the same id
    // and is not listed beside it.
    EXPECT_EQ(Lista(El(Consulta::Clasificación)).count(), 2);
}

TEST_F(ComputedStandings, ReplaceTheOfficialFileButNotFromAnEmptiedWindow)
{
    Conectar();
    const Explorador& ligas = Buscar(Consulta::Clasificación, "5525");
    const QString oficial = LeerArchivo("Clasificaciones/5525.xml");
    const Explorador& calendario = Buscar(Consulta::Calendario, "5525");
    // No listed entry matches "1", so the window is emptied. The button must then write nothing,
    // even though 5525 was on show a moment ago.
    Teclear(calendario, "Lista", "1");
    Pulsar(calendario, "ClasificaciónManual");
    EXPECT_EQ(LeerArchivo("Clasificaciones/5525.xml"), oficial);

    Teclear(calendario, "Lista", "5525");
    Pulsar(calendario, "ClasificaciónManual");
    EXPECT_NE(LeerArchivo("Clasificaciones/5525.xml"), oficial);
    EXPECT_EQ(TextoDe(ligas, "Lista"), "V.12");
    // The level is still there in the computed table, with 5 matching the "V" of the series name.
    EXPECT_EQ(TextoDe(ligas, "dLeagueLevel"), "5");
}

TEST(Tally, RanksByPointsThenGoalDifferenceThenGoalsForThenSmallerId)
{
    TemporadaDeLiga temporada = PrimeraSemana();
    // With nothing played all teams are level, and the smallest id, 10 of H, leads.
    EXPECT_EQ(Orden(temporada), "HGFEDCBA");

    Jugar(temporada, 0, "3", "0");
    Jugar(temporada, 1, "9", "8");
    Jugar(temporada, 2, "1", "0");
    Jugar(temporada, 3, "x", "0");
    // A, C and E have 3 points; A leads by +3, and C beats E on goals, 9 to 1, both at +1. "x" is
    // no score, so G and H stay unplayed at 0, H first by id. D and F are both at -1, with 8 goals
    // against 0, and B is last at -3.
    EXPECT_EQ(Orden(temporada), "ACEHGDFB");
}

TEST(Tally, FallsBackOnTheUsualScheduleForMatchesWithoutIds)
{
    TemporadaDeLiga temporada = PrimeraSemana();
    Jugar(temporada, 4, "3", "0");
    Jugar(temporada, 34, "0", "1");
    temporada.partidos[4].local.nombre = "?";
    // The schedule makes match 4 F against A and match 34 E against C. F leads with +3, then C
    // with +1; H, G, D and B have not played and go by id; E is at -1 and A at -3. The "?" never
    // shows, as the names come from the first week.
    EXPECT_EQ(Orden(temporada), "FCHGDBEA");

    // With each match a 1-0 home win, a team gets 7 goals and 7 wins from 14 matches, so 21
    // points. This holds only if the schedule gives all teams seven matches at home.
    for (int partido = 0; partido < kPartidosDeLiga; ++partido)
        Jugar(temporada, partido, "1", "0");
    for (const RecuentoDeEquipo& equipo : Recontar(temporada))
        EXPECT_EQ(std::tuple(equipo.jugados, equipo.aFavor, equipo.puntos), std::tuple(14, 7, 21));
}

TEST(Tally, IsWrittenInTheLayoutOfAStandingsFile)
{
    TemporadaDeLiga temporada = PrimeraSemana();
    temporada.unidad = "14835";
    temporada.serie = "VI.517";
    temporada.partidos[0].local.nombre = "Peña";
    Jugar(temporada, 0, "3", "1");
    // The time has a single-digit minute and second, so the zeros in "18:05:09" are checked too.
    // The level 6 in the file comes from the "VI" of the series name.
    const QByteArray archivo = AAnsi(ClasificaciónCalculada(temporada, QDateTime({2008, 9, 6}, {18, 5, 9})));

    const QByteArray principio =
        "<?xml version=\"1.0\"?>\r\n<HattrickData>\r\n\t <FileName>leagueDetails.asp</FileName>\r\n"
        "\t <Version>1.1</Version>\r\n\t <UserID></UserID>\r\n"
        "\t <FetchedDate>2008-09-06 18:05:09</FetchedDate>\r\n\t <ActionType>view</ActionType>\r\n"
        "\t <LeagueID></LeagueID>\r\n\t <LeagueName></LeagueName>\r\n\t <LeagueLevel>6</LeagueLevel>\r\n"
        "\t <MaxLevel></MaxLevel>\r\n\t <LeagueLevelUnitID>14835</LeagueLevelUnitID>\r\n"
        "\t <LeagueLevelUnitName>VI.517</LeagueLevelUnitName>\r\n\t\r\n"
        "\t\t<Team>\r\n\t\t\t<TeamID>80</TeamID>\r\n\t\t\t<Position>1</Position>\r\n"
        "\t\t\t<TeamName>Peña</TeamName>\r\n\t\t\t<Matches>1</Matches>\r\n\t\t\t<GoalsFor>3</GoalsFor>\r\n"
        "\t\t\t<GoalsAgainst>1</GoalsAgainst>\r\n\t\t\t<Points>3</Points>\r\n\t\t</Team>\r\n\t\r\n\t\t<Team>";
    // Only the head and the first team are compared in full; the next check covers the end, where
    // no line break follows the closing tag.
    EXPECT_EQ(archivo.left(principio.size()), principio);
    EXPECT_TRUE(archivo.endsWith("\t\t</Team>\r\n\t\r\n</HattrickData>"));
}

} // namespace
