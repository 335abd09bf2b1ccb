#include "platform/archivos.h"
#include "tests/app/programa.h"

using StartUp = PruebaDelPrograma;

TEST_F(StartUp, TheFirstRunAsksForALanguageAndTheNextKeepsIt)
{
    auto& principal = Arrancar();
    EXPECT_EQ(principal.windowTitle(), "Zerlo 2.17");
    EXPECT_EQ(TextoDe(principal, "Estado"), "Zerlo 2.17");
    EXPECT_EQ(AlFrente(), "Idiomas");
    EXPECT_EQ(LeerArchivo("Zerlo.ini"), "\r\n[Zerlo]\r\nIdioma=1");
    EXPECT_EQ(Hijo(principal, "Bandera(72)").toolTip(), "Marruecos (Al Maghrib)");

    Pulsar(principal, "Botón_Idioma(6)");
    EXPECT_EQ(AlFrente(), "Idiomas");
    Pulsar(principal, "Botón_Idioma(4)");
    EXPECT_EQ(AlFrente(), "");
    EXPECT_EQ(TextoDe(principal, "P644"), "Game Rules [Spanish]");
    EXPECT_EQ(LeerArchivo("Zerlo.ini"), "\r\n[Zerlo]\r\nIdioma=4");
    Pulsar(principal, "MIdiomas2");
    EXPECT_EQ(Hijo(principal, "Bandera(3)").toolTip(), "Germany (Deutschland)");

    EXPECT_EQ(TextoDe(Arrancar(), "P643"), "Manuals [Spanish]");
    EXPECT_NE(AlFrente(), "Idiomas");
}

TEST_F(StartUp, AStoredLanguageOutsideTheFiveCountsAsMissing)
{
    for (const QString valor : {"0", "6", "-1", "257", "x"}) {
        Plantar("Zerlo.ini", "\r\n[Zerlo]\r\nIdioma=" + valor);
        Arrancar();
        EXPECT_EQ(AlFrente(), "Idiomas") << valor;
        EXPECT_EQ(LeerAjuste("Idioma"), "1");
    }
}

TEST_F(StartUp, ABarStaysUntilItIsClosedOrAnEntryIsChosen)
{
    auto& principal = ArrancarEn(Idioma::Español);
    Pulsar(principal, "P6432");
    const QWidget& barra = Hijo(principal, "MTutoriales");
    Pulsar(principal, "MTessan");
    EXPECT_TRUE(barra.isVisible());
    EXPECT_TRUE(barra.isAncestorOf(principal.childAt(barra.mapTo(&principal, QPoint(30, 30)))));
    Pulsar(principal, "CerrarMTutoriales");
    EXPECT_FALSE(barra.isVisible());
    Pulsar(principal, "P643");
    Pulsar(principal, "Otros(39)");
    EXPECT_FALSE(barra.isVisible());
}
