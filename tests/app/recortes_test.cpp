#include "myteam/ui/vistadejugadores.h"
#include "platform/archivos.h"
#include "standin/liga.h"
#include "standin/momento.h"
#include "standin/siembra.h"
#include "tests/app/largos.h"
#include "tests/app/programa.h"
#include "tests/soporte/ejemplos.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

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
        RevisarLoMásLargo();
    }

    /// Every page again, on a snapshot of the widest words and figures that the window can show.
    void RevisarLoMásLargo()
    {
        constexpr int kElegido = 7;
        auto& lista = Hijo<QComboBox>(Ventanas(), "File1");
        const QString antes = lista.currentText();
        const QString largo = "2000_01_01_00_00_00.hrf";
        const largos::Letras letras{Hijo(Ventanas(), "Col31").fontMetrics(),
                                    Hijo(Ventanas(), "Col40").fontMetrics(),
                                    Hijo(Ventanas(), "team(2)").fontMetrics()};
        ASSERT_TRUE(GuardarArchivo(largos::Alargar(LeerArchivo(kCarpetaHrf + '/' + antes), kElegido, letras),
                                   kCarpetaHrf + '/' + largo));
        // The list is read again after a download.
        Descargar();
        ASSERT_EQ(lista.itemText(0), largo);
        ElegirEntrada(Ventanas(), "File1", 0);
        for (const int página : {0, 1, 2, 3, 5, 6, 7}) {
            Pulsar(Ventanas(), Elemento("Opción", página));
            Revisar("Largo-" + Elemento("Opción", página));
        }
        EXPECT_THAT(CeldasApretadas(Celda::MejorPosición), testing::IsEmpty());

        PulsarCelda(kElegido, Celda::Nombre);
        EXPECT_FALSE(TextoDe(Ventanas(), "Col40").isEmpty());
        Revisar("Largo-Ficha");

        // A winger fewer and a third forward leave a free place for each of the three kinds of extra. The
        // substitute wing back leaves, so that the winger can turn substitute and then leave too; two
        // clicks in a row on him would be a double click.
        using enum Celda;
        for (const auto& [fila, celda] :
             {std::pair(6, ComoLateral), {14, ComoExtremo}, {15, ComoDelantero}, {14, ComoExtremo}})
            PulsarCelda(fila, celda);
        Pulsar(Ventanas(), "Alineación");
        for (const int nota : {5, 6, 9})
            EXPECT_FALSE(TextoDe(Ventanas(), Elemento("PJugador", nota)).isEmpty()) << nota;
        Revisar("Largo-Alineación");
        Pulsar(Ventanas(), "Alineación");
        ElegirEntrada(Ventanas(), "File1", static_cast<int>(lista.findText(antes)));
    }

    /// The texts of the player table, in that column, that would have to be pressed together to fit.
    QStringList CeldasApretadas(Celda celda)
    {
        const auto& tabla = Hijo<QTableView>(Ventanas(), "Tabla");
        const int columna = static_cast<int>(celda) - 1;
        const QFontMetrics medida(VistaDeJugadores::LetraDeTabla(7.2));
        QStringList apretadas;
        for (int fila = 0; fila < tabla.model()->rowCount(); ++fila) {
            const QModelIndex índice = tabla.model()->index(fila, columna);
            const bool centrada = índice.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter;
            const int ancho = tabla.columnWidth(columna) - 1 - (centrada ? 0 : 2 * Medida(30));
            if (const QString texto = índice.data().toString(); medida.horizontalAdvance(texto) > ancho)
                apretadas +=
                    QString("%1 (%2 > %3)").arg(texto).arg(medida.horizontalAdvance(texto)).arg(ancho);
        }
        return apretadas;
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
