/*
 * Checks the price request sent to the service and the reading of its answer. An answer is kept in
 * euros and converted only when shown, so a change of language needs no new request.
 */
#include "shared/precio.h"

#include "tests/soporte/prueba.h"

using Price = Prueba;

TEST_F(Price, TheRequestCarriesTheValuesInTheServicesOrder)
{
    EXPECT_THAT(
        DirecciónHAM({27, 1, 2, 3, 4, 5, 6, 7, 8, 9}).toStdString(),
        testing::MatchesRegex(
            "http://ham.example:80/hamgetevalXML.php\\?PlayerID=[1-9][0-9]{0,8}&Value=0&Age=27&Stamina=1"
            "&Playmaking=2&Winger=5&Scoring=3&Keeper=8&Passing=4&Defending=7&SetPieces=6&Experience=9"
            "&Agent=HAM%20206&TeamID=[1-9][0-9]{0,6}&Action=evaluate"));
}

TEST_F(Price, TheAnswerIsKeptInEurosAndShownInTheLanguagesCurrency)
{
    const auto mostrada = [](const Tasación& tasación) {
        return TextoDeEstado(tasación.estado) + '|' + TextoDePrecio(tasación) + '|' + tasación.fuentes;
    };
    const Tasación encontrada = LeerTasación("<Price>12340</Price><Quality>7</Quality>");
    // The price in the answer is ten times the euros: 12340 gives 1234, and 19.5 gives 1.95, shown
    // as 2.
    EXPECT_EQ(encontrada.euros, 1234);
    EXPECT_EQ(mostrada(encontrada), "Encontrado|1.234|7");
    EXPECT_EQ(mostrada(LeerTasación("<Price>19.5</Price>")), "Encontrado|2|¿?");
    const Tasación perdida = LeerTasación("<html>Not found</html>");
    EXPECT_EQ(mostrada(perdida), "No encontrado||");

    IdiomaActual = Idioma::English;
    // Two thirds of 1234 is 822.67, cut to 822.
    EXPECT_EQ(mostrada(encontrada), "Found|822|7");
    EXPECT_EQ(mostrada(perdida), "Not found||");
    IdiomaActual = Idioma::Português;
    EXPECT_EQ(mostrada(encontrada), Textos(Idioma::Português, 208) + "|2.468|7");
}
