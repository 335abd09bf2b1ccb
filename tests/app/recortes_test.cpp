#include "platform/archivos.h"
#include "platform/regional.h"
#include "shared/edades.h"
#include "shared/moneda.h"
#include "shared/niveles.h"
#include "shared/numeros.h"
#include "shared/textos.h"
#include "standin/liga.h"
#include "standin/momento.h"
#include "standin/siembra.h"
#include "tests/app/largos.h"
#include "tests/app/programa.h"
#include "tests/soporte/ejemplos.h"
#include "tools/calculators/calificacion.h"
#include "tools/calculators/contraataque.h"
#include "tools/calculators/entreno.h"
#include "tools/calculators/porteros.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <numeric>
#include <optional>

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
        RevisarCalificacionesMásAnchas();
        RevisarCifrasMáximas();
        RevisarEntrenoCompleto();
        RevisarPosicionesSobrepasadas();
        RevisarEstadosDelPrecio();
        RevisarMeses();
        RevisarContadorMáximo();
    }

    /// Moves a slider from the keyboard: Home, then one step up at a time.
    static void Deslizar(const QWidget& raíz, const QString& nombre, int valor)
    {
        auto& barra = Hijo<QAbstractSlider>(raíz, nombre);
        QTest::keyClick(&barra, Qt::Key_Home);
        while (barra.value() < valor)
            QTest::keyClick(&barra, Qt::Key_Up);
    }

    /// Clicks the arrows of a counter until it shows that value.
    static void Contar(const QWidget& raíz, const QString& nombre, int valor)
    {
        const auto& flechas = Hijo<QAbstractSlider>(raíz, nombre);
        while (flechas.value() != valor) {
            const int antes = flechas.value();
            Pulsar(raíz, (antes < valor ? "Subir" : "Bajar") + nombre);
            ASSERT_NE(flechas.value(), antes) << nombre;
        }
    }

    /// A rating band shows a level word and a percent; which word and percent are widest depends on the
    /// language, so both calculators are set to the widest that their inputs reach.
    void RevisarCalificacionesMásAnchas()
    {
        const auto contraataque = [](const std::vector<NivelesDeDefensor>& defensa) {
            return TextoDeCalificación(CalificarContraataque(defensa));
        };
        const QWidget& defensores = AbrirUtilidad("MContraataque");
        const auto elegida = largos::ElMásAncho(largos::DefensasDeCadaSuma(), contraataque,
                                                Hijo(defensores, "Calificación").fontMetrics());
        for (int fila = 0; fila < 5; ++fila) {
            const bool juega = fila < static_cast<int>(elegida.size());
            if (juega) {
                const NivelesDeDefensor& niveles = elegida[fila];
                ElegirEntrada(defensores, Elemento("Forma", fila), kMejorForma - niveles.forma);
                ElegirEntrada(defensores, Elemento("Pases", fila), kNivelMáximo - niveles.pases);
                ElegirEntrada(defensores, Elemento("Defensa", fila), kNivelMáximo - niveles.defensa);
            }
            const QString jugador = Elemento("Jugador", fila);
            if (Hijo<QCheckBox>(defensores, jugador).isChecked() != juega)
                Pulsar(defensores, jugador);
        }
        EXPECT_EQ(TextoDe(defensores, "Calificación"), contraataque(elegida));
        Revisar("MContraataque-Calificación");

        const auto portero = [](qint64 valor) {
            return TextoDeCalificación(
                CalificarPortero(static_cast<double>(valor), kMejorForma, Subnivel::Alto));
        };
        const QWidget& porteros = AbrirUtilidad("MPorteros");
        const qint64 valor = largos::ElMásAncho(largos::ValoresDePortero(), portero,
                                                Hijo(porteros, "Calificación").fontMetrics());
        ElegirEntrada(porteros, "Forma", 0);
        ElegirEntrada(porteros, "Nivel", static_cast<int>(Subnivel::Alto));
        Teclear(porteros, "Valor", QString::number(valor));
        EXPECT_EQ(TextoDe(porteros, "Calificación"), portero(valor));
        Revisar("MPorteros-Calificación");
    }

    /// Each box full of nines gives the largest figures that a calculator shows.
    void RevisarCifrasMáximas()
    {
        const QString nueves(6, '9');
        const QWidget& valos = AbrirUtilidad("MValos");
        Teclear(valos, "Valor", QString(8, '9'));
        ElegirEntrada(valos, "Forma", kMejorForma - 1);
        Revisar("MValos-Máximo");

        const QWidget& taquillaje = AbrirUtilidad("MTaquillaje");
        for (int clase = 1; clase <= 4; ++clase)
            Teclear(taquillaje, Elemento("Localidad", clase), nueves);
        Revisar("MTaquillaje-Máximo");
        for (int clase = 2; clase <= 4; ++clase)
            Teclear(taquillaje, Elemento("Localidad", clase), "");
        EXPECT_EQ(TextoDe(taquillaje, "Porcentaje(1)"), "100%");
        Revisar("MTaquillaje-Entero");

        // Champions of the top league who also win the cup and have the top scorer earn the most.
        const QWidget& premios = AbrirUtilidad("MPremios");
        for (const QString lista : {"Liga", "PuestoLiga", "PuestoCopa"})
            PulsarEnTabla(premios, lista, 0, 0);
        Pulsar(premios, "MáximoGoleador");
        EXPECT_EQ(TextoDe(premios, "Total"), ConMiles(MonedaPorIdioma(2'085'000)));
        Revisar("MPremios-Máximo");
        for (const QString lista : {"Liga", "PuestoLiga", "PuestoCopa"}) {
            const auto& rangos = Hijo<QAbstractItemView>(premios, lista);
            std::vector<int> filas(rangos.model()->rowCount());
            std::iota(filas.begin(), filas.end(), 0);
            const int fila = largos::ElMásAncho(
                filas, [&](int f) { return rangos.model()->index(f, 0).data().toString(); },
                Hijo(premios, 'N' + lista).fontMetrics());
            PulsarEnTabla(premios, lista, fila, 0);
        }
        Revisar("MPremios-Rangos");

        // Full boxes, then no supporters, which turns every change and cost negative.
        const QWidget& estadio = AbrirUtilidad("MEstadio");
        for (int clase = 1; clase <= 4; ++clase)
            Teclear(estadio, Elemento("EstadioActual", clase), nueves);
        Teclear(estadio, "ClubAficionados", nueves);
        Teclear(estadio, "MiCambio(0)", "99");
        Revisar("MEstadio-Máximo");
        Teclear(estadio, "ClubAficionados", "");
        Teclear(estadio, "MiCambio(5)", "1");
        Revisar("MEstadio-Negativo");
    }

    /// The worst coach gives the training list its longest entries, and a whole level the widest percent.
    void RevisarEntrenoCompleto()
    {
        constexpr int kPeorEntrenador = 1;
        const QWidget& entreno = AbrirUtilidad("MEntreno");
        ElegirEntrada(entreno, "Entrenador", kMejorEntrenador - kPeorEntrenador);
        for (int tipo = 0; tipo < kTiposDeEntreno; ++tipo)
            for (int semanas = 0; semanas <= 8; ++semanas)
                for (int edad = kEdadMínima; edad <= kEdadMáxima; ++edad)
                    for (int semanas2 = 0; semanas2 <= 8; ++semanas2) {
                        const double porNivel = SemanasPorNivel(tipo, kPeorEntrenador);
                        if (PorcentajeEntrenado(porNivel, {{{kEdadMínima, semanas}, {edad, semanas2}}}) !=
                            100)
                            continue;
                        ElegirEntrada(entreno, "Entrenamiento", tipo);
                        Contar(entreno, "BEdad", kEdadMínima);
                        Contar(entreno, "BSemanas", semanas);
                        Contar(entreno, "BEdad2", edad);
                        Contar(entreno, "BSemanas2", semanas2);
                        EXPECT_EQ(TextoDe(entreno, "Porcentaje"), "100%");
                        Revisar("MEntreno-Completo");
                        return;
                    }
        ADD_FAILURE() << "no training gives a whole level";
    }

    /// Stamina above the 8 that the maximum assumes, with the least skill that still counts, puts a
    /// position past 100% with a decimal: the widest state that the grid shows.
    void RevisarPosicionesSobrepasadas()
    {
        const QWidget& valors = AbrirUtilidad("MValores");
        Pulsar(valors, "Resetear");
        Deslizar(valors, "Valores(0)", kMejorForma);
        Deslizar(valors, "Valores(1)", 9);
        Deslizar(valors, "Valores(7)", 1);
        EXPECT_EQ(TextoDe(valors, "Extremo(2)"), "111.8%");
        Revisar("MValors-Sobrepasado");
    }

    /// The state of an evaluation while it waits, when the service finds nothing, and before any.
    void RevisarEstadosDelPrecio()
    {
        const QWidget& precios = AbrirUtilidad("MPrecios");
        Deslizar(precios, "Valores(8)", 99);
        // Only this player's evaluation is held and then found empty; other ones go on as before.
        servidor.Sustituir("&Age=99&", {.avería = sustituto::Avería::Retenida});
        Pulsar(precios, "Evaluar");
        EXPECT_EQ(TextoDe(precios, "P204"), Texto(4) + "...");
        Revisar("MPrecios-Buscando");
        servidor.Soltar();
        EXPECT_TRUE(Esperar([&] { return TextoDe(precios, "P204") == Texto(209); }));
        Revisar("MPrecios-NoEncontrado");
        Pulsar(precios, "Resetear");
        EXPECT_EQ(TextoDe(precios, "P204"), Texto(204));
        Revisar("MPrecios-Resetear");
    }

    /// Month by month, since the days and their events change the cells.
    void RevisarMeses()
    {
        const QWidget& calendario = AbrirUtilidad("MCalendario2008");
        for (int mes = 0; mes < 12; ++mes) {
            ElegirEntrada(calendario, "Mes", mes);
            Revisar(QString("MCalendario2008-%1").arg(mes + 1));
        }
    }

    /// The download counter at the largest count that the program reads.
    void RevisarContadorMáximo()
    {
        servidor.Sustituir(".zip.txt", {QByteArray::number(kEnteroMáximo)});
        Pulsar(Ventanas(), "Image1");
        ASSERT_TRUE(Esperar([&] { return TextoDe(Ventanas(), "P871").startsWith(ConMiles(kEnteroMáximo)); }));
        Revisar("Inicial-Máximo");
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
