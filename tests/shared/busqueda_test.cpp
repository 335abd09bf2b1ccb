/*
 * Covers the text searches that pull values out of settings-like text, copied pages and XML. They
 * are plain substring searches and not parsers, so partial names match and damaged input must end
 * in a defined result. Most failures give the mark ¿?, while an empty string can mean an empty
 * value.
 */
#include "shared/etiquetas.h"
#include "tests/soporte/prueba.h"

TEST(Lookup, KeysAreFoundByPlainSearchAfterTheirHeader)
{
    const QString texto = "\r\n[a]\r\narenaname=Arena\r\nempty=\r\n[b]\r\nlater=1\nx\r\nlast=end";
    const struct {
        // The search runs forward from the header and does not stop at the next one, so section a
        // also finds later, but b cannot find empty, which lies before it. A name may match the
        // end of a longer key, as name does in arenaname. Values end at CR LF, so a lone line feed
        // stays inside.
        const char *sección, *clave, *esperado;
    } casos[] = {{"a", "name", "Arena"}, {"a", "empty", ""},   {"a", "later", "1\nx"},
                 {"b", "last", "end"},   {"b", "empty", "¿?"}, {"A", "name", "¿?"}};
    for (const auto& [sección, clave, esperado] : casos)
        EXPECT_EQ(LeerClave(texto, sección, clave), esperado) << clave;
}

TEST(Lookup, TextBetweenMarkersChainsAndEndsSafely)
{
    // Positions count from 1, and the one returned is that of the closing marker: the text 1 is at
    // 4 and its marker at 5. Passing 5 as the next start finds 2, with its marker at 13.
    EXPECT_EQ(TextoEntre("<a>1</a><a>2</a>", 1, "<a>", "</a>"), (Fragmento{"1", 5}));
    EXPECT_EQ(TextoEntre("<a>1</a><a>2</a>", 5, "<a>", "</a>"), (Fragmento{"2", 13}));
    // Without a closing marker the rest is taken and trimmed, and the position is the one just
    // after it: open fills 4 to 7, which gives 8.
    EXPECT_EQ(TextoEntre("<a>open   ", 1, "<a>", "</a>"), (Fragmento{"open", 8}));
    EXPECT_EQ(TextoEntre("x   ", 1, "  ", ";"), (Fragmento{"", 4}));
    for (const int inicio : {0, -5, 2, 99})
        EXPECT_EQ(TextoEntre("<a>1</a>", inicio, "<a>", "</a>"), (Fragmento{"¿?", 0}));
}

TEST(Lookup, TheFirstNumberKeepsItsLastDigit)
{
    // Plain spaces may group digits, but a no-break space ends the number.
    const std::pair<const char*, const char*> casos[] = {{"Precio: 1 500 000 €", "1 500 000"},
                                                         {"abc 123", "123"},
                                                         {"a5b", "5"},
                                                         {"1\u00A0000", "1"},
                                                         {"abc", ""}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(PrimerNúmero(texto), esperado);
}

TEST(Lookup, TagsMatchTheEndOfAnyName)
{
    const QString xml = "<HomeTeamName>Home</HomeTeamName><TeamName>Jos&#233;</TeamName><E></E><Cut>12";
    EXPECT_EQ(ValorEtiqueta(xml, "TeamName"), "Home");
    // The leading bracket rules out HomeTeamName, which the bare name matches first.
    EXPECT_EQ(ValorEtiqueta(xml, "<TeamName"), "José");
    EXPECT_EQ(ValorEtiqueta(xml, "E"), "");
    EXPECT_EQ(ValorEtiqueta(xml, "Cut"), "¿?");
    EXPECT_EQ(ValorEtiquetaEn(xml, "</HomeTeamName", "TeamName"), "José");
    // No TeamName follows the E tag, which gives an empty string and not the mark.
    EXPECT_EQ(ValorEtiquetaEn(xml, "<E", "TeamName"), "");
    // PList and PID are passed over, attributes are allowed, and an element left open ends at the
    // next tag or at the end of the text.
    EXPECT_THAT(Elementos("<PList><P>1</P><PID>x</PID><P n=\"2\">2<P>3", "P"),
                testing::ElementsAre("1", "2", "3"));
}

TEST(Lookup, DecodesWellFormedNumericReferencesOnly)
{
    // Number 150 is read as a code page byte and gives a dash. The fourth row decodes &#38; to an
    // ampersand, which then forms &#65; with what follows and is decoded too. Named, hexadecimal,
    // empty, negative and unfinished references stay as they are.
    const std::pair<const char*, const char*> casos[] = {
        {"&#8364;&#353;&#382;&#269;", "€szc"},
        {"&#352;&#255;&#99999999999;", "???"},
        {"&#254;&#0233;&#150;", "þé–"},
        {"&#38;#65;", "A"},
        {"&amp; &#x41; &#; &#-3; &#241; &#12", "&amp; &#x41; &#; &#-3; ñ &#12"}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(DecodificarEntidades(texto), esperado);
}
