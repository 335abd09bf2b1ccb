#include "standin/liga.h"
#include "standin/momento.h"
#include "standin/siembra.h"
#include "tests/app/programa.h"
#include "tests/soporte/ejemplos.h"

#include <QScrollBar>

namespace {

/// Every window, page and bar, filled with demo data, in one language on one screen.
class NothingClipped : public PruebaDelPrograma, public testing::WithParamInterface<std::tuple<int, QSize>> {
protected:
    void Revisar(const QString& vista)
    {
        EXPECT_THAT(Recortes(Ventanas()), testing::IsEmpty()) << vista;
        // While a bar is shown it lies over the strip, whose entries cannot be clicked until it closes.
        EXPECT_THAT(Tapados(Ventanas(), {"MUtilidades", "MTutoriales", "MHattrick"}), testing::IsEmpty())
            << vista;
        EXPECT_FALSE(Ventanas().Hijas().horizontalScrollBar()->isVisible()) << vista;
        EXPECT_FALSE(Ventanas().Hijas().verticalScrollBar()->isVisible()) << vista;
        const auto& [idioma, pantalla] = GetParam();
        Retratar(Ventanas(), QString("%1-%2-%3").arg(pantalla.width()).arg(idioma).arg(vista));
    }

    void PulsarYRevisar(const QString& control)
    {
        Pulsar(Ventanas(), control);
        Revisar(control);
    }

    static void EsperarElPrecio(const QWidget& raíz)
    {
        EXPECT_TRUE(Esperar([&] { return !TextoDe(raíz, "Precio").isEmpty(); }));
    }

    void RevisarMiEquipo()
    {
        Descargar();
        for (const int página : {0, 1, 2, 3, 5, 6, 7})
            PulsarYRevisar(Elemento("Opción", página));

        using enum Celda;
        const std::pair<int, Celda> elegidos[] = {
            {0, ComoPortero}, {1, ComoPortero},  {2, ComoCentral},    {3, ComoLateral},
            {4, ComoCentral}, {5, ComoCentral},  {8, ComoMedio},      {9, ComoMedio},
            {10, ComoMedio},  {14, ComoExtremo}, {16, ComoDelantero}, {13, ComoDelantero},
            {6, ComoLateral}, {2, Experiencia},  {9, BalónParado},    {9, Nombre}};
        for (const auto& [fila, celda] : elegidos)
            PulsarCelda(fila, celda);
        PulsarYRevisar("Cuadro(1)");
        PulsarYRevisar("Cuadro(2)");
        Pulsar(Ventanas(), "Cuadro(3)");
        EsperarElPrecio(Hijo(Ventanas(), "VerPrecios"));
        Revisar("VerPrecios");
        PulsarYRevisar("Alineación");
        PulsarYRevisar("Alineación");
    }

    void RevisarExploradores()
    {
        Buscar("MEquipos", QString::number(sustituto::kEquipoRival));
        Revisar("Equipos");
        for (const QString entrada : {"MLigas", "MCalendario"}) {
            Buscar(entrada, QString::number(sustituto::kSerieDeDemo));
            Revisar(entrada);
        }
        RevisarSemanasDeUnEquipo();
    }

    /// Some weeks word a team's state: the week of the promotion matches after the season, and the week
    /// of a cup match played as the answer is taken.
    void RevisarSemanasDeUnEquipo()
    {
        using namespace sustituto;
        const Serie& serie = *BuscarSerie(kSerieDeDemo);
        const int promoción = PróximaSemana(servidor.Semana(), kSemanaDePromoción);
        const int copa = PróximaSemana(promoción, RondasDeCopa(serie.nivel) - 1);
        const struct {
            int semana, equipo;
            const char* control;
            int ranura;
        } estados[] = {{promoción, Clasificación(serie, promoción).front().equipo->id, "dDivisión", 34},
                       {copa, kEquipoRival, "dSigueenlaCopa", 38}};
        for (const auto& [semana, equipo, control, ranura] : estados) {
            servidor.IrA(semana);
            Buscar("MEquipos", QString::number(equipo));
            EXPECT_EQ(TextoDe(Ventanas(), control), '(' + Texto(ranura) + ')');
            Revisar(QString("Equipos-") + control);
        }
    }

    void RevisarUtilidades()
    {
        const struct {
            const char* entrada;
            QStringList pulsar{};
            std::vector<std::pair<QString, QString>> teclear{};
        } utilidades[] = {{"MEstadio", {"Actual"}, {{"MiCambio(0)", "27"}}},
                          {"MEquivalencias"},
                          {"MPorteros", {}, {{"Valor", "1234500"}}},
                          {"MContraataque", {"Jugador(0)", "Jugador(1)", "Jugador(2)"}},
                          {"MPremios"},
                          {"MPosesión"},
                          {"MTaquillaje",
                           {},
                           {{"Localidad(1)", "14000"}, {"Localidad(2)", "5400"}, {"Localidad(4)", "500"}}},
                          {"MTransferencias"},
                          {"MValores", {"Valores(0)"}},
                          {"MPrecios", {"Evaluar"}},
                          {"MValos", {}, {{"Valor", "1234500"}}},
                          {"MEntreno", {"SubirBSemanas"}},
                          {"MConsejos"},
                          {"MCalendario2008"}};
        for (const auto& [entrada, pulsar, teclear] : utilidades) {
            const QWidget& utilidad = AbrirUtilidad(entrada);
            for (const QString& control : pulsar)
                Pulsar(utilidad, control);
            for (const auto& [control, texto] : teclear)
                Teclear(utilidad, control, texto);
            if (pulsar.contains("Evaluar"))
                EsperarElPrecio(utilidad);
            Revisar(entrada);
        }
    }
};

TEST_P(NothingClipped, InAnyWindowPageOrBar)
{
    const auto& [idioma, pantalla] = GetParam();
    sustituto::SembrarTemporada();
    GuardarAjuste(kClaveHrf, ListarHrf().last());

    // The sample pages are in Español, so they are captured before the language is chosen.
    Principal& principal = ArrancarEn(Idioma::Español, pantalla);
    Capturar("MTransferencias", Ejemplo("transferencias.txt"));
    Capturar("MValores", Ejemplo("jugador.txt"));
    Capturar("MPrecios", Ejemplo("jugador.txt"));
    PulsarYRevisar("MIdiomas");
    Pulsar(principal, Elemento("Botón_Idioma", idioma));

    RevisarMiEquipo();
    RevisarExploradores();
    RevisarUtilidades();
    Pulsar(principal, "Image1");
    ASSERT_TRUE(Esperar([&] { return !TextoDe(principal, "P871").isEmpty(); }));
    Revisar("Inicial");
    for (const QString control : {"P629", "CerrarMUtilidades", "P643", "Ortalia(35)", "P644", "Hattrick(8)"})
        PulsarYRevisar(control);
}

INSTANTIATE_TEST_SUITE_P(, NothingClipped,
                         testing::Combine(testing::Range(1, kIdiomas + 1),
                                          testing::Values(QSize(1024, 768), QSize(1366, 768),
                                                          QSize(1920, 1080))),
                         [](const auto& caso) {
                             return "Language" + std::to_string(std::get<0>(caso.param)) + "At" +
                                    std::to_string(std::get<1>(caso.param).width());
                         });

} // namespace
