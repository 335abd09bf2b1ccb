/*
 * Runs the team download from the login form to the stored snapshot, against a local server whose
 * answers can be replaced, cut off or held back. A run asks for the server list, logs in, fetches
 * eight pages, composes and writes the snapshot and then shows it. The tests break one of these
 * steps at a time and check what was asked, which messages appeared and what was left on disk.
 * Downloads go on while the window works, so the tests wait for a visible sign before they look at
 * the result.
 */
#include "myteam/version.h"
#include "platform/archivos.h"
#include "platform/reloj.h"
#include "shared/ajustes.h"
#include "tests/myteam/mi_equipo.h"

#include <QApplication>
#include <QTest>

using sustituto::Avería;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const Aviso kNoActualizados{"Datos no actualizados, inténtalo de nuevo", "Error"};

} // namespace

class TeamDownload : public PruebaDeMiEquipo {
protected:
    TeamDownload()
    {
        // The snapshot is named after the clock, so this moment gives 2008_09_26_08_05_03.hrf, the
        // name the tests below rely on.
        FijarReloj(QDateTime({2008, 9, 26}, {8, 5, 3}));
        logi = &Abrir<Logi>(HerramientasDeJugador{});
    }

    void Empezar(const QString& código = "demo")
    {
        Pulsar(*logi, "Opción(0)");
        Teclear(*logi, "Login", "a&b ñ");
        // The return typed after the code starts the download; no button is pressed.
        Teclear(*logi, "Password", código + '\r');
    }

    void Descargar(const QString& código = "demo")
    {
        Empezar(código);
        // The button is disabled while a download runs, so its return marks the end. If nothing
        // was started it is still enabled and the wait ends at once.
        ASSERT_TRUE(Esperar([this] { return Hijo(*logi, "Actualizar").isEnabled(); }));
    }

    /// What was asked of the game's interface, from the page's name on.
    QStringList Pedidos() const
    {
        QStringList pedidos;
        for (const auto& petición : servidor.Peticiones()) {
            // Leaves out requests that do not belong to the game's interface, such as the one for
            // the program's version.
            if (petición.destino.startsWith("/Common/chppxml.axd?file="))
                pedidos += petición.destino.section("file=", 1);
        }
        return pedidos;
    }
};

TEST_F(TeamDownload, LogsInFetchesEightPagesAndShowsTheNewSnapshot)
{
    Descargar();
    // The order is part of the check. In the login name the ampersand is escaped so as not to end
    // the parameter, and "ñ" is sent as the one byte F1, not as the two of UTF-8.
    EXPECT_THAT(Pedidos(), ElementsAre("servers",
                                       "login&actionType=login&loginname=a%26b%20%F1&readonlypassword=demo"
                                       "&ChppID=0&ChppKey=F0E1D2C3-B4A5-4968-8776-6A5B4C3D2E1F",
                                       "players", "training", "arenadetails", "economy", "club", "team",
                                       "leaguedetails", "matchlineup"));
    EXPECT_THAT(avisos, IsEmpty());
    EXPECT_TRUE(logi->Conectado());
    EXPECT_TRUE(Tabla().isVisible());
    EXPECT_EQ(TextoDe(*logi, "File1"), "2008_09_26_08_05_03.hrf");
    EXPECT_EQ(TextoDe(*logi, "basics(4)"), sustituto::kNombreDeEquipoDeDemo);
    EXPECT_EQ(TextoDe(*logi, "dTiempo"), "(hace 5 días)");
    EXPECT_EQ(TextoDeAjustes(), "\r\n[Zerlo]\r\nHrf=2008_09_26_08_05_03.hrf");
}

TEST_F(TeamDownload, AsksForWhatIsMissingBeforeSendingAnything)
{
    Pulsar(*logi, "Actualizar");
    EXPECT_EQ(logi->window()->focusWidget(), &Hijo(*logi, "Login"));
    // Now the name is filled in and the code is not, so the second message and the second field
    // are due.
    Descargar("");
    EXPECT_EQ(logi->window()->focusWidget(), &Hijo(*logi, "Password"));
    EXPECT_THAT(avisos, ElementsAre(Aviso{Texto(542), "Error"}, Aviso{Texto(543), "Error"}));
    EXPECT_THAT(Pedidos(), IsEmpty());
}

TEST_F(TeamDownload, ARefusedLoginEndsTheSessionAndAnUnknownResultGoesOn)
{
    Descargar();
    // Follows a login that worked, which shows that the refusal ends an existing session and that
    // no page is asked for after it.
    Descargar("wrong");
    EXPECT_THAT(avisos, ElementsAre(Aviso{kNoActualizados.texto + " [Login Failed]", "Error"}));
    EXPECT_FALSE(logi->Conectado());
    EXPECT_TRUE(Pedidos().last().startsWith("login"));

    // A result that is neither success nor a known refusal does not stop the pages, but it does
    // not count as being connected either.
    servidor.Sustituir("file=login", {"<HattrickData><LoginResult>1</LoginResult></HattrickData>"});
    Descargar();
    EXPECT_EQ(Pedidos().last(), "matchlineup");
    EXPECT_FALSE(logi->Conectado());
}

TEST_F(TeamDownload, TheKeyboardLeadsToTheButtonAndARefusalBackToTheCode)
{
    // The keys go to whatever has the focus, which requires an active window.
    escritorio.activateWindow();
    ASSERT_TRUE(Esperar([this] { return logi->hasFocus(); }));
    // Tab, name, tab, code, tab to the button, return. The focus is looked up again for every key
    // because the tabs move it.
    for (const char tecla : std::string_view("\ta\tx\t\r"))
        QTest::keyClick(QApplication::focusWidget(), tecla);
    ASSERT_TRUE(Esperar([this] { return !avisos.empty(); }));
    EXPECT_THAT(Pedidos().last().toStdString(), testing::HasSubstr("loginname=a&readonlypassword=x&"));
    EXPECT_TRUE(Hijo(*logi, "Password").hasFocus());
}

TEST_F(TeamDownload, AFailedDownloadStoresNothingAndKeepsThePicks)
{
    const QString ajustes = "\r\n[Zerlo]\r\nPorteroTitular=1";
    Plantar("Zerlo.ini", ajustes);
    // In this first run the login works and the players fail; in the second the server list breaks
    // off and no login may follow.
    servidor.Sustituir("file=players", {"<html>Maintenance</html>", 503});
    Descargar();
    servidor.Sustituir("file=servers", {QByteArray(2000, 'x'), 200, Avería::Corte});
    Descargar();

    EXPECT_THAT(avisos, ElementsAre(kNoActualizados, kNoActualizados));
    EXPECT_EQ(Pedidos().last(), "servers") << "no login without a server";
    EXPECT_EQ(logi->Servidor(), "");
    EXPECT_THAT(ListarHrf(), IsEmpty());
    // The settings must still hold the pick, and no key for a snapshot that was not stored.
    EXPECT_EQ(TextoDeAjustes(), ajustes);
}

TEST_F(TeamDownload, AServerThatStallsEndsInAMessage)
{
    // It is not handed to anything: its existence is enough to shorten the wait to 200 ms, so it
    // must live until the download has ended.
    const Red impaciente([] { return QString(); }, std::chrono::milliseconds(200));
    servidor.Sustituir("file=players", {"late", 200, Avería::Retenida});
    Descargar();
    EXPECT_THAT(avisos, ElementsAre(kNoActualizados));
    EXPECT_THAT(ListarHrf(), IsEmpty());
}

TEST_F(TeamDownload, AMissingPageIsToldOfButThePlayersAreKept)
{
    // An empty answer for one page. Since the players did arrive, the snapshot is written and
    // shows "?" where the page's values belong.
    servidor.Sustituir("file=economy", {});
    Descargar();
    EXPECT_THAT(avisos, ElementsAre(kNoActualizados));
    EXPECT_EQ(ListarHrf().size(), 1);
    EXPECT_EQ(TextoDe(*logi, "economy(2)"), "?");
    EXPECT_TRUE(Tabla().isVisible());
}

TEST_F(TeamDownload, ASnapshotThatCannotBeWrittenChangesNothing)
{
    // A folder with the name of the coming snapshot makes writing the file fail.
    CrearCarpeta("Hrf/2008_09_26_08_05_03.hrf");
    Descargar();
    EXPECT_THAT(avisos,
                ElementsAre(Aviso{"No se pudo guardar el archivo:\nHrf/2008_09_26_08_05_03.hrf", "Error"}));
    EXPECT_EQ(TextoDe(*logi, "basics(4)"), "");
    EXPECT_FALSE(Hijo(*logi, "Menú(7)").isVisible());
}

TEST_F(TeamDownload, TheWindowWorksMeanwhileAndASecondStartIsIgnored)
{
    // Holding one page back keeps the download running for as long as the checks in between need.
    servidor.Sustituir("file=club", {"late", 200, Avería::Retenida});
    Empezar();
    ASSERT_TRUE(Esperar([this] { return Pedidos().contains("club"); }));
    EXPECT_FALSE(Hijo(*logi, "Actualizar").isEnabled());
    // A return in this field would start a download too. The single request for the servers,
    // counted at the end, proves that it did not.
    Teclear(*logi, "Proxy", "\r");
    Pulsar(*logi, "Opción(5)");
    EXPECT_TRUE(Hijo(*logi, "Menú(5)").isVisible());
    EXPECT_EQ(FondoDe(*logi, "Opción(5)"), color::kNegro);
    EXPECT_EQ(FondoDe(*logi, "Opción(0)"), color::kGris);

    servidor.Soltar();
    ASSERT_TRUE(Esperar([this] { return Hijo(*logi, "Menú(7)").isVisible(); }));
    EXPECT_TRUE(Tabla().isVisible());
    EXPECT_EQ(Pedidos().count("servers"), 1);
}

using VersionNotice = PruebaDeMiEquipo;

TEST_F(VersionNotice, OnlyAnotherDateAnnouncesANewVersion)
{
    // An answer counts when it starts with a complete, existing date other than the known
    // 26/09/08. Text after the date is ignored, "26/09/0" is too short and 31 February does not
    // exist.
    const std::pair<QByteArray, bool> casos[] = {
        {"26/09/08 notes", false}, {"<html>404", false}, {"26/09/0", false},
        {"31/02/09", false},       {"", false},          {"01/10/08\r\n", true}};
    for (const auto& [texto, nueva] : casos) {
        servidor.Sustituir("/Descargas/Zerlo.txt", {texto});
        EXPECT_EQ(QCoro::waitFor(HayVersiónNueva()), nueva) << texto.toStdString();
    }

    // Relies on the last case above: its answer is still in place and announces a new version to
    // the window.
    Cargar();
    ASSERT_TRUE(Esperar([this] { return Hijo(*logi, "P289").isVisible(); }));
    // A change of language must rewrite the notice without asking the server again.
    const size_t peticiones = servidor.Peticiones().size();
    IdiomaActual = Idioma::English;
    Reactivar(*logi);
    EXPECT_THAT(Recortes(*logi), IsEmpty());
    EXPECT_EQ(TextoDe(*logi, "P289"), "Nueva versión disponible");
    EXPECT_EQ(servidor.Peticiones().size(), peticiones);
}
