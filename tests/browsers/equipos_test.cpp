#include "platform/codigos.h"
#include "platform/reloj.h"
#include "tests/browsers/exploradores.h"

#include <QBuffer>

namespace {

using testing::IsEmpty;

const QString kRival = QString::number(sustituto::kEquipoRival);
const QString kLogoDelRival = "Equipos/" + kRival + ".jpg";

class TeamBrowser : public PruebaDeExploradores {
protected:
    // A label without a picture gives a null pixmap of size 0 by 0, so isEmpty() on the result
    // means that no logo is on show.
    QSize Logotipo() { return Hijo<QLabel>(El(Consulta::Equipo), "Logotipo").pixmap().size(); }

    void Comprobar(const std::map<QString, QString>& textos)
    {
        for (const auto& [control, texto] : textos)
            EXPECT_EQ(TextoDe(El(Consulta::Equipo), control), texto) << control;
    }
};

TEST_F(TeamBrowser, ShowsEveryFieldAndKeepsNothingOfThePreviousTeam)
{
    // The first team was fetched on the 26th at 18:30, which is 1 day and 14.5 hours before this
    // moment. The expected "(hace 2 días)" therefore rules out counting completed periods of 24
    // hours.
    FijarReloj(QDateTime({2008, 9, 28}, {9, 0}));
    // The body mixes \n and \r\n, and both must come out as \n. Those escapes need an ordinary
    // literal, since a raw string would keep the backslashes.
    Plantar("Equipos/1.xml", DeAnsi(R"(<FetchedDate>2008-09-26 18:30:05</FetchedDate>
        <LanguageName>Català</LanguageName><HasSupporter>True</HasSupporter><Loginname>míster</Loginname>
        <Name>Julián</Name><ICQ>123</ICQ><SignupDate>2005-01-02 10:00:00</SignupDate>
        <ActivationDate>2005-01-05 10:00:00</ActivationDate><LastLoginDate>2008-09-25 23:59:00</LastLoginDate>
        <TeamName>Peña Łódź</TeamName><ArenaName>Caf&#233; Ñu</ArenaName><LeagueName>España</LeagueName>
        <RegionName>León</RegionName><LeagueLevelUnitName>Divisió</LeagueLevelUnitName>
        <StillInCup>TRUE</StillInCup><NumberOfVictories Available="True">3</NumberOfVictories>
        <NumberOfUndefeated Available="True">5</NumberOfUndefeated><FanclubName>Afición</FanclubName>
        <NumberOfGuestbookItems>9</NumberOfGuestbookItems><SendDate>2008-09-24 12:00:00</SendDate>
        <Subject>Sí</Subject><Body>Uno)"
                                    "\nDos\r\nTres</Body>"));
    // Each odd value has its own outcome: HIDDEN and the empty division become words of the
    // program, while an unavailable count, an available but empty one and a missing region become
    // "¿?". An unreadable date or cup value leaves its label blank.
    Plantar("Equipos/2.xml", R"(<TeamName>Dos</TeamName><Name>HIDDEN</Name><StillInCup>maybe</StillInCup>
        <LeagueLevelUnitName></LeagueLevelUnitName><NumberOfVictories Available="False">3</NumberOfVictories>
        <NumberOfUndefeated Available="True"></NumberOfUndefeated><SignupDate>ayer</SignupDate>)");
    Plantar("Equipos/3.xml", Xml("TeamName", "Tres") + Xml("StillInCup", ""));
    Explorador& equipos = Ver(Consulta::Equipo);
    // The game's names may be cut short in a narrow cell; the program's own words never are.
    const auto enteros = [&] {
        QStringList controles;
        // The first three labels can hold text from the XML or words of the program. "Julián" is
        // left out of the list for team 1, but "(Oculto)" in the same label is in it for team 2.
        for (const char* control : {"dDivisión", "dDueño", "dSigueenlaCopa", "dHasSupporter"})
            if (!Hijo<Etiqueta>(equipos, control).EstáElidida())
                controles += control;
        return controles.join(' ');
    };

    ElegirEntrada(equipos, "Lista", 0);
    Comprobar({{"Lista", "Peña Łódź"},
               {"dEquipo", "Peña Łódź"},
               {"dPaís", "España"},
               {"dRegión", "León"},
               {"dEstadio", "Café Ñu"},
               {"dIdioma", "Català"},
               {"dDivisión", "Divisió"},
               {"dClubdefans", "Afición"},
               {"dDueño", "Julián"},
               {"dNombredeusuario", "míster"},
               {"dJugandodesde", "05/01/05"},
               {"dSendDate", "2008-09-24 12:00:00"},
               {"dSubject", "Sí"},
               {"dBody", "Uno\nDos\nTres"},
               {"dFirmas", "9"},
               {"dSigueenlaCopa", "Si"},
               {"dInvicto", "5"},
               {"dVictorias", "3"},
               {"dHasSupporter", "Si"},
               {"dICQ", "123"},
               {"dSignupDate", "02/01/05"},
               {"dLastLoginDate", "25/09/08"},
               {"dFetchedDate", "26/09/08 18:30"},
               {"dTiempo", "(hace 2 días)"}});
    EXPECT_EQ(enteros(), "dSigueenlaCopa dHasSupporter");

    // Team 1 filled these labels a moment ago, so a label that is not rewritten would still show
    // its value here.
    ElegirEntrada(equipos, "Lista", 1);
    Comprobar({{"dDueño", "(Oculto)"},
               {"dDivisión", "(Jugando un partido de promoción)"},
               {"dRegión", "¿?"},
               {"dSigueenlaCopa", ""},
               {"dInvicto", "¿?"},
               {"dVictorias", "¿?"},
               {"dHasSupporter", "No"},
               {"dClubdefans", ""},
               {"dFirmas", ""},
               {"dSendDate", ""},
               {"dSubject", ""},
               {"dBody", ""},
               {"dSignupDate", ""},
               {"dFetchedDate", ""},
               {"dTiempo", ""}});
    EXPECT_EQ(enteros(), "dDivisión dDueño dHasSupporter");

    ElegirEntrada(equipos, "Lista", 2);
    // The language changes with the team already on show; Reactivar then has to redo the captions
    // as well as the values.
    IdiomaActual = Idioma::English;
    Reactivar(equipos);
    Comprobar(
        {{"dSigueenlaCopa", "(Playing a match)"}, {"P2", "Team Number (teamID):"}, {"Buscar", "Update"}});
    EXPECT_EQ(enteros(), "dSigueenlaCopa dHasSupporter");
}

TEST_F(TeamBrowser, DownloadsTheLogoWithASearchOnlyAndKeepsItWhenTheNextIsNoPicture)
{
    Conectar();
    Explorador& equipos = Buscar(Consulta::Equipo, kRival);
    EXPECT_EQ(Logotipo(), QSize(120, 120));
    const auto guardado = LeerBytes(kLogoDelRival);

    Buscar(Consulta::Equipo, "482111");
    EXPECT_TRUE(Logotipo().isEmpty());
    ElegirEntrada(equipos, "Lista", 0);
    EXPECT_EQ(Logotipo(), QSize(120, 120));
    // Two requests for the rival, team and logo, and one for the second team. Choosing the rival
    // again from the list took its logo from disk and added none.
    EXPECT_EQ(Pedidas().size(), 3);

    // The answer is held back until Soltar, which keeps the download under way long enough to see
    // its caption on the button.
    servidor.Sustituir("/Logos/",
                       {.cuerpo = "Not found", .estado = 404, .avería = sustituto::Avería::Retenida});
    Pulsar(equipos, "Buscar");
    ASSERT_TRUE(Esperar([&] { return TextoDe(equipos, "Buscar") == "Bajando logo"; }));
    // This must come before EsperarA, which waits for the button that the held answer keeps busy.
    servidor.Soltar();
    EsperarA(equipos);
    EXPECT_EQ(LeerBytes(kLogoDelRival), guardado);
    EXPECT_EQ(Logotipo(), QSize(120, 120));
    EXPECT_THAT(avisos, IsEmpty());
}

TEST_F(TeamBrowser, QuietlyDeletesALogoThatItWillNotShow)
{
    // A valid PNG of few bytes but 20,000 pixels wide, so it is its dimensions that count against
    // it. QImage leaves its memory unset, hence the fill.
    QImage tira(20'000, 1, QImage::Format_Mono);
    tira.fill(0);
    QBuffer enorme;
    ASSERT_TRUE(tira.save(&enorme, "png"));
    Plantar("Equipos/" + kRival + ".xml", Xml("TeamName", "Rival") + Xml("LogoURL", "http://logos.example"));
    Explorador& equipos = Ver(Consulta::Equipo);
    Teclear(equipos, "Lista", kRival);

    // A picture that is too wide, a 1 by 1 picture in another format, and an empty file. The file
    // is planted anew on each pass because the pass before has deleted it.
    for (const QByteArray& bytes : {enorme.data(), QByteArray("P1 1 1 0\n"), QByteArray()}) {
        Plantar(kLogoDelRival, DeAnsi(bytes));
        Reactivar(equipos);
        EXPECT_TRUE(Logotipo().isEmpty());
        EXPECT_FALSE(ExisteArchivo(kLogoDelRival));
    }
    EXPECT_THAT(avisos, IsEmpty());
}

} // namespace
