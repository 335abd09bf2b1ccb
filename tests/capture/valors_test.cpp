/*
 * Checks the position ratings twice: first by calling the rating function with fixed skills, then
 * through the window, where copied player text sets the sliders and the ratings follow from them.
 * The window tests read a whole row of labels as one string parted by bars, so an empty piece
 * stands for a blank label. A copied text leaves the form, label 0, blank, while the form's slider
 * keeps its old place. A rating therefore depends on the order of copies and slider moves.
 */
#include "tests/capture/herramientas.h"
#include "tools/capture/posicionamiento.h"
#include "tools/capture/ui/barradenivel.h"

#include <QTest>

using Positioning = PruebaDeCaptura;

TEST_F(Positioning, RatesAPositionAgainstItsMaximum)
{
    const struct {
        Posición posición;
        Habilidades habilidades;
        int forma;
        // The three results joined by bars. Without skills all three are empty; with some of the
        // needed skills missing, as with condición 5 alone, there is a current value but no
        // maximum and no percentage.
        QString esperado;
    } casos[] = {
        {Posición::Medio, {}, 8, "||"},
        {Posición::Medio, {.condición = 5}, 0, "0.8||"},
        {Posición::Central, {.condición = 5, .jugadas = 9}, 0, "0.3||"},
        {Posición::Portero, {.portería = 10}, 8, "10|10|100%"},
        {Posición::Portero, {.portería = 10}, 0, "5|10|50%"},
        {Posición::Central, {.condición = 9, .defensa = 10}, 8, "9.9|9.8|101%"},
        {Posición::Medio, {.condición = 7, .jugadas = 10, .pases = 5, .defensa = 3}, 6, "6.9|8.2|84.1%"}};
    // The percentage agrees with the quotient: 6.9 of 8.2 is 84.1%. It is not capped, since 9.9 of
    // 9.8 gives 101%.
    for (const auto& [posición, habilidades, forma, esperado] : casos) {
        const auto [actual, máximo, estado] = Posicionar(posición, habilidades, forma);
        EXPECT_EQ(actual + '|' + máximo + '|' + estado, esperado);
    }
}

TEST_F(Positioning, ACapturedPlayerHasNoFormUntilItsSliderMoves)
{
    auto& valors = Armar<Valors>();
    auto& forma = Hijo<BarraDeNivel>(valors, "Valores(0)");
    // The slider stands at 5 before the copy, so the blank form expected below comes from the copy
    // and not from an unused slider.
    forma.setValue(5);
    Copiar(jugador);
    EXPECT_EQ(Leer(valors, "Valor"), "|7|10|4|5|6|8|3|1");
    EXPECT_EQ(Hijo(valors, "Valor(2)").toolTip(), "destacado");
    EXPECT_EQ(Leer(valors, "Medio"), "4|8.2|48.8%");

    // Pressing the handle where it stands, or setting the value it has, is no move.
    const QPoint mando = forma.CentroDelMando().toPoint();
    QTest::mousePress(&forma, Qt::LeftButton, {}, mando);
    QTest::mouseRelease(&forma, Qt::LeftButton, {}, mando);
    forma.setValue(5);
    EXPECT_EQ(forma.value(), 5);
    EXPECT_EQ(TextoDe(valors, "Valor(0)"), "");
    EXPECT_EQ(Leer(valors, "Medio"), "4|8.2|48.8%");

    // One step up from 5 makes the form 6, which gives the same rating as the last case of the
    // table above.
    QTest::keyClick(&forma, Qt::Key_Up);
    EXPECT_EQ(Leer(valors, "Medio"), "6.9|8.2|84.1%");
    Copiar(jugador);
    EXPECT_EQ(Leer(valors, "Medio"), "6.9|8.2|84.1%") << "no slider has moved";

    Pulsar(valors, "Resetear");
    EXPECT_EQ(Leer(valors, "Valor"), "0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(Leer(valors, "Medio"), "||");
}

TEST_F(Positioning, AMissingSkillIsBlankedAndOneThatDoesNotFitIsLeftAlone)
{
    auto& valors = Armar<Valors>();
    Copiar(jugador);
    // "Passing" is not taken for the skill it replaces, so label 4 goes blank and its slider to 0.
    // The 20 of "divino" is beyond the 9 at which slider 1 ends, so the 7 from the first copy
    // stays.
    Copiar(QString(jugador)
               .replace("bueno", "divino")
               .replace("destacado", "outstanding")
               .replace("Pases", "Passing")
               .replace("pobre", "clase mundial"));
    EXPECT_EQ(Leer(valors, "Valor"), "|7|10|4||6|8|13|1");
    EXPECT_EQ(Barra(valors, 4).value(), 0);
}

TEST_F(Positioning, ASliderGoesWhereItIsClickedWithItsHighestValueAtTheTop)
{
    auto& valors = Abrir<Valors>(captura);
    Pulsar(valors, "Valores(8)");
    // The point lies in the top left corner, where the sliders reach their highest values: 8, 9
    // and 20.
    for (const int índice : {0, 1, 2})
        QTest::mouseClick(&Barra(valors, índice), Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(Leer(valors, "Valor"), "8|9|20|0|0|0|0|0|10");

    Pulsar(valors, "Capturar");
    Copiar(jugador);
    // The form's slider is still at 8, so this click moves nothing. The blank form rates like form
    // 0, at half the maximum.
    QTest::mouseClick(&Barra(valors, 0), Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(Leer(valors, "Portero"), "0.5|1|50%") << "a click where the form stands leaves it blank";
    EXPECT_EQ(TextoDe(valors, "Valor(0)"), "");
}

TEST_F(Positioning, TheRatingsGridKeepsItsHeightAtTheFirstRating)
{
    auto& valors = Armar<Valors>();
    const auto alturas = [&] {
        // Pending layout work has to be done before the heights are read, or old sizes would be
        // compared.
        QApplication::processEvents();
        QList<int> altos;
        for (const QString matriz : {"Portero", "Medio", "Delantero"})
            for (int índice = 0; índice < 3; ++índice)
                altos << Hijo(valors, Elemento(matriz, índice)).height();
        return altos;
    };
    const QList<int> vacías = alturas();
    Copiar(jugador);
    EXPECT_EQ(alturas(), vacías);
}
