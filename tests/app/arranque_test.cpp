/*
 * Drives the program through its main window: the tests press controls by name, then look at which
 * window is in front, what it says and what was saved. They follow the choice of a language from
 * one start to the next, the opening and closing of the bars, the window behind each entry, and
 * the least width of the main window. What one start leaves to the next is read back from
 * Zerlo.ini.
 */
#include "info/capitulos.h"
#include "platform/archivos.h"
#include "tests/app/programa.h"

using StartUp = PruebaDelPrograma;

TEST_F(StartUp, TheFirstRunAsksForALanguageAndTheNextKeepsIt)
{
    auto& principal = Arrancar();
    EXPECT_EQ(principal.windowTitle(), "Zerlo 2.17");
    EXPECT_EQ(TextoDe(principal, "Estado"), "Zerlo 2.17");
    EXPECT_EQ(AlFrente(), "Idiomas");
    // A 1 is on file before anything has been chosen, yet the question is still asked.
    EXPECT_EQ(LeerArchivo("Zerlo.ini"), "\r\n[Zerlo]\r\nIdioma=1");
    EXPECT_EQ(Hijo(principal, "Bandera(72)").toolTip(), "Marruecos (Al Maghrib)");

    // Button 6 leaves the question open, while button 4 answers it: the window goes, the captions
    // change at once and the file keeps the 4.
    Pulsar(principal, "Botón_Idioma(6)");
    EXPECT_EQ(AlFrente(), "Idiomas");
    Pulsar(principal, "Botón_Idioma(4)");
    EXPECT_EQ(AlFrente(), "");
    EXPECT_EQ(TextoDe(principal, "P644"), "Game Rules [Spanish]");
    EXPECT_EQ(LeerArchivo("Zerlo.ini"), "\r\n[Zerlo]\r\nIdioma=4");
    // The hints of the flags follow the language too, Spanish under 1 and English under 4.
    Pulsar(principal, "MIdiomas2");
    EXPECT_EQ(Hijo(principal, "Bandera(3)").toolTip(), "Germany (Deutschland)");

    // With a 4 on file the second start skips the question and goes straight to the login window.
    EXPECT_EQ(TextoDe(Arrancar(), "P643"), "Manuals [Spanish]");
    EXPECT_EQ(AlFrente(), "Logi");
    EXPECT_EQ(LeerArchivo("Zerlo.ini"), "\r\n[Zerlo]\r\nIdioma=4");
}

TEST_F(StartUp, AStoredLanguageOutsideTheFiveCountsAsMissing)
{
    // 0 and 6 lie just outside the range, and 257 would pass for 1 if it were cut down to eight
    // bits.
    for (const QString valor : {"0", "6", "-1", "257", "x", "¿?", ""}) {
        Plantar("Zerlo.ini", "\r\n[Zerlo]\r\nIdioma=" + valor);
        Arrancar();
        EXPECT_EQ(AlFrente(), "Idiomas") << valor;
        // The whole file is compared, so a second Idioma line beside the old one would fail.
        EXPECT_EQ(LeerArchivo("Zerlo.ini"), "\r\n[Zerlo]\r\nIdioma=1") << "replaced in place: " << valor;
    }
}

TEST_F(StartUp, ABarStaysUntilItIsClosedOrAnEntryIsChosen)
{
    auto& principal = ArrancarEn(Idioma::Español);
    Pulsar(principal, "P6432");
    const QWidget& barra = Hijo(principal, "MTutoriales");
    Pulsar(principal, "MTessan");
    EXPECT_TRUE(barra.isVisible());
    // isVisible() also holds for a bar that lies behind another widget. So the main window is
    // asked what it shows at a point inside the bar, and that has to be a child of the bar.
    EXPECT_TRUE(barra.isAncestorOf(principal.childAt(barra.mapTo(&principal, QPoint(30, 30)))));
    Pulsar(principal, "CerrarMTutoriales");
    EXPECT_FALSE(barra.isVisible());
    // The bar is opened afresh, since this time the choice of an entry has to close it.
    Pulsar(principal, "P643");
    Pulsar(principal, "Otros(39)");
    EXPECT_FALSE(barra.isVisible());
}

TEST_F(StartUp, EveryEntryOfTheStripAndItsBarsLeadsToItsOwnWindow)
{
    auto& principal = ArrancarEn(Idioma::Español);
    const std::pair<const char*, const char*> tira[] = {
        {"MLogin", "Logi"},      {"MEquipos", "Equipos"}, {"MLigas", "Ligas"}, {"MCalendario", "Calendario"},
        {"MIdiomas", "Idiomas"}, {"Image1", "Inicial"}};
    for (const auto& [entrada, ventana] : tira) {
        Pulsar(principal, entrada);
        EXPECT_EQ(AlFrente(), ventana) << entrada;
        // The entries that begin with M have an icon as well, named like them with a 2 at the end;
        // Image1 is pressed only once.
        if (QString(entrada).startsWith('M')) {
            // Brings the login window to the front first, so that the icon has something to
            // change. For MLogin itself it is the same press twice.
            Pulsar(principal, "MLogin2");
            Pulsar(principal, QString(entrada) + '2');
            EXPECT_EQ(AlFrente(), ventana) << entrada << " icon";
        }
    }

    const std::pair<const char*, const char*> utilidades[] = {{"MEstadio", "Estadio"},
                                                              {"MTransferencias", "Transferencias"},
                                                              {"MEquivalencias", "Equivalencias"},
                                                              {"MValores", "Valors"},
                                                              {"MPorteros", "Porteros"},
                                                              {"MPrecios", "Precios"},
                                                              {"MContraataque", "Contraataque"},
                                                              {"MPremios", "Premios"},
                                                              {"MValos", "Valos"},
                                                              {"MPosesión", "Posesión"},
                                                              {"MEntreno", "Entreno"},
                                                              {"MTaquillaje", "Taquillaje"},
                                                              {"MCalendario2008", "Calendarios"},
                                                              {"MConsejos", "Consejos"}};
    for (const auto& [entrada, ventana] : utilidades) {
        // Choosing an entry closes the bar, so each round has to open it again.
        Pulsar(principal, "P6292");
        Pulsar(principal, entrada);
        EXPECT_EQ(AlFrente(), ventana) << entrada;
        EXPECT_FALSE(Hijo(principal, "MUtilidades").isVisible()) << entrada;
    }

    // The rules are chapters 0 to 30 and the tutorials 31 to 39, each link its own.
    const auto leer = [&](const QString& barra, const QString& enlace, int capítulo) {
        Pulsar(principal, barra);
        Pulsar(principal, Elemento(enlace, capítulo));
        EXPECT_EQ(AlFrente(), "Reglamento") << capítulo;
        // Compared inside EXPECT_TRUE so that a failure prints the chapter's number and not two
        // whole chapters.
        EXPECT_TRUE(TextoDe(principal, "Texto") == TextoDelCapítulo(capítulo)) << capítulo;
    };
    for (int capítulo = 0; capítulo < kPrimerTutorial; ++capítulo)
        leer("P6442", "Hattrick", capítulo);
    EXPECT_FALSE(Hijo(principal, "MHattrick").isVisible());
    // The number in a link's name is that of the chapter, not its place in the group: Otros starts
    // at 37.
    const std::pair<const char*, int> tutoriales[] = {{"Tessan", 31}, {"Tessan", 32},  {"Fenwyn", 33},
                                                      {"Fenwyn", 34}, {"Ortalia", 35}, {"Ortalia", 36},
                                                      {"Otros", 37},  {"Otros", 38},   {"Otros", 39}};
    for (const auto& [enlace, capítulo] : tutoriales)
        leer("P643", enlace, capítulo);
    EXPECT_FALSE(Hijo(principal, "MTutoriales").isVisible());
}

TEST_F(StartUp, TheMainWindowShrinksNoNarrowerThanTheStripsCaptions)
{
    for (const Idioma idioma : kTodosLosIdiomas) {
        auto& principal = ArrancarEn(idioma);
        // A maximised window would not keep the size asked for below, so it is made a normal one
        // first.
        principal.showNormal();
        principal.resize(300, 300);
        // A width above the 300 asked for shows that a minimum stopped the resize; the next check
        // shows that this minimum cuts no caption. Captions differ in length, hence the round of
        // languages.
        EXPECT_GT(principal.width(), 300) << static_cast<int>(idioma);
        EXPECT_THAT(Recortes(Hijo(principal, "Borde(0)")), testing::IsEmpty()) << static_cast<int>(idioma);
    }
}
