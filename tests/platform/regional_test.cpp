/*
 * Checks how numbers and dates are written under several locales, and which date texts are
 * accepted when read. The default locale is switched for each row, since the formatting functions
 * take no locale of their own.
 */
#include "platform/regional.h"

#include "tests/soporte/prueba.h"

using Regional = Prueba;

TEST_F(Regional, ShowsNumbersAndDatesByTheLocale)
{
    const struct {
        const char *región, *miles, *decimal, *fecha;
    } casos[] = {{"es_ES", "-1.234.567", "62,1", "03/03/07 09:05"},
                 {"en_US", "-1,234,567", "62.1", "03/03/07 09:05"},
                 {"de_CH", "-1’234’567", "62.1", "03.03.07 09:05"},
                 {"C", "-1,234,567", "62.1", "03/03/07 09:05"}};
    for (const auto& [región, miles, decimal, fecha] : casos) {
        QLocale::setDefault(QLocale(región));
        EXPECT_EQ(ConMiles(-1234567), miles);
        EXPECT_EQ(ConMiles(-123), "-123");
        EXPECT_EQ(ConMarcaRegional(62.1F), decimal);
        // Negative zero must not show its sign.
        EXPECT_EQ(ConPunto(-0.0), "0");
        // The 59 seconds are dropped, not rounded up to 09:06.
        EXPECT_EQ(FormatoDeFechaYHora(LeerFecha(u"2007-03-03 09:05:59").value()), fecha);
    }
}

TEST_F(Regional, ReadsOnlyRealDates)
{
    EXPECT_EQ(LeerFecha(u"2003-1-31").value().date(), QDate(2003, 1, 31));
    // In turn: empty, the unknown mark, a day that does not exist, an impossible hour, a missing
    // day and a five-digit year.
    for (const QString texto : {"", "¿?", "2008-02-30 10:00:00", "2008-09-26 25:00", "2008-09", "20080-1-1"})
        EXPECT_FALSE(LeerFecha(texto)) << texto;
}
