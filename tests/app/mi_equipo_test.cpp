#include "tests/app/programa.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QUrl>

using MyTeamInTheProgram = PruebaDelPrograma;

TEST_F(MyTeamInTheProgram, EveryRequestGoesThroughTheTypedProxy)
{
    Plantar("Servicios.ini", "[Servicios]\nJuego=http://juego.example\nWeb=" + servidor.Dirección());
    Teclear(ArrancarEn(Idioma::Español), "Proxy", QUrl(servidor.Dirección()).authority());
    Descargar();
    EXPECT_THAT(avisos, testing::IsEmpty());
    EXPECT_EQ(TextoDe(Ventanas(), "basics(4)"), sustituto::kNombreDeEquipoDeDemo);
    // A request sent through a proxy names the full address, host included, while a direct one
    // would name only the path. The reserved host juego.example can be answered only by way of the
    // proxy.
    EXPECT_EQ(servidor.Peticiones().back().destino,
              "http://juego.example/Common/chppxml.axd?file=matchlineup");
}

TEST_F(MyTeamInTheProgram, ClosingInTheMiddleOfADownloadLeavesNothingBehind)
{
    // The held answer keeps the download unfinished until the program is destroyed below.
    servidor.Sustituir("file=economy", {"late", 200, sustituto::Avería::Retenida});
    Teclear(ArrancarEn(Idioma::Español), "Login", "míster");
    Teclear(Ventanas(), "Password", "demo\r");
    ASSERT_TRUE(Esperar([this] {
        const auto peticiones = servidor.Peticiones();
        return std::ranges::any_of(peticiones, [](const auto& p) { return p.destino.endsWith("economy"); });
    }));
    aplicación.reset();
    // Lets events still queued run after the program is gone, so that a late one would show itself
    // here.
    QApplication::processEvents();
    EXPECT_THAT(ListarHrf(), testing::IsEmpty());
    EXPECT_THAT(avisos, testing::IsEmpty());
}

TEST_F(MyTeamInTheProgram, TheToolsGetTheTsiAsStoredInEveryLanguage)
{
    Plantar("Hrf/a.hrf", "[player1]\nfor=5\nmlv=12\nmkt=1020\nald=20\nuth=7\nrut=3");
    GuardarAjuste(kClaveHrf, "a.hrf");
    for (const Idioma idioma : kTodosLosIdiomas) {
        const Principal& principal = ArrancarEn(idioma);
        Pulsar(principal, "Opción(7)");
        PulsarCelda(0, Celda::MejorPosición);
        ASSERT_EQ(AlFrente(), "Porteros");
        // The goalkeeper tool takes a hundred times the stored mkt, 1020 * 100, while the price
        // tool below takes the 1020 itself.
        EXPECT_EQ(TextoDe(Hijo(principal, "Porteros"), "Valor"), "102000") << Textos(idioma, 0).toStdString();
        Pulsar(principal, "MLogin");
        PulsarCelda(0, Celda::Tsi);
        ASSERT_EQ(AlFrente(), "Precios");
        EXPECT_EQ(TextoDe(Hijo(principal, "Precios"), "Valor10"), "1020");
    }
}

TEST_F(MyTeamInTheProgram, TheTableHandsAPlayerToTheToolsWhateverTheThousandsSeparator)
{
    // Set before the start, so that the table groups its figures in the Swiss way.
    QLocale::setDefault(QLocale("de_CH"));
    Plantar("Hrf/a.hrf",
            "[player1]\nfor=5\nmlv=12\nmkt=1234567\nald=99\nuth=7\nrut=3\n[player2]\nspe=9\nmkt=5");
    GuardarAjuste(kClaveHrf, "a.hrf");
    const Principal& principal = ArrancarEn(Idioma::Español);
    Pulsar(principal, "Opción(7)");
    PulsarCelda(1, Celda::MejorPosición);
    PulsarCelda(2, Celda::Tsi);
    EXPECT_EQ(AlFrente(), "Logi") << "neither a field player's position nor an empty row opens a tool";

    PulsarCelda(0, Celda::MejorPosición);
    ASSERT_EQ(AlFrente(), "Porteros");
    EXPECT_EQ(TextoDe(Hijo(principal, "Porteros"), "Valor"), "123456700");
    // The list runs down from form 8 at entry 0, so form 5 is entry 3.
    EXPECT_EQ(Hijo<QComboBox>(Hijo(principal, "Porteros"), "Forma").currentIndex(), 3);

    Pulsar(principal, "MLogin");
    PulsarCelda(0, Celda::Tsi);
    ASSERT_EQ(AlFrente(), "Precios");
    const QWidget& precios = Hijo(principal, "Precios");
    const auto& edad = Hijo<QAbstractSlider>(precios, "Valores(8)");
    EXPECT_EQ(edad.value(), edad.maximum());
    ASSERT_TRUE(Esperar([&] { return TextoDe(precios, "P204") == "Encontrado"; }));
    EXPECT_TRUE(
        servidor.Peticiones().back().destino.contains("&Stamina=7&Playmaking=0&Winger=0&Scoring=0&Keeper=12&"
                                                      "Passing=0&Defending=0&SetPieces=0&Experience=3&"));
}
