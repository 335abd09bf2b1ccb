/*
 * Checks the calculators about players: the wording of a rating, the counter-attack total, the
 * goalkeeper's level, the value at each form and the progress in training. Apart from the wording,
 * which is called directly, the tests set the controls of an open window and read the result
 * labels. A window lives through the whole test, so each case must set every control that it
 * depends on.
 */
#include "tests/calculators/calculadora.h"
#include "tools/calculators/calificacion.h"
#include "tools/calculators/contraataque.h"
#include "tools/calculators/ui/contraataque.h"
#include "tools/calculators/ui/entreno.h"
#include "tools/calculators/ui/porteros.h"
#include "tools/calculators/ui/valos.h"

#include <QTest>

using RatingBand = Prueba;
using CounterAttack = PruebaCon<Contraataque>;
using Keeper = PruebaCon<Porteros>;
using ValueByForm = PruebaCon<Valos>;
using Training = PruebaCon<Entreno>;

TEST_F(RatingBand, NamesTheLevelAndThePercentInsideIt)
{
    // A level spans ten units, and the level is cut while the percent is rounded. So 1.25 gives
    // 12.5 and reads 13%, and 29.96 reads 100% without moving up; 30 does that. Past the last name
    // the levels count on as divino+1.
    const std::pair<double, QString> casos[] = {{0, ""},
                                                {1.25, "desastroso 13%"},
                                                {29.96, "pobre 100%"},
                                                {30, "débil 0%"},
                                                {199, "divino 90%"},
                                                {200, "divino+1 0%"},
                                                {209.5, "divino+1 95%"}};
    for (const auto& [décimas, texto] : casos)
        EXPECT_EQ(TextoDeCalificación(décimas), texto);
}

TEST_F(CounterAttack, AddsUpTheTickedRowsOnly)
{
    EXPECT_EQ(Leer("Calificación"), "");
    Pulsar(*ventana, "Jugador(4)");
    EXPECT_EQ(Leer("Calificación"), "desastroso 15%");
    Pulsar(*ventana, "Jugador(4)");
    EXPECT_EQ(Leer("Calificación"), "");

    // The results fit twice the passes plus the defence, scaled by form. One row at form 8 with 10
    // and 10 gives 30 × 1.15 = 34.5, the 45% of débil.
    const struct {
        int filas, forma, pases, defensa;
        QString esperado;
    } casos[] = {{1, 7, 10, 10, "débil 30%"}, {1, 8, 10, 10, "débil 45%"},   {1, 6, 10, 2, "pobre 20%"},
                 {1, 8, 10, 2, "pobre 53%"},  {3, 6, 8, 8, "excelente 20%"}, {5, 8, 20, 20, "divino+15 50%"}};
    for (const auto& [filas, forma, pases, defensa, esperado] : casos) {
        for (int fila = 0; fila < 5; ++fila) {
            Hijo<QCheckBox>(*ventana, Elemento("Jugador", fila)).setChecked(fila < filas);
            // The unticked rows get the same levels as the ticked ones, so counting one by mistake
            // would change the total.
            ElegirNivel(Elemento("Forma", fila), forma);
            ElegirNivel(Elemento("Pases", fila), pases);
            ElegirNivel(Elemento("Defensa", fila), defensa);
        }
        EXPECT_EQ(Leer("Calificación"), esperado);
    }
    CambiarA(Idioma::English);
    EXPECT_EQ(Leer("Forma(2)"), "8 = excellent");
    EXPECT_EQ(Leer("Calificación"), "divine+15 50%");
}

// The level is found by cutting, so a sum a hair under 50 would read as the level below at 100%.
TEST_F(CounterAttack, ARatingOnALevelsEdgeReachesThatLevel)
{
    // 13.2 + 22.4 + 14.4, which in binary fractions falls short of 50.
    EXPECT_EQ(TextoDeCalificación(CalificarContraataque({{7, 3, 6}, {4, 7, 14}, {5, 5, 6}})), "aceptable 0%");
}

TEST_F(Keeper, EstimatesTheLevelFromValueFormAndSubLevel)
{
    EXPECT_EQ(Leer("Valor") + '|' + Leer("Forma") + '|' + Leer("Nivel"), "0|8 = excelente|Alto");
    // Fractions of a value are accepted. Zero, a negative value and text that does not start as a
    // number leave the rating blank.
    const struct {
        QString valor;
        int forma, subnivel;
        QString esperado;
    } casos[] = {{"1", 8, 0, "desastroso 14%"},
                 {"0.5", 8, 0, "desastroso 11%"},
                 {"1000000", 8, 0, "formidable 15%"},
                 {"1000000", 1, 2, "brillante 66%"},
                 {"100000009", 8, 0, "mítico 5%"},
                 {"0", 8, 0, ""},
                 {"-5", 8, 0, ""},
                 {"x1", 8, 0, ""}};
    for (const auto& [valor, forma, subnivel, esperado] : casos) {
        Escribir("Valor", valor);
        ElegirNivel("Forma", forma);
        ElegirEntrada(*ventana, "Nivel", subnivel);
        EXPECT_EQ(Leer("Calificación"), esperado) << valor;
    }
}

TEST_F(Keeper, ReceivesAPlayerWholeAndKeepsTheSubLevel)
{
    auto& porteros = static_cast<Porteros&>(*ventana);
    ElegirEntrada(*ventana, "Nivel", 2);
    // Hidden first, so that finding it in front proves that Recibir shows the window.
    porteros.Ocultar();
    // The value arrives in hundreds: 10,000 becomes 1000000, the same case as in the table above
    // with form 1 and sub-level 2. A form outside 1 to 8 goes to the nearest end, 0 to 1 and 12 to
    // 8.
    porteros.Recibir(10'000, 0);
    EXPECT_EQ(escritorio.AlFrente(), ventana);
    EXPECT_EQ(Leer("Forma"), "1 = desastroso");
    EXPECT_EQ(Leer("Calificación"), "brillante 66%");

    porteros.Recibir(1'234'567, 5);
    EXPECT_EQ(Leer("Valor") + '|' + Leer("Forma"), "123456700|5 = insuficiente");
    porteros.Recibir(0, 12);
    EXPECT_EQ(Leer("Calificación") + '|' + Leer("Forma"), "|8 = excelente");
}

TEST_F(ValueByForm, SpreadsTheValueOverTheEightForms)
{
    EXPECT_EQ(Leer("Valores", 0, 7), "|||||||");
    Escribir("Valor", "999999");
    // The form has not been touched yet and stands at 8, so the last entry repeats the value
    // typed.
    EXPECT_EQ(Leer("Valores(7)"), "999.999");
    Escribir("Valor", "1000abc");
    ElegirNivel("Forma", 5);
    // Steps are an eighth of the value at form 5: form 1 gives 1000 × 4 / 8 = 500 and form 8 gives
    // 1000 × 11 / 8 = 1375. The letters after the number are ignored.
    EXPECT_EQ(Leer("Valores", 0, 7), "500|625|750|875|1.000|1.125|1.250|1.375");
    EXPECT_EQ(Leer("Formas(0)"), "1 = desastroso");
    Escribir("Valor", "");
    EXPECT_EQ(Leer("Valores", 0, 7), "|||||||");
}

TEST_F(Training, GivesThePercentOfALevelUpToAWholeOne)
{
    EXPECT_EQ(Leer("Porcentaje"), "0%");
    // Two spells of training add up, each with its own age and weeks. Two weeks at 17 make 57%;
    // two more at 18 go past a whole level and leave the field blank.
    const struct {
        int tipo, entrenador, edad, semanas, edad2, semanas2;
        QString esperado;
    } casos[] = {{0, 7, 17, 2, 17, 0, "57%"},
                 {1, 5, 20, 4, 21, 3, "58%"},
                 {1, 7, 17, 8, 17, 0, "100%"},
                 {0, 7, 17, 2, 18, 2, ""}};
    for (const auto& [tipo, entrenador, edad, semanas, edad2, semanas2, esperado] : casos) {
        ElegirEntrada(*ventana, "Entrenamiento", tipo);
        ElegirNivel("Entrenador", entrenador);
        // The first pair is spelled out because the type of the list is deduced from it; the
        // others convert to that type.
        for (const auto& [barra, valor] :
             {std::pair("BEdad", edad), {"BSemanas", semanas}, {"BEdad2", edad2}, {"BSemanas2", semanas2}})
            Hijo<QAbstractSlider>(*ventana, barra).setValue(valor);
        EXPECT_EQ(Leer("Porcentaje"), esperado);
    }
}

TEST_F(Training, UpRaisesAndTheTypesFollowTheCoachAndTheLanguage)
{
    for (const QString flecha : {"BajarBEdad", "SubirBEdad", "SubirBSemanas2"})
        Pulsar(*ventana, flecha);
    // The key must raise the age just as the button does, whichever way the slider lies.
    QTest::keyClick(&Hijo(*ventana, "BEdad"), Qt::Key_Up);
    EXPECT_EQ(Leer("Edad") + '|' + Leer("Semanas2"), "19|1");

    ElegirNivel("Entrenador", 1);
    EXPECT_EQ(Leer("Entrenamiento"), "Portería [Porteros] (9,5)");
    // The language change rewrites the texts of the list, and the seventh entry must stay chosen
    // through it.
    ElegirEntrada(*ventana, "Entrenamiento", 6);
    CambiarA(Idioma::English);
    EXPECT_EQ(Leer("Entrenamiento"), "Set pieces [Everyone, even substitutes] (7,5)");
}
