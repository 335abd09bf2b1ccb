#include "platform/codigos.h"
#include "shared/niveles.h"
#include "shared/paises.h"
#include "tests/soporte/prueba.h"

#include <QImageReader>

using Languages = Prueba;

TEST_F(Languages, EverySlotIsInAllFiveLanguagesAndFitsTheCodePage)
{
    for (const Idioma idioma : kTodosLosIdiomas) {
        for (int ranura = -1; ranura <= kRanuras; ++ranura) {
            const QString& texto = Textos(idioma, ranura);
            EXPECT_EQ(texto.isEmpty(), Textos(Idioma::Español, ranura).isEmpty()) << ranura;
            EXPECT_EQ(DeAnsi(AAnsi(texto)), texto);
        }
    }
    EXPECT_EQ(Textos(Idioma::Português, 268), "R$");
    EXPECT_EQ(Textos(Idioma::Español, 388), "   Año   Mes Día Hor Min Seg");
    EXPECT_EQ(Textos(Idioma::Ninguno, 1), "");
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
    for (const QString texto : {"07", " 7", "7.0", "21", "-1", "", "Solid", "bueno"}) {
        EXPECT_EQ(PalabraDeNivel(texto), "¿?");
        EXPECT_EQ(NivelDePalabra(texto), "¿?");
    }
}

TEST_F(Languages, EveryCountryHasANameAndAWavingFlag)
{
    EXPECT_EQ(Países().size(), 122U);
    for (const PaísDelJuego& país : Países()) {
        QImageReader bandera(RutaDeBandera(país.id));
        EXPECT_EQ(bandera.size(), QSize(68, 50)) << país.id;
        EXPECT_THAT(bandera.imageCount(), testing::AllOf(testing::Ge(5), testing::Le(10))) << país.id;
        EXPECT_NE(País(QString::number(país.id)), "");
    }
    EXPECT_EQ(País("125"), "Liechtenstein");
    for (const QString número : {"54", "035", " 35", ""})
        EXPECT_EQ(País(número), "");
}
