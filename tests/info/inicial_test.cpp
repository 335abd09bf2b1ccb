/*
 * Tests the start page against a local server and a replaced link opener, so that neither the
 * network nor a browser is needed. The download counter is fetched when the page opens and again
 * when it is reactivated, and its answer arrives later; the tests therefore wait for the label
 * instead of reading it at once. Pressed links end up in a list, and a flag decides whether
 * opening them succeeds.
 */
#include "info/ui/inicial.h"

#include "platform/enlaces.h"
#include "standin/servidor.h"
#include "tests/soporte/ventanas.h"

#include <QUrl>

class StartPage : public PruebaDeVentana {
protected:
    StartPage()
    {
        UsarServicios(servidor);
        // The flag is read when a link is opened, so a test can change it while the page is open.
        SustituirEnlaces([this](const QUrl& enlace) {
            abiertos += enlace.toString();
            return hayNavegador;
        });
    }
    // The replacement holds a pointer to this fixture and must be gone before the fixture is.
    ~StartPage() override { SustituirEnlaces({}); }

    sustituto::Servidor servidor;
    QStringList abiertos;
    bool hayNavegador = true;
};

TEST_F(StartPage, CountsTheDownloadsAnewAtEveryActivation)
{
    auto& página = Abrir<Inicial>();
    ASSERT_TRUE(Esperar([&] { return Hijo(página, "P871").isVisible(); }));
    EXPECT_EQ(servidor.Peticiones().back().destino, "/Descargas/Zerlo217.zip.txt");

    // Each case shows something else than the one before, so that its answer can be waited for.
    const std::pair<sustituto::Respuesta, QString> casos[] = {
        {{"1234"}, "1.234 descargas del Zerlo 2.17"}, {{"<html>Not found</html>", 404}, ""},
        {{"0"}, "0 descargas del Zerlo 2.17"},        {{""}, ""},
        {{"12abc"}, "12 descargas del Zerlo 2.17"},   {{"999.6\r\n"}, "1.000 descargas del Zerlo 2.17"}};
    // The number is read from the start of the answer, so "12abc" counts as 12; 999.6 is rounded
    // and grouped to 1.000. An error status or an empty answer hides the label, whereas a plain 0
    // is shown.
    for (const auto& caso : casos) {
        servidor.Sustituir(".zip.txt", caso.first);
        Reactivar(página);
        EXPECT_TRUE(Esperar([&] { return TextoDe(página, "P871") == caso.second; })) << caso.second;
        EXPECT_EQ(Hijo(página, "P871").isVisible(), !caso.second.isEmpty());
    }
    // The counter's failures above are silent: none of them may raise a message.
    EXPECT_THAT(avisos, testing::IsEmpty());
}

TEST_F(StartPage, ShowsItsTextsInTheCurrentLanguageWithoutWaitingForTheCounter)
{
    // The answer is held back until Soltar, so whatever is checked before that call was shown
    // without it.
    servidor.Sustituir(".zip.txt", {"1234", 200, sustituto::Avería::Retenida});
    auto& página = Abrir<Inicial>();
    EXPECT_EQ(
        TextoDe(página, "P271"),
        "Certified Hattrick Program Provider / Desarrollador Autorizado de Productos de Hattrick (CHPP)");
    EXPECT_EQ(TextoDe(página, "P279"), "26/Septiembre/2.008");

    IdiomaActual = Idioma::English;
    Reactivar(página);
    EXPECT_EQ(TextoDe(página, "P279"), "26/September/2.008");
    EXPECT_EQ(TextoDe(página, "P871"), "");
    servidor.Soltar();
    // The answer was asked for before the release, and its text is put together in the language
    // current by then.
    EXPECT_TRUE(Esperar([&] { return TextoDe(página, "P871") == "1.234 " + Texto(871) + " Zerlo 2.17"; }));
}

TEST_F(StartPage, LinksGoToTheDesktopAndOneThatFailsIsReportedWithItsAddress)
{
    const QString web = servidor.Dirección();
    // The services file has to be in place before the page opens, which takes its texts and
    // targets from it.
    Plantar("Servicios.ini",
            "[Servicios]\nJuego=https://www.juego.example\nCorreo=yo@casa.example\nWeb=" + web);
    auto& página = Abrir<Inicial>();
    EXPECT_EQ(TextoDe(página, "P275"), "PROGRAMA BASADO EN WWW.JUEGO.EXAMPLE");
    EXPECT_EQ(TextoDe(página, "Mail"), "yo@casa.example");
    // The order of the presses is that of the expected targets; P275 and Image2 lead to the same
    // one.
    for (const QString enlace : {"WWW", "Mail", "P275", "Image2"})
        Pulsar(página, enlace);
    EXPECT_THAT(abiertos, testing::ElementsAre(web, "mailto:yo@casa.example", "https://www.juego.example",
                                               "https://www.juego.example"));
    EXPECT_THAT(avisos, testing::IsEmpty());

    // With the opener now failing, the same press that passed silently before must give a message.
    hayNavegador = false;
    Pulsar(página, "WWW");
    EXPECT_THAT(avisos, testing::ElementsAre(Aviso{"No se pudo abrir el enlace:\n" + web, "Error"}));
}

TEST_F(StartPage, ALinkToALocalFileNeverReachesTheDesktop)
{
    // The opener would report success here, so a false result with an empty list shows that the
    // link was turned down before reaching it.
    EXPECT_FALSE(AbrirEnlace("file:///bin/sh"));
    EXPECT_FALSE(AbrirEnlace("/bin/sh"));
    EXPECT_THAT(abiertos, testing::IsEmpty());
}
