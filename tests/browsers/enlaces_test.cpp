/*
 * Follows the links that lead between the team, standings and fixtures windows, and checks which
 * window ends up in front, what it shows and what was downloaded for it. `Seguir` clicks in the
 * front window and returns the one in front afterwards, so calls can be chained like a user's
 * clicks. A link that leads nowhere is recognised by getting the same window back. Links go by ids
 * from the files, use the cache where they can and need `Conectar` where they cannot.
 */
#include "tests/browsers/exploradores.h"

namespace {

using enum Consulta;
using testing::ElementsAre;
using testing::IsEmpty;

class BrowserLinks : public PruebaDeExploradores {
protected:
    /// Clicks in the browser that is in front, and gives the one that is there afterwards.
    Explorador& Seguir(const QString& enlace)
    {
        Pulsar(*escritorio.AlFrente(), enlace);
        // The front window is asked for again because the click may have changed it. The cast
        // relies on a browser being there, so this suits only links that end on one.
        auto& destino = static_cast<Explorador&>(*escritorio.AlFrente());
        EsperarA(destino);
        return destino;
    }
};

TEST_F(BrowserLinks, LeadFromATeamRoundItsSeriesAndDownloadEachPageOnce)
{
    Conectar();
    const Explorador& equipos = Buscar(Equipo, "915320");
    // Drops the requests of the search above, so that the first round counts its own alone.
    Pedidas();
    // The first round fetches three pages: the series, its fixtures and the visiting team. That
    // team plays in the same series, so the second round visits the same pages and finds them all
    // cached.
    for (const int descargas : {3, 0}) {
        const Explorador& ligas = Seguir("IrLigas");
        EXPECT_EQ(TextoDe(ligas, "dLeagueLevelUnitName"), "VIII.40");
        EXPECT_FALSE(equipos.Abierta());

        const Explorador& calendario = Seguir("IrCalendario");
        const QString visitante = TextoDe(calendario, "dAwayTeamName(2)");
        // This name leads nowhere, so the fixtures stay in front.
        EXPECT_EQ(&Seguir("dHomeTeamName(4)"), &calendario);
        EXPECT_EQ(TextoDe(Seguir("dAwayTeamName(2)"), "dEquipo"), visitante);
        EXPECT_EQ(Pedidas().size(), descargas);
    }
    const QString colista = TextoDe(Seguir("IrLigas"), "dTeamName(7)");
    EXPECT_EQ(TextoDe(Seguir("dTeamName(7)"), "dEquipo"), colista);
    EXPECT_THAT(avisos, IsEmpty());
}

TEST_F(BrowserLinks, GoByIdAndNeverByName)
{
    Plantar("Clasificaciones/5525.xml", XmlDeSerie("5525", "V.12", Xml("Team", Xml("TeamID", "482111"))));
    // A decoy: this team is called "482111", which is the id that the link in the standings
    // carries. A lookup by name would end here.
    Plantar("Equipos/1.xml", Xml("TeamName", "482111"));
    for (const QString id : {"11058", "5525"})
        Plantar("Calendarios/" + id + ".xml", XmlDeSerie(id, "V.12", Xml("Season", id)));
    // The fixtures window is left on the other "V.12", so it shows 5525 only if the link goes by
    // id.
    Teclear(Ver(Consulta::Calendario), "Lista", "11058");
    Teclear(Ver(Clasificación), "Lista", "5525");
    EXPECT_EQ(TextoDe(Seguir("IrCalendario"), "dSeason"), "5525");

    // Team 482111 is not cached, so following its link needs a login.
    Conectar();
    Seguir("IrLigas");
    EXPECT_EQ(TextoDe(Seguir("dTeamName(0)"), "dEquipo"), "Deportivo Sobremesa");
}

TEST_F(BrowserLinks, OfASeriesOutliveAnEmptyingButThoseOfATeamDoNot)
{
    Conectar();
    const Explorador& equipos = Buscar(Equipo, "482111");
    // No entry matches "1", which empties the window, and the link to the team's series goes with
    // it.
    Teclear(equipos, "Lista", "1");
    EXPECT_EQ(&Seguir("IrLigas"), &equipos);

    const Explorador& ligas = Buscar(Clasificación, "3406");
    Teclear(ligas, "Lista", "1");
    EXPECT_EQ(&Seguir("dTeamName(0)"), &ligas);
    // The team links have gone, but the series is still known, so its fixtures can be reached.
    EXPECT_EQ(TextoDe(Seguir("IrCalendario"), "dLeagueLevelUnitName"), "II.3");
}

TEST_F(BrowserLinks, TakenDuringASearchEndOnTheirTeamWhetherItIsCachedOrNot)
{
    const auto equipo = [](const QString& id, const QString& nombre) {
        return Xml("Team", Xml("TeamID", id) + Xml("TeamName", nombre));
    };
    Plantar("Clasificaciones/3406.xml",
            XmlDeSerie("3406", "II.3", equipo("482111", "Sobremesa") + equipo("12", "Doce")));
    Plantar("Equipos/12.xml", Xml("TeamName", "Doce"));
    Conectar();
    Teclear(El(Clasificación), "Lista", "3406");
    Explorador& equipos = Ver(Equipo);
    servidor.Sustituir("teamId=400", {.cuerpo = Xml("TeamName", "Cuatrocientos").toUtf8()});
    // The first search of each is held until the link has been followed. Once overtaken, it fails without
    // a word, a search asked after it is kept but not shown, and the very team linked to is shown afresh.
    const struct {
        QString buscado, luego, enlace, alInstante, alFinal;
        sustituto::Respuesta respuesta;
    } casos[] = {
        {"100", "", "dTeamName(0)", "", "Deportivo Sobremesa", {.cuerpo = Xml("TeamName", "Cien").toUtf8()}},
        {"300", "400", "dTeamName(1)", "Doce", "Doce", {.cuerpo = "Not found", .estado = 404}},
        {"12", "", "dTeamName(1)", "Doce", "Doce II", {.cuerpo = Xml("TeamName", "Doce II").toUtf8()}}};
    // Copies each case, because the answer is changed to a held one below.
    for (auto [buscado, luego, enlace, alInstante, alFinal, respuesta] : casos) {
        respuesta.avería = sustituto::Avería::Retenida;
        servidor.Sustituir("teamId=" + buscado, respuesta);
        // The server's list grows from case to case, so arrival is judged against the count before
        // this search.
        const size_t antes = servidor.Peticiones().size();
        Teclear(equipos, "Lista", buscado + '\r');
        ASSERT_TRUE(Esperar([&] { return servidor.Peticiones().size() > antes; }));
        if (!luego.isEmpty())
            Teclear(equipos, "Lista", luego + '\r');

        Pulsar(Ver(Clasificación), enlace);
        EXPECT_EQ(escritorio.AlFrente(), &equipos) << buscado;
        // 482111 is not cached and shows nothing yet, while 12 comes from its file at once. In the
        // last case that is the old "Doce", until the held answer brings "Doce II".
        EXPECT_EQ(TextoDe(equipos, "dEquipo"), alInstante) << buscado;
        servidor.Soltar();
        EsperarA(equipos);
        EXPECT_EQ(TextoDe(equipos, "Lista"), alFinal) << buscado;
        EXPECT_EQ(TextoDe(equipos, "dEquipo"), alFinal) << buscado;
    }
    // 400 was asked for and overtaken, yet it is kept; 300 got a 404 and leaves no file.
    EXPECT_THAT(ListarArchivos("Equipos", ".xml"), ElementsAre("100.xml", "12.xml", "400.xml", "482111.xml"));
    EXPECT_THAT(avisos, IsEmpty());
}

TEST_F(BrowserLinks, WithoutLoginShowTheirTargetOnceTheLoginHasEnded)
{
    // The series id in the team's file is the target of its link; 3406 itself is not cached.
    Plantar("Equipos/12.xml", Xml("TeamName", "Doce") + Xml("LeagueLevelUnitID", "3406"));
    Teclear(Ver(Equipo), "Lista", "12");
    Seguir("IrLigas");
    const Explorador& ligas = El(Clasificación);
    EXPECT_EQ(inicios, 1);
    EXPECT_FALSE(ligas.Abierta());

    // Unlike a typed search, the link is remembered over the login: the window opens by itself on
    // 3406. It still offers "Buscar", as the series has not been downloaded.
    ASSERT_TRUE(Esperar([&] { return ligas.Abierta(); }));
    EXPECT_EQ(TextoDe(ligas, "Lista"), "3406");
    EXPECT_EQ(TextoDe(ligas, "Buscar"), "Buscar");
}

} // namespace
