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

TEST_F(Price, TheAnswerIsShownInTheLanguagesCurrency)
{
    const auto leída = [](const QString& respuesta) {
        const auto [estado, precio, fuentes] = LeerTasación(respuesta);
        return TextoDeEstado(estado) + '|' + precio + '|' + fuentes;
    };
    const QString respuesta = "<Price>12340</Price><Quality>7</Quality>";
    EXPECT_EQ(leída(respuesta), "Encontrado|1.234|7");
    EXPECT_EQ(leída("<Price>19.5</Price>"), "Encontrado|2|¿?");
    EXPECT_EQ(leída("<html>Not found</html>"), "No encontrado||");
    IdiomaActual = Idioma::English;
    EXPECT_EQ(leída(respuesta), "Found|822|7");
}
