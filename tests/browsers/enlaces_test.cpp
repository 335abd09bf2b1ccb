#include "tests/browsers/exploradores.h"

namespace {

using enum Consulta;
using testing::IsEmpty;

class BrowserLinks : public PruebaDeExploradores {
protected:
    /// Clicks in the browser that is in front, and gives the one that is there afterwards.
    Explorador& Seguir(const QString& enlace)
    {
        Pulsar(*escritorio.AlFrente(), enlace);
        auto& destino = static_cast<Explorador&>(*escritorio.AlFrente());
        EsperarA(destino);
        return destino;
    }
};

TEST_F(BrowserLinks, LeadFromATeamRoundItsSeriesAndDownloadEachPageOnce)
{
    Conectar();
    const Explorador& equipos = Buscar(Equipo, "915320");
    Pedidas();
    for (const int descargas : {3, 0}) {
        const Explorador& ligas = Seguir("IrLigas");
        EXPECT_EQ(TextoDe(ligas, "dLeagueLevelUnitName"), "VIII.40");
        EXPECT_FALSE(equipos.Abierta());

        const Explorador& calendario = Seguir("IrCalendario");
        const QString visitante = TextoDe(calendario, "dAwayTeamName(2)");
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
    Plantar("Equipos/1.xml", Xml("TeamName", "482111"));
    for (const QString id : {"11058", "5525"})
        Plantar("Calendarios/" + id + ".xml", XmlDeSerie(id, "V.12", Xml("Season", id)));
    Teclear(Ver(Consulta::Calendario), "Lista", "11058");
    Teclear(Ver(Clasificación), "Lista", "5525");
    EXPECT_EQ(TextoDe(Seguir("IrCalendario"), "dSeason"), "5525");

    Conectar();
    Seguir("IrLigas");
    EXPECT_EQ(TextoDe(Seguir("dTeamName(0)"), "dEquipo"), "Deportivo Sobremesa");
}

TEST_F(BrowserLinks, OfASeriesOutliveAnEmptyingButThoseOfATeamDoNot)
{
    Conectar();
    const Explorador& equipos = Buscar(Equipo, "482111");
    Teclear(equipos, "Lista", "1");
    EXPECT_EQ(&Seguir("IrLigas"), &equipos);

    const Explorador& ligas = Buscar(Clasificación, "3406");
    Teclear(ligas, "Lista", "1");
    EXPECT_EQ(&Seguir("dTeamName(0)"), &ligas);
    EXPECT_EQ(TextoDe(Seguir("IrCalendario"), "dLeagueLevelUnitName"), "II.3");
}

TEST_F(BrowserLinks, WithoutLoginShowTheirTargetOnceTheLoginHasEnded)
{
    Plantar("Equipos/12.xml", Xml("TeamName", "Doce") + Xml("LeagueLevelUnitID", "3406"));
    Teclear(Ver(Equipo), "Lista", "12");
    Seguir("IrLigas");
    const Explorador& ligas = El(Clasificación);
    EXPECT_EQ(inicios, 1);
    EXPECT_FALSE(ligas.Abierta());

    ASSERT_TRUE(Esperar([&] { return ligas.Abierta(); }));
    EXPECT_EQ(TextoDe(ligas, "Lista"), "3406");
    EXPECT_EQ(TextoDe(ligas, "Buscar"), "Buscar");
}

} // namespace
