/*
 * Guards the tables of texts, level words and countries that other code looks up by number. Texts
 * are compared across all languages and must survive the code page, since files are stored in it.
 * Level words must convert back to the same number, and each country needs a name and a readable
 * flag. The level words follow the current language, which their test therefore sets.
 */
#include "platform/codigos.h"
#include "shared/niveles.h"
#include "shared/paises.h"
#include "tests/soporte/prueba.h"

#include <QImageReader>

#include <array>

using Languages = Prueba;

TEST_F(Languages, EverySlotIsInAllFiveLanguagesAndFitsTheCodePage)
{
    for (const Idioma idioma : kTodosLosIdiomas) {
        // Starts below slot 0 and runs up to kRanuras itself, so that the edges of the table are
        // asked for too.
        for (int ranura = -1; ranura <= kRanuras; ++ranura) {
            const QString& texto = Textos(idioma, ranura);
            // Spanish decides which slots are empty. A text missing in one language only would
            // fail here.
            EXPECT_EQ(texto.isEmpty(), Textos(Idioma::Español, ranura).isEmpty()) << ranura;
            EXPECT_EQ(DeAnsi(AAnsi(texto)), texto);
        }
    }
    EXPECT_EQ(Textos(Idioma::Português, 268), "R$");
    EXPECT_EQ(Textos(Idioma::Español, 388), "   Año   Mes Día Hor Min Seg");
    EXPECT_EQ(Textos(Idioma::Ninguno, 1), "");
}

TEST_F(Languages, KeepTheWordsThatPagesFilesAndOtherWindowsRelyOn)
{
    // Copied pages are searched for some of these, snapshots store others, and windows add to the rest.
    const struct {
        int ranura;
        std::array<const char*, kIdiomas> textos;
    } casos[] = {
        {0, {"Español", "Català", "Português do Brasil", "English", "Galego"}},
        {4, {"Buscando", "Cercant", "Buscando", "Searching", "Buscando"}},
        {136, {"Lateral", "Extrem", "Ala", "Winger", "Extremo"}},
        {153, {"Portero", "Porter", "Goleiro", "Goalkeeper", "Gardamallas"}},
        {268, {"€", "€", "R$", "£", "€"}},
        {546, {"S. fijas", "S. fixes", "B. para.", "F. kick", "S. fixas"}},
        {699, {"al", "al", "a", "to", "ao"}},
        {701, {"Límite", "Límit", "Prazo final", "Limit", "Límite"}},
        {702, {"a las", "a les", "às", "at", "ás"}},
        {862, {"Pases largos", "Passades llargues", "Lançamentos", "Through passes", "Pases longos"}},
    };
    for (const auto& [ranura, textos] : casos)
        for (int i = 0; i < kIdiomas; ++i)
            EXPECT_EQ(Textos(kTodosLosIdiomas[i], ranura), QString::fromUtf8(textos[i])) << ranura;
    // These slots are meant to be empty.
    for (const int vacía : {46, 47, 48, 49, 51, 54, 65, 872})
        EXPECT_EQ(Textos(Idioma::Galego, vacía), "") << vacía;

    // The start page's notice names the game, and says where to check that the program is approved.
    EXPECT_TRUE(Textos(Idioma::Español, 273).startsWith("Programa legal: Se puede comprobar en "));
    EXPECT_TRUE(Textos(Idioma::Español, 273).endsWith("COMUNIDAD Comunidad Programas"));
    for (const Idioma idioma : kTodosLosIdiomas)
        EXPECT_TRUE(Textos(idioma, 272).endsWith("hattrick.org, Extralives AB")) << int(idioma);
}

TEST_F(Languages, LevelWordsConvertBothWaysExactly)
{
    for (const Idioma idioma : kTodosLosIdiomas) {
        IdiomaActual = idioma;
        for (int nivel = 0; nivel <= kNivelMáximo; ++nivel)
            EXPECT_EQ(NivelDePalabra(PalabraDeNivel(QString::number(nivel))), QString::number(nivel));
    }
    IdiomaActual = Idioma::English;
    EXPECT_EQ(PalabraDeNivel("7"), "solid");
    // Only the exact form converts. Leading zeros, blanks, decimals, numbers out of range, another
    // case and words of another language all give the unknown mark.
    for (const QString texto : {"07", " 7", "7.0", "21", "-1", "", "Solid", "bueno"}) {
        EXPECT_EQ(PalabraDeNivel(texto), "¿?");
        EXPECT_EQ(NivelDePalabra(texto), "¿?");
    }
}

TEST_F(Languages, EveryCountryHasANameAndAWavingFlag)
{
    EXPECT_EQ(Países().size(), 122U);
    for (const PaísDelJuego& país : Países()) {
        // Reads the real image file, so a missing or damaged flag fails at its size. Between 5 and
        // 10 frames show that it is animated.
        QImageReader bandera(RutaDeBandera(país.id));
        EXPECT_EQ(bandera.size(), QSize(68, 50)) << país.id;
        EXPECT_THAT(bandera.imageCount(), testing::AllOf(testing::Ge(5), testing::Le(10))) << país.id;
        EXPECT_NE(País(QString::number(país.id)), "");
    }
    EXPECT_EQ(País("125"), "Liechtenstein");
    // Numbers have gaps, so 54 has no country although 125 does. The text must match exactly,
    // without a leading zero or blank.
    for (const QString número : {"54", "035", " 35", ""})
        EXPECT_EQ(País(número), "");
}
