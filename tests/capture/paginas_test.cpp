#include "platform/codigos.h"
#include "shared/niveles.h"
#include "tests/soporte/ejemplos.h"
#include "tests/soporte/prueba.h"
#include "tools/capture/enventa.h"
#include "tools/capture/paginadejugador.h"
#include "tools/capture/ranuras.h"

namespace {

using PlayerPage = Prueba;
using TransferPage = Prueba;

/// Each row read from the text, with bars between its cells from `desde` on.
QStringList Filas(const QString& texto, int desde = 0)
{
    QStringList filas;
    for (const JugadorEnVenta& jugador : LeerTransferencias(ConCrLf(texto)))
        filas += QStringList(jugador.celdas.begin() + desde, jugador.celdas.end()).join('|');
    return filas;
}

/// One player for sale in the current language, with his levels in page order.
QString Anuncio(const std::array<int, 8>& niveles)
{
    QString texto = QString("1. Ana\n%1:  Club\n%2:  20 %3\n%4:  900\n%5:  1/2 %6 10:00\n")
                        .arg(Texto(130), Texto(131), Texto(212), Texto(700), Texto(701), Texto(702));
    for (int i = 0; const int nivel : niveles) {
        texto += Texto(ranura::kCondición + i) + ":  \t" + PalabraDeNivel(nivel) + (i % 2 ? " \n" : " \t  ");
        ++i;
    }
    return texto;
}

} // namespace

TEST_F(PlayerPage, TheWordAfterALabelSkipsBlanksAndThenTabs)
{
    const std::pair<QString, QString> casos[] = {{"Pases:  \t\tbueno x", "bueno"},
                                                 {"Pases:bueno\r\nPases: pobre", "bueno"},
                                                 {"Pases: bueno", "bueno"},
                                                 {"Pases: \t\r\nbueno", ""},
                                                 {"Pases:\t bueno", ""},
                                                 {"Pases:", ""},
                                                 {"PASES: bueno", ""},
                                                 {"Pases: world class", "world"}};
    for (const auto& [texto, palabra] : casos)
        EXPECT_EQ(PalabraTrasEtiqueta(texto, "Pases:"), palabra) << texto;
}

TEST_F(PlayerPage, EveryLevelIsReadInEveryLanguageThoughSomeHaveTwoWords)
{
    for (const Idioma idioma : kTodosLosIdiomas) {
        IdiomaActual = idioma;
        for (int nivel = 0; nivel <= kNivelMáximo; ++nivel) {
            const QString texto = Texto(ranura::kDefensa) + ": \t" + PalabraDeNivel(nivel) + "\r\n";
            EXPECT_EQ(CapturarHabilidad(texto, ranura::kDefensa), nivel) << texto;
        }
    }
}

TEST_F(PlayerPage, AgeExperienceAndTsiTellWhatIsMissingFromWhatIsUnreadable)
{
    const struct {
        QString texto;
        int edad, experiencia;
        std::optional<double> tsi;
    } casos[] = {{"Sí, TSI = 1 250 , 31 años, nivel clase mundial", 31, 13, 1250},
                 {"nada", 17, 0, 0},
                 {"TSI = , nivel", 17, 0, 0},
                 {"5 años nivel raro TSI = 900", kDatoIlegible, kDatoIlegible, std::nullopt}};
    for (const auto& [texto, edad, experiencia, tsi] : casos) {
        EXPECT_EQ(CapturarEdad(texto), edad) << texto;
        EXPECT_EQ(CapturarExperiencia(texto), experiencia) << texto;
        EXPECT_EQ(CapturarTsi(texto), tsi) << texto;
    }
}

TEST_F(TransferPage, GivesARowForEachPlayerUpToTheLinkToTheNextPage)
{
    const QStringList filas = Filas(Ejemplo("transferencias.txt"));
    ASSERT_EQ(filas.size(), 8);
    EXPECT_EQ(filas[0], "Unai Castañeda - 385 000 €|385 000|Rayo Almendral|22|4 870|27/09/2008 18:05"
                        "|6|3|7|6|5|9|4|2|3|7,8|8,9|7,4|6,7|4,8|Central 8,9");
    EXPECT_EQ(Filas(Anuncio({}).replace("Ana", ">>")).size(), 1) << "the first name is always a player";
    EXPECT_EQ(Filas("no numbered line").size(), 0);
}

TEST_F(TransferPage, IsReadInEveryLanguageAndATieGoesToTheEarlierPosition)
{
    for (const Idioma idioma : kTodosLosIdiomas) {
        IdiomaActual = idioma;
        EXPECT_EQ(Filas(Anuncio({9, 0, 8, 0, 1, 7, 2, 13})),
                  QStringList("Ana||Club|20|900|1/2 10:00|9|0|8|0|1|7|2|13|0|5,2|7,1|7,1|5|2,2|" +
                              Texto(155) + " 7,1"));
    }
}

TEST_F(TransferPage, UnknownLevelsCountZeroAndAMissingFieldEndsTheReading)
{
    const QString anuncio = Anuncio({5, 6, 7, 1, 1, 1, 1, 1});
    EXPECT_EQ(Filas(QString(anuncio).replace("aceptable", "passable"), JugadorEnVenta::Condición),
              QStringList("5|¿?|7|1|1|1|1|1|0|1|1,7|6,1|4,2|1,7|Medio 6,1"));
    EXPECT_EQ(Filas(anuncio.left(anuncio.indexOf("Jugadas")) + "2. Eva\n", JugadorEnVenta::Condición),
              QStringList("5|6|¿?|¿?|¿?|¿?|¿?|¿?|6|0|0,8|2,4|1,6|0,8|Portero 6"));
}
