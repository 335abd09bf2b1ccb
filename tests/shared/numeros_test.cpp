/*
 * Checks how numbers are read from loose text, then rounded, converted to the language's currency
 * or turned into an age. Two readers are compared: NúmeroInicial accepts the prefixes &H and &O,
 * the decimal one does not and can also tell no number from zero. Both cap their results at 1e15
 * either side of zero. Money depends on the current language and ages on the clock, so those tests
 * set them first.
 */
#include "shared/numeros.h"

#include "platform/reloj.h"
#include "shared/moneda.h"
#include "shared/tiempo.h"
#include "tests/soporte/prueba.h"

using Numbers = Prueba;

TEST_F(Numbers, ReadsTheNumberThatATextBeginsWith)
{
    // Blanks between digits are skipped, and reading stops at the first character that cannot
    // continue the number: a second point, a comma or a stray letter. An exponent without digits
    // is ignored, so 12e is 12.
    const std::pair<QString, double> casos[] = {
        {" 1 500 €", 1500}, {"27···33", 27}, {"-2.5.1", -2.5}, {"+.5", 0.5}, {"1,5", 1}, {"1e3x", 1000},
        {"12e", 12},        {"&HFF", 255},   {"&O17", 15},     {"¿?", 0},    {"inf", 0}, {"9e99", 1e15}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(NúmeroInicial(texto), esperado) << texto;
}

TEST_F(Numbers, ReadsADecimalNumberWithoutThePrefixes)
{
    // An empty result means that no number was there, while 0&H10 really begins with 0. Blanks are
    // ignored even after the sign and around the exponent: tab, minus, line feed, 1, blank, 2.5
    // reads as -12.5.
    const std::pair<QString, std::optional<double>> casos[] = {
        {"&H10", {}},          {"&O17", {}}, {"&h10", {}},   {"0&H10", 0},   {"  7 8", 78},
        {"\t-\n1 2.5", -12.5}, {"+-5", {}},  {"-+5", {}},    {"+5", 5},      {"-", {}},
        {".5", 0.5},           {"5.", 5},    {"1,5", 1},     {"1e", 1},      {"1E+2x", 100},
        {"1 e 3", 1000},       {"5-3", 5},   {"1.2.3", 1.2}, {"1D5", 1},     {"ABC", {}},
        {"inf", {}},           {"¿?", {}},   {"", {}},       {"9e99", 1e15}, {"-9e99", -1e15}};
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(LeerNúmeroDecimalInicial(texto), esperado) << texto;
        // The plain version gives 0 where the other gives nothing.
        EXPECT_EQ(NúmeroDecimalInicial(texto), esperado.value_or(0)) << texto;
    }
    EXPECT_EQ(EnteroDecimalInicial(u"&H10"), 0);
    EXPECT_EQ(EnteroDecimalInicial(u" 2.5 "), 2);
    // Even the capped 1e15 exceeds an int, so the conversion must stop at the largest int.
    EXPECT_EQ(EnteroDecimalInicial(u"9e99"), std::numeric_limits<int>::max());
    // The snapshot reader keeps the prefixes.
    EXPECT_EQ(NúmeroInicial(u"&H10"), 16);
}

TEST_F(Numbers, ANumberBeyondADoubleIsCappedAndOneBelowItIsNothing)
{
    // Digits and exponent have to be weighed together. A 1 after 400 zeros behind the point is
    // 1e-401, but with e800 it becomes 1e399 and is capped. Likewise 400 leading zeros do not make
    // 7e-3 large.
    const QString nueves(400, '9');
    const QString ceros(400, '0');
    const std::pair<QString, double> casos[] = {{"1e400", 1e15},         {"-1e400", -1e15},
                                                {"1e309", 1e15},         {"1e308", 1e15},
                                                {nueves, 1e15},          {"-" + nueves, -1e15},
                                                {"1" + ceros, 1e15},     {"1e99999999999999999999x", 1e15},
                                                {"1e-400", 0},           {"-1e-400", 0},
                                                {"0." + ceros + "1", 0}, {"0.000" + nueves + "e-400", 0},
                                                {ceros + "7e-3", 0.007}, {"0." + ceros + "1e800", 1e15}};
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(LeerNúmeroDecimalInicial(texto), esperado) << texto.left(40);
        EXPECT_EQ(NúmeroInicial(texto), esperado) << texto.left(40);
    }
    // Seventeen hexadecimal digits need 68 bits and thirty octal ones 90, more than a 64-bit
    // integer holds.
    EXPECT_EQ(NúmeroInicial("&H" + QString(17, 'F')), 1e15);
    EXPECT_EQ(NúmeroInicial("&O" + QString(30, '7')), 1e15);
}

TEST_F(Numbers, RoundsHalvesUpAtSinglePrecision)
{
    // Halves go towards positive infinity, so -2.5 gives -2. As a float 2.675 is stored slightly
    // below its written value, hence 2.67.
    const std::tuple<float, int, float> casos[] = {
        {2.5F, 0, 3}, {-2.5F, 0, -2}, {2.45F, 1, 2.5F}, {0.15F, 1, 0.2F}, {2.675F, 2, 2.67F}};
    for (const auto& [valor, decimales, esperado] : casos)
        EXPECT_EQ(Redondear(valor, decimales), esperado) << valor;
    // Here a half goes to the even neighbour instead.
    EXPECT_EQ(RedondearAlPar(2.5), 2);
    EXPECT_EQ(RedondearAlPar(3.5), 4);
}

TEST_F(Numbers, ConvertsMoneyExactly)
{
    // Reais are twice the euros and pounds two thirds, cut towards zero: -7 gives -4.67 and so -4.
    // The last amount does not fit in 32 bits.
    const std::tuple<Idioma, qint64, qint64> casos[] = {{Idioma::Galego, 123, 123},
                                                        {Idioma::Português, 123, 246},
                                                        {Idioma::English, -7, -4},
                                                        {Idioma::English, 9'000'000'001, 6'000'000'000}};
    for (const auto& [idioma, euros, esperado] : casos) {
        IdiomaActual = idioma;
        EXPECT_EQ(MonedaPorIdioma(euros), esperado);
    }
}

TEST_F(Numbers, AnAgeCountsTheBoundariesCrossed)
{
    // The largest unit whose boundary was crossed is named. From 10:59:00 to 11:01:30 is 150
    // seconds, yet it counts as 1 hour because the hour changed. The present moment and the future
    // give nothing.
    FijarReloj(QDateTime({2008, 9, 26}, {11, 1, 30}));
    const std::pair<const char*, const char*> casos[] = {{"2008-09-25 23:59:00", "(hace 1 días)"},
                                                         {"2008-09-26 10:59:00", "(hace 1 horas)"},
                                                         {"2008-09-26 11:00:59", "(hace 1 minutos)"},
                                                         {"2008-09-26 11:01:05", "(hace 25 segundos)"},
                                                         {"2008-09-26 11:01:30", ""},
                                                         {"2008-09-27 00:00:00", ""},
                                                         {"¿?", ""}};
    for (const auto& [fecha, esperado] : casos)
        EXPECT_EQ(HaceTiempo(fecha), esperado) << fecha;
}
