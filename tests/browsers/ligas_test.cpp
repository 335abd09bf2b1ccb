/*
 * Checks how the standings browser turns a stored series into zones, rows and notices. The fixture
 * saves the XML as series 1 and goes to it, which needs no server, and the tests then read the
 * labels and lines by name. Saving again under the same number replaces the series, so one browser
 * can serve a whole table of cases.
 */
#include "platform/codigos.h"
#include "tests/browsers/exploradores.h"

namespace {

using testing::ElementsAre;

class StandingsBrowser : public PruebaDeExploradores {
protected:
    Explorador& Mostrar(const QString& contenido)
    {
        Explorador& ligas = El(Consulta::Clasificación);
        ligas.Guardar("1", XmlDeSerie("1", "Serie", contenido));
        ligas.Ir("1");
        return ligas;
    }
};

/// The zones on show from the top, with "-" for a line.
QString Zonas(const Explorador& ligas)
{
    QStringList zonas;
    // The names stand in their order from top to bottom, not by index: two lines meet between
    // Info(1) and Info(2). A hidden element adds nothing to the result.
    for (const QString nombre :
         {"Info(0)", "Línea(0)", "Info(1)", "Línea(1)", "Línea(2)", "Info(2)", "Línea(3)", "Info(3)"}) {
        if (Hijo(ligas, nombre).isVisible())
            zonas += nombre.startsWith("Info") ? TextoDe(ligas, nombre) : "-";
    }
    return zonas.join(' ');
}

TEST_F(StandingsBrowser, MarksTheZonesOfEachLevel)
{
    // The last level has no relegation, as 8 of 8 and 4 of 4 show. With an empty MaxLevel, level 5
    // gets the same zones as it does with 8.
    const std::tuple<QString, QString, QString> casos[] = {
        {"1", "8", "Campeón - - Promoción - Descenso"},
        {"5", "", "Ascenso/Promoción - - Promoción - Descenso"},
        {"6", "8", "Ascenso/Promoción - - Descenso"},
        {"7", "8", "Ascenso Ascenso - - Descenso"},
        {"8", "8", "Ascenso Ascenso -"},
        {"4", "4", "Ascenso/Promoción -"}};
    for (const auto& [nivel, último, zonas] : casos)
        EXPECT_EQ(Zonas(Mostrar(Xml("LeagueLevel", nivel) + Xml("MaxLevel", último))), zonas) << nivel;

    // Nothing was saved for series 2, so the zones of the case before must go.
    Teclear(El(Consulta::Clasificación), "Lista", "2");
    EXPECT_EQ(Zonas(El(Consulta::Clasificación)), "");
}

TEST_F(StandingsBrowser, AFailedReReadChangesNothingButTheName)
{
    Explorador& ligas =
        Mostrar(Xml("LeagueLevel", "5") + Xml("MaxLevel", "8") + "<Team><TeamName>Osos</TeamName></Team>");
    ligas.Mostrar();
    const QString zonas = "Ascenso/Promoción - - Promoción - Descenso";
    ASSERT_EQ(Zonas(ligas), zonas);
    // Takes away the saved series, so that the re-read on Reactivar fails.
    ASSERT_TRUE(QDir("Clasificaciones").removeRecursively());

    Reactivar(ligas);
    EXPECT_THAT(avisos, ElementsAre(Error(66)));
    EXPECT_EQ(Zonas(ligas), zonas) << "the zones stay those of the series on show";
    EXPECT_EQ(TextoDe(ligas, "dTeamName(0)"), "Osos");
    EXPECT_EQ(TextoDe(ligas, "dLeagueLevelUnitName"), "¿?");
}

TEST_F(StandingsBrowser, TakesEachRowFromItsOwnBlock)
{
    // The first block has no points or goals and the second has them, so a search running past the
    // end of a block would fill row 0 with the values of row 1.
    const Explorador& ligas = Mostrar(
        DeAnsi("<LeagueName>España</LeagueName>\n"
               "<Team>\n<Position>5</Position><TeamName>Cigüeñas</TeamName><Matches>2</Matches></Team>\n"
               "<Team>\r\n<Points>6</Points><GoalsAgainst>1</GoalsAgainst><GoalsFor>4</GoalsFor>"
               "<Matches>3</Matches><TeamName>Otro</TeamName></Team>"));
    const auto fila = [&](int número) {
        QStringList celdas;
        for (const char* matriz :
             {"dPosition", "dTeamName", "dMatches", "dGoalsFor", "dGoalsAgainst", "dPoints"})
            celdas += TextoDe(ligas, Elemento(matriz, número));
        return celdas;
    };
    EXPECT_EQ(TextoDe(ligas, "dLeagueName"), "España");
    // The place comes from the order of the blocks: the first says 5 but shows 1, and the second
    // gives none but shows 2. Rows without a block stay blank, place included.
    EXPECT_THAT(fila(0), ElementsAre("1", "Cigüeñas", "2", "", "", ""));
    EXPECT_THAT(fila(1), ElementsAre("2", "Otro", "3", "4", "1", "6"));
    EXPECT_THAT(fila(2), testing::Each(""));
}

} // namespace
