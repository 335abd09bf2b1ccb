/*
 * Drives the calendar window under a fixed clock, choosing months and reading the text, colour and
 * visibility of its day cells. The cells form weeks that start on Monday, counted from 0, so a
 * month's first day can stand in any of the first seven. The same cells serve month after month,
 * which is why the tests also look for traces of the month shown before. The window is opened
 * after the clock is set, since the month shown and the mark of today depend on the date.
 */
#include "info/ui/calendarios.h"

#include "info/agenda.h"
#include "platform/reloj.h"
#include "tests/soporte/ventanas.h"

#include <QApplication>

class SeasonCalendar : public PruebaDeVentana {
protected:
    void AbrirEl(QDate hoy)
    {
        FijarReloj(hoy.startOfDay());
        ventana = &Abrir<Calendarios>();
    }
    // Months count from 1 as in a date, the entries of the list from 0.
    void Elegir(int mes) { ElegirEntrada(*ventana, "Mes", mes - 1); }
    QLabel& Día(int casilla) { return Hijo<QLabel>(*ventana, Elemento("Día", casilla)); }
    QColor Fondo(int casilla) { return FondoDe(*ventana, Elemento("Día", casilla)); }

    // Set by AbrirEl, which has to run before the other helpers are used; a further call makes it
    // point to the new window.
    Calendarios* ventana = nullptr;
};

TEST_F(SeasonCalendar, OpensOnTheCurrentMonthAndMarksTodayOnlyIn2008)
{
    // 1 December 2008 is a Monday and takes cell 0, so the 25th is in cell 24. It is there for
    // 2009 too, because the days shown remain those of 2008.
    constexpr int kNavidad = 24;
    for (const auto& [año, fondo] : {std::pair(2008, color::kAzul), std::pair(2009, color::kRojo)}) {
        AbrirEl({año, 12, 25});
        EXPECT_EQ(TextoDe(*ventana, "Mes"), "Diciembre");
        EXPECT_EQ(Día(kNavidad).text(), "25");
        EXPECT_EQ(Fondo(kNavidad), fondo);
    }
}

TEST_F(SeasonCalendar, EachDayHasItsEventsAndTheColourOfItsWeekdayOrOfItsException)
{
    const QColor corriente = QApplication::palette().color(QPalette::Button);
    // The cell follows from the month's first one: February starts in cell 4, so cell 27 is day 27
    // - 4 + 1 = 24. A day without events has no text, not even its number. January returns at the
    // end to show that the other months left nothing behind in its cell.
    const struct {
        int mes;
        int casilla;
        QString leyenda;
        QColor fondo;
    } casos[] = {
        {1, 2, "2\r\n\r\n20ª Copa R9", {0, 192, 0}},
        {1, 3, "", corriente},
        {1, 5, "5\r\n\r\n22ª Liga J9", {0, 128, 0}},
        {1, 13, "", color::kRojo},
        {2, 27, "24\r\n\r\nCopa Mundo Sub-20\r\nFINAL", {255, 255, 192}},
        {2, 32, "", corriente},
        {3, 25, "21\r\n\r\nCopa Mundo Sub-20\r\nLiga clasificación J2", color::kRojo},
        {3, 35, "31\r\n\r\nCopa Quenda J6", corriente},
        {6, 26, "21\r\n\r\n24ª Liga J1\r\nZerlo\r\nCumple 5 años", color::kCian},
        {1, 3, "", corriente},
    };
    IdiomaActual = Idioma::English;
    // A day in another year than 2008 keeps the mark of today from covering the colours under
    // test.
    AbrirEl({2020, 5, 1});
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "month " << caso.mes << ", cell " << caso.casilla);
        Elegir(caso.mes);
        EXPECT_TRUE(Día(caso.casilla).isVisible());
        EXPECT_EQ(Día(caso.casilla).text(), caso.leyenda);
        EXPECT_EQ(Fondo(caso.casilla), caso.fondo);
    }
}

TEST_F(SeasonCalendar, EveryMonthShowsItsOwnDaysAndAll210MarkedOnesFitTheirCells)
{
    // First and last cell of each month. A month begins on the weekday after the last one ended:
    // January ends in cell 31, so February starts in (31 + 1) % 7 = 4 and its 29 days reach cell
    // 32.
    const std::pair<int, int> casillasDelMes[] = {{1, 31}, {4, 32}, {5, 35}, {1, 30}, {3, 33}, {6, 35},
                                                  {1, 31}, {4, 34}, {0, 29}, {2, 32}, {5, 34}, {0, 30}};
    AbrirEl({2020, 5, 1});
    int marcados = 0;
    for (int mes = 1; const auto& [primera, última] : casillasDelMes) {
        SCOPED_TRACE(mes);
        Elegir(mes++);
        EXPECT_THAT(Recortes(*ventana), testing::IsEmpty());
        for (int casilla = 0; casilla < kCasillasDelMes; ++casilla) {
            EXPECT_EQ(Día(casilla).isVisible(), casilla >= primera && casilla <= última) << casilla;
            // Hidden cells are counted as well, so text left over from another month would push
            // the sum above 210.
            marcados += Día(casilla).text().isEmpty() ? 0 : 1;
        }
    }
    EXPECT_EQ(marcados, 210);
}

TEST_F(SeasonCalendar, TheHonoursAreNumberedBySeason)
{
    AbrirEl({2008, 9, 26});
    // The expression has to match the whole text. As no bar may follow "22.", that entry must be
    // the last.
    EXPECT_THAT(TextoDe(*ventana, "Label13").toStdString(), testing::MatchesRegex(R"(3\..* \| 22\.[^|]*)"));
    EXPECT_THAT(TextoDe(*ventana, "Label8").toStdString(), testing::MatchesRegex(R"(1\..* \| 22\.[^|]*)"));
    EXPECT_TRUE(TextoDe(*ventana, "Label15").endsWith("8.Alemania | 9.Estonia | 10.Portugal"));
    EXPECT_EQ(Hijo(*ventana, "Label16").toolTip(), "Copa del Mundo Sub-20");
}
