/*
 * Checks the stadium planner as a user sees it, by typing seats, supporters, a capacity or a ratio
 * and reading back the rows of results. In a row, element 0 is the ratio, 1 to 4 the change for
 * each type of seat, 5 the capacity, and 6 to 8 amounts of money. One test calls the calculation
 * directly to cover a long range of capacities.
 */
#include "tests/calculators/calculadora.h"
#include "tools/calculators/estadio.h"
#include "tools/calculators/ui/estadio.h"

#include <QTest>

using testing::HasSubstr;

class StadiumPlanner : public PruebaDeCalculadora {
protected:
    StadiumPlanner()
    {
        // The window asks for the club's seats through this callback, so a test can alter aforo
        // and see it at the next press of a button.
        ventana = &Abrir<Estadio>([this] { return aforo; });
    }

    AforoDelClub aforo{{"10000", "2000", "500", "100"}, {"15750", "2000", "3000", "¿?"}, "1000"};
};

TEST_F(StadiumPlanner, RecommendsFromTheSupportersInEachCurrency)
{
    EXPECT_EQ(Leer("RachaFavorable", 0, 8), "En racha [30]||||||||");
    Escribir("ClubAficionados", "1000");
    EXPECT_EQ(Leer("EstadioActual(5)"), "");
    // 30 per supporter makes 30000 seats, split 63, 25, 10 and 2 percent. The cost fits 45, 75, 90
    // and 300 per seat plus 10000 for the work.
    EXPECT_EQ(Leer("RachaFavorable", 1, 8), "+18900|+7500|+3000|+600|30000|1873000€|19200€|267600€");
    EXPECT_EQ(Leer("RachaPerdedora(5)"), "20000");
    CambiarA(Idioma::Português);
    EXPECT_EQ(Leer("RachaFavorable", 6, 8), "3746000R$|38400R$|535200R$");
    CambiarA(Idioma::English);
    // Pounds are two thirds of the euros, cut and not rounded: 1248666.67 reads 1248666.
    EXPECT_EQ(Leer("RachaFavorable", 6, 8), "1248666£|12800£|178400£");
}

TEST_F(StadiumPlanner, WeighsTheCurrentSeatsAndCountsRemovedOnesAgainstTheCost)
{
    EscribirAsientos("EstadioActual", {"10000", "2000", "500", "100"});
    EXPECT_EQ(Leer("EstadioActual(5)"), "12600");
    EXPECT_EQ(Leer("PorcentajeActual", 1, 4), "79,4%|15,9%|4%|0,8%");
    EXPECT_EQ(Leer("MantenimientoActual"), "7150€");
    EXPECT_EQ(Leer("IngresoActual"), "96250€");
    // Without supporters the target is no seats at all. The removed ones are credited at 675000,
    // and the 10000 for the work still counts, which leaves -665000.
    EXPECT_EQ(Leer("Promedio", 1, 8), "-10000|-2000|-500|-100|0|-665000€|0€|0€");
    Escribir("ClubAficionados", "1000");
    EXPECT_EQ(Leer("Promedio", 1, 8), "+5750|+4250|+2000|+400|25000|887500€|16000€|223000€");
}

TEST_F(StadiumPlanner, ATypedCapacityRoundsEachTypeDownAndKeepsFractionsOfMoney)
{
    Escribir("MiCambio(5)", "175");
    // 63 percent of 175 is 110.25, giving 110. The four types add up to 173, yet the capacity
    // stays as typed.
    EXPECT_EQ(Leer("MiCambio", 0, 8), "|+110|+43|+17|+3|175|20605€|109,6€|1527€");
    CambiarA(Idioma::Português);
    EXPECT_EQ(Leer("MiCambio(7)"), "219,2R$");
    CambiarA(Idioma::English);
    EXPECT_EQ(Leer("MiCambio(7)"), "73£");

    Pulsar(*ventana, "Actual");
    EXPECT_EQ(Leer("MiCambio(1)"), "-9890");
    Pulsar(*ventana, "Borrar");
    EXPECT_EQ(Leer("MiCambio", 1, 5), "+110|+43|+17|+3|175");
    Escribir("MiCambio(5)", "");
    EXPECT_EQ(Leer("MiCambio", 0, 8), "||||||||");
}

TEST_F(StadiumPlanner, ARatioFollowsTheTeamsSeatsAndGoesWithItsSupporters)
{
    Escribir("MiCambio(5)", "0");
    Escribir("MiCambio(0)", "2");
    // A ratio has no meaning without supporters, so it clears the whole row, itself and the
    // capacity included.
    EXPECT_EQ(Leer("MiCambio", 0, 8), "||||||||");

    Pulsar(*ventana, "Actual");
    Escribir("MiCambio(0)", "25");
    EXPECT_EQ(Leer("MiCambio", 0, 5), "25|+5750|+4250|+2000|+400|25000");
    Pulsar(*ventana, "Futuro");
    // The unknown "¿?" stays in its box and counts as 0 in the total.
    EXPECT_EQ(Leer("EstadioActual", 1, 5), "15750|2000|3000|¿?|20750");
    EXPECT_EQ(Leer("MiCambio", 0, 5), "25|0|+4250|-500|+500|25000");

    aforo.futuros = {};
    Pulsar(*ventana, "Futuro");
    EXPECT_EQ(Leer("EstadioActual", 1, 5), "||||0");
    EXPECT_EQ(Leer("PorcentajeActual", 1, 4), "0%|0%|0%|0%");
    Pulsar(*ventana, "Borrar");
    EXPECT_EQ(Leer("MiCambio", 0, 8), "||||||||");
}

TEST_F(StadiumPlanner, LimitsBindTypingOnlyAndHugeAmountsStayExact)
{
    IdiomaActual = Idioma::English;
    Escribir("ClubAficionados", "-9a9 9.99999");
    Escribir("MiCambio(0)", "991");
    EXPECT_EQ(Leer("ClubAficionados"), "999999");
    // Eight nines were typed and six stay, then two digits of the ratio: 99 × 999999 = 98999901.
    // The cost no longer fits a signed 32-bit integer.
    EXPECT_EQ(Leer("MiCambio", 0, 8),
              "99|+62369937|+24749975|+9899990|+1979998|98999901|4098602526£|42239957£|588719405£");

    auto& caja = Hijo<QLineEdit>(*ventana, "EstadioActual(1)");
    caja.insert("1234567 seats");
    EXPECT_EQ(Leer("EstadioActual(5)"), "1234567");
    QTest::keyClick(&caja, Qt::Key_Backspace);
    EXPECT_EQ(caja.text(), "1234567 seat");
}

TEST_F(StadiumPlanner, NoTypeOfSeatIsEverOneShort)
{
    // Whole-number arithmetic is the yardstick. A floating-point product may fall just below an
    // exact 63 and be cut to 62.
    for (qint64 capacidad = 0; capacidad < 200'000; ++capacidad) {
        const PorAsiento asientos = RecomendarReforma(capacidad, {}).asientos;
        for (int clase = 0; const int parte : {63, 25, 10, 2})
            ASSERT_EQ(asientos[clase++], capacidad * parte / 100) << capacidad;
    }
}

TEST_F(StadiumPlanner, TheHelpGivesTheGamesPricesAndSaysWhereTheEstimateDeparts)
{
    for (const Idioma idioma : kTodosLosIdiomas) {
        CambiarA(idioma);
        // Simplifying turns line breaks and runs of blanks into one space, so neighbouring cells
        // of a table can be matched as one text.
        const std::string ayuda = Leer("Información(0)").simplified().toStdString();
        EXPECT_THAT(ayuda, HasSubstr(Texto(97).toStdString() + " 90 1 13"));
        for (const char* cifra : {"45 0,5 6,5", " 18 €", " 6 €", "10 000 €", "4 000 €"})
            EXPECT_THAT(ayuda, HasSubstr(cifra));
    }
}
