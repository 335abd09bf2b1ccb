#include "platform/archivos.h"
#include "tests/capture/herramientas.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>

#include <map>
#include <numeric>

namespace {

/// The texts of the cells, outside the given column, that the table shows narrower than they need.
QStringList Cortadas(const QTableView& tabla, int salvo = -1)
{
    QStringList cortadas;
    for (const QModelIndex& celda : CeldasCortadas(tabla, salvo))
        cortadas += celda.data().toString();
    return cortadas;
}

std::vector<int> Anchos(const QTableView& tabla)
{
    std::vector<int> anchos;
    for (int columna = 0; columna < tabla.model()->columnCount(); ++columna)
        anchos.push_back(tabla.columnWidth(columna));
    return anchos;
}

int Suma(const QTableView& tabla)
{
    const std::vector<int> anchos = Anchos(tabla);
    return std::accumulate(anchos.begin(), anchos.end(), 0);
}

/// The sample with a letter after each first name, or after those of its first `jugadores` only.
QString Renombrado(QString página, const QString& letra, int jugadores = 8)
{
    if (jugadores < 8)
        página.truncate(página.indexOf(QString("\n%1. ").arg(jugadores + 1)));
    static const QRegularExpression nombre(R"(^(\d+\. \S+))", QRegularExpression::MultilineOption);
    return página.replace(nombre, "\\1" + letra);
}

/// Counts the times that a control is shown.
class Apariciones : public QObject {
public:
    explicit Apariciones(QWidget& control) { control.installEventFilter(this); }

    int veces = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        veces += evento->type() == QEvent::Show;
        return false;
    }
};

/// What a table shows at some width: its bars and its columns.
struct Aspecto {
    bool lateral;
    bool vertical;
    std::vector<int> anchos;

    bool operator==(const Aspecto&) const = default;

    friend void PrintTo(const Aspecto& aspecto, std::ostream* salida)
    {
        *salida << (aspecto.lateral ? "sideways bar, " : "") << (aspecto.vertical ? "upright bar, " : "")
                << testing::PrintToString(aspecto.anchos);
    }
};

Aspecto AspectoDe(const QTableView& tabla)
{
    return {tabla.horizontalScrollBar()->isVisible(), tabla.verticalScrollBar()->isVisible(), Anchos(tabla)};
}

} // namespace

class Transfers : public PruebaDeCaptura {
protected:
    /// The forms scaled for a screen, and the desktop laid out on it, as the program does at its start.
    void EnPantalla(QSize área)
    {
        FijarEscala(área);
        escritorio.resize(Ancho(10980), Alto(Ventana::kTamaño.height()));
    }

    /// Gives the desktop another width, as the main window's does, and lets deferred relayouts run.
    void LlevarA(int ancho)
    {
        escritorio.resize(ancho, escritorio.height());
        QApplication::processEvents();
    }

    /// Captures the sample afresh, with some of its texts replaced.
    void CapturarDeNuevo(Transferencias& transferencias,
                         const std::vector<std::pair<QString, QString>>& cambios)
    {
        IdiomaActual = Idioma::Español;
        Reactivar(transferencias);
        Pulsar(transferencias, "Limpiar");
        QString página = mercado;
        for (const auto& [antes, después] : cambios)
            página.replace(antes, después);
        Copiar(página);
    }
};

TEST_F(Transfers, RowsAccumulateUntilClearedAndTheNotesStay)
{
    auto& transferencias = Armar<Transferencias>();
    Teclear(transferencias, "Notas", "Seoane:\rpujar mañana");
    Copiar(mercado);
    Copiar(mercado);
    const QAbstractItemModel& nuevos = Nuevos(transferencias);
    EXPECT_EQ(nuevos.rowCount(), 16);
    EXPECT_EQ(nuevos.index(9, 8).data().toString(), "13");
    EXPECT_EQ(nuevos.index(9, 8).data(Qt::ToolTipRole).toString(), "clase mundial");
    EXPECT_EQ(nuevos.index(9, 2).data(Qt::ToolTipRole).toString(), "Faro de Ons");

    Pulsar(transferencias, "Limpiar");
    EXPECT_EQ(nuevos.rowCount(), 0);
    EXPECT_EQ(LeerArchivo("Transferencias/Notas.txt"), "Seoane:\r\npujar mañana");
    EXPECT_EQ(TextoDe(Abrir<Transferencias>(captura), "Notas"), "Seoane:\npujar mañana");
}

TEST_F(Transfers, HeadingsAndTheirTooltipsFollowTheLanguage)
{
    auto& transferencias = Abrir<Transferencias>(captura);
    IdiomaActual = Idioma::English;
    Reactivar(transferencias);
    const auto encabezado = [&](int columna) {
        return Nuevos(transferencias).headerData(columna, Qt::Horizontal).toString() + '|' +
               Nuevos(transferencias).headerData(columna, Qt::Horizontal, Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(encabezado(2), "Owner|Belongs to");
    EXPECT_EQ(encabezado(5), "Limit|");
    EXPECT_EQ(encabezado(6), "St.|Stamina");
    EXPECT_EQ(encabezado(20), "Position MAX|Position MAXIMUM [in that position]");
}

TEST_F(Transfers, EachColumnTakesItsCaptionOrWidestCellAndTheNameTheRest)
{
    auto& transferencias = Armar<Transferencias>();
    Copiar(mercado);
    const auto& tabla = Hijo<QTableView>(transferencias, "Nuevos");
    // The rows stay in the language in which they were copied, whatever the headings say.
    for (const Idioma idioma : {Idioma::Português, Idioma::English, Idioma::Galego, Idioma::Español}) {
        IdiomaActual = idioma;
        Reactivar(transferencias);
        EXPECT_THAT(Recortes(transferencias), testing::IsEmpty()) << Textos(idioma, 0).toStdString();
        const std::vector<int> ocupados = Anchos(tabla);
        EXPECT_EQ(std::accumulate(ocupados.begin(), ocupados.end(), 0), tabla.viewport()->width());
        EXPECT_GT(ocupados[0], ocupados[2]) << "the name takes the rest";
    }

    const std::vector<int> llena = Anchos(tabla);
    Pulsar(transferencias, "Limpiar");
    const std::vector<int> vacía = Anchos(tabla);
    EXPECT_LT(vacía[20], llena[20]) << "an empty table is as wide as its headings";
    EXPECT_GE(vacía[20], tabla.horizontalHeader()->sectionSizeHint(20));
    Copiar(mercado);
    EXPECT_EQ(Anchos(tabla), llena);
}

class TransfersOnScreens : public Transfers, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override { EnPantalla(GetParam()); }
};

TEST_P(TransfersOnScreens, ALongOwnerGivesWayToTheNamesAndPricesToTheLastPixel)
{
    auto& transferencias = Armar<Transferencias>();
    const auto& tabla = Hijo<QTableView>(transferencias, "Nuevos");
    const QAbstractItemModel& modelo = *tabla.model();
    // A field whose end never comes runs to the cap.
    const QString hastaElTope(600, 'W');
    QStringList nombres{"Unai Castañeda - 385 000 €"};
    // Only a wide screen has room for 35 letters and eight figures beside the other columns.
    if (GetParam().width() >= 1920)
        nombres += "Maximiliano Sebastián Wolfeschlegel - 12 385 000 €";
    for (const QString& nombre : nombres) {
        for (const QString& dueño :
             QStringList{"Club Deportivo Rayo Almendral",
                         "Sociedad Deportiva Recreativa y Cultural Villanueva del Arzobispo", hastaElTope}) {
            CapturarDeNuevo(transferencias,
                            {{"Unai Castañeda - 385 000 €", nombre}, {"Rayo Almendral", dueño}});
            ASSERT_EQ(modelo.index(0, 2).data().toString(), dueño.left(500));

            for (const Idioma idioma : {Idioma::Español, Idioma::Português}) {
                IdiomaActual = idioma;
                Reactivar(transferencias);
                const auto contexto = Textos(idioma, 0) + ": " + nombre + ", " + dueño.left(40);
                EXPECT_THAT(Cortadas(tabla, 2), testing::IsEmpty()) << contexto;
                EXPECT_EQ(Suma(tabla), tabla.viewport()->width()) << contexto;
                EXPECT_FALSE(tabla.horizontalScrollBar()->isVisible()) << contexto;
                EXPECT_GE(tabla.columnWidth(2), tabla.horizontalHeader()->sectionSizeHint(2)) << contexto;
                EXPECT_EQ(modelo.index(0, 2).data(Qt::ToolTipRole).toString(), dueño.left(500)) << contexto;
            }
        }
    }
}

TEST_P(TransfersOnScreens, AFieldThatRunsOnLeavesEveryColumnWithinReach)
{
    const QString corrido =
        "TSI:  61 200   Salario: 12 000 € por semana   Forma: excelente   Resistencia: buena"
        "   Lesiones: ninguna   Tarjetas: ninguna";
    auto& transferencias = Armar<Transferencias>();
    const auto& tabla = Hijo<QTableView>(transferencias, "Nuevos");
    CapturarDeNuevo(transferencias, {{"TSI:  61 200", corrido}});
    ASSERT_EQ(tabla.model()->index(1, 4).data().toString(), corrido.mid(6));

    for (const Idioma idioma : {Idioma::Español, Idioma::Português}) {
        IdiomaActual = idioma;
        Reactivar(transferencias);
        const QString contexto = Textos(idioma, 0);
        // Nothing gives way where giving way cannot make the table fit.
        EXPECT_THAT(Cortadas(tabla), testing::IsEmpty()) << contexto;
        EXPECT_GT(Suma(tabla), tabla.viewport()->width()) << contexto;
        const auto& barra = *tabla.horizontalScrollBar();
        EXPECT_TRUE(barra.isVisible()) << contexto;
        EXPECT_EQ(barra.maximum(), Suma(tabla) - tabla.viewport()->width()) << contexto;
        for (int columna = 0; columna < tabla.model()->columnCount(); ++columna) {
            const QModelIndex celda = tabla.model()->index(1, columna);
            const_cast<QTableView&>(tabla).scrollTo(celda);
            EXPECT_TRUE(tabla.viewport()->rect().contains(tabla.visualRect(celda))) << contexto << columna;
        }
        EXPECT_THAT(Recortes(transferencias), testing::IsEmpty()) << contexto;
    }
}

TEST_P(TransfersOnScreens, ResizingNeverShowsTheSidewaysBarWhileTheRowsFit)
{
    auto& transferencias = Armar<Transferencias>();
    const auto& tabla = Hijo<QTableView>(transferencias, "Nuevos");
    Apariciones barra(*tabla.horizontalScrollBar());
    // From a maximised window to its design size, and back.
    const int maximizada = GetParam().width();
    const int restaurada = escritorio.width();
    int huecos = 0;
    const auto probarEn = [&](int ancho) {
        LlevarA(ancho);
        huecos += Suma(tabla) != tabla.viewport()->width();
    };
    // The rows add up, and the third capture brings the upright bar.
    for (const QString letra : {"", "A", "B"}) {
        Copiar(Renombrado(mercado, letra));
        barra.veces = huecos = 0;
        const QString contexto = QString("%1 rows").arg(tabla.model()->rowCount());
        for (int ancho = maximizada; ancho >= restaurada; --ancho)
            probarEn(ancho);
        for (int ancho = restaurada; ancho <= maximizada; ++ancho)
            probarEn(ancho);
        for (int vez = 0; vez < 5; ++vez) {
            probarEn(restaurada);
            probarEn(maximizada);
        }
        EXPECT_EQ(barra.veces, 0) << contexto;
        EXPECT_EQ(huecos, 0) << contexto << ": the columns leave room or go under the upright bar";
        EXPECT_THAT(Cortadas(tabla, 2), testing::IsEmpty()) << contexto;
    }
    EXPECT_TRUE(tabla.verticalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(, TransfersOnScreens,
                         testing::Values(QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)),
                         [](const auto& caso) { return "At" + std::to_string(caso.param.width()); });

TEST_F(Transfers, AWidthShowsTheSameTableWhicheverWayTheWindowCame)
{
    EnPantalla({1024, 768});
    auto& transferencias = Armar<Transferencias>();
    const auto& tabla = Hijo<QTableView>(transferencias, "Nuevos");
    // Nineteen rows: the rows fit the table's height, but not what a sideways bar leaves of it.
    QString primera = mercado;
    Copiar(
        primera.replace("Unai Castañeda - 385 000 €", "Maximiliano Sebastián Wolfeschlegel - 1 385 000 €"));
    Copiar(Renombrado(mercado, "A"));
    Copiar(Renombrado(mercado, "B", 3));
    ASSERT_EQ(tabla.model()->rowCount(), 19);
    // A maximised window is taller than its design size: as tall as makes them fit, with half a bar to spare.
    const int restaurada = escritorio.width();
    LlevarA(1024);
    ASSERT_FALSE(tabla.horizontalScrollBar()->isVisible());
    escritorio.resize(1024, escritorio.height() + tabla.verticalHeader()->length() -
                                tabla.viewport()->height() +
                                tabla.horizontalScrollBar()->sizeHint().height() / 2);

    std::map<int, Aspecto> alBajar;
    for (int ancho = 1024; ancho >= restaurada; --ancho) {
        LlevarA(ancho);
        alBajar.emplace(ancho, AspectoDe(tabla));
        if (!alBajar.at(ancho).lateral) {
            EXPECT_EQ(Suma(tabla), tabla.viewport()->width()) << ancho;
            ASSERT_LE(tabla.verticalHeader()->length(), tabla.viewport()->height()) << ancho;
            ASSERT_GT(tabla.verticalHeader()->length(),
                      tabla.viewport()->height() - tabla.horizontalScrollBar()->sizeHint().height())
                << ancho;
        }
    }
    ASSERT_FALSE(alBajar.at(1024).lateral || alBajar.at(1024).vertical);
    ASSERT_TRUE(alBajar.at(restaurada).lateral && alBajar.at(restaurada).vertical);
    for (int ancho = restaurada; ancho <= 1024; ++ancho) {
        LlevarA(ancho);
        EXPECT_EQ(AspectoDe(tabla), alBajar.at(ancho)) << ancho;
    }
}

TEST_F(Transfers, NamesAndPricesStayWholeOnASmallScreen)
{
    EnPantalla({800, 600});
    auto& transferencias = Armar<Transferencias>();
    const auto& tabla = Hijo<QTableView>(transferencias, "Nuevos");
    for (const QString nombre : {"Unai Castañeda", "Gael Montesinos Iba"}) {
        CapturarDeNuevo(transferencias, {{"Unai Castañeda", nombre}});
        EXPECT_THAT(Cortadas(tabla, 2), testing::IsEmpty()) << nombre;
    }
}

TEST_F(Transfers, NotesThatCannotBeSavedGiveOneErrorAndStayInTheirBox)
{
    Plantar("Transferencias", "a file where the folder should be");
    auto& transferencias = Abrir<Transferencias>(captura);
    Teclear(transferencias, "Notas", "pujar");
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(TextoDe(transferencias, "Notas"), "pujar");
}

TEST_F(Transfers, NotesThatCannotBeReadAreToldOfOnceAndNeverReplaced)
{
    // It opens and then fails to read, also for the superuser.
    ASSERT_TRUE(QDir().mkpath("Transferencias") && QFile::link("/proc/self/mem", "Transferencias/Notas.txt"));
    IdiomaActual = Idioma::English;
    auto& transferencias = Abrir<Transferencias>(captura);
    ASSERT_TRUE(Esperar([this] { return !avisos.empty(); }));
    Teclear(transferencias, "Notas", "pujar");
    Reactivar(transferencias);
    EXPECT_THAT(avisos, testing::ElementsAre(Aviso{"The file could not be read, and is left as it was:\n"
                                                   "Transferencias/Notas.txt",
                                                   "Error", Icono::Error}));
    EXPECT_TRUE(QFileInfo("Transferencias/Notas.txt").isSymLink());
}
