#include "platform/archivos.h"
#include "tests/capture/herramientas.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>

#include <numeric>

using Transfers = PruebaDeCaptura;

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
    const auto anchos = [&] {
        std::vector<int> columnas;
        for (int columna = 0; columna < tabla.model()->columnCount(); ++columna)
            columnas.push_back(tabla.columnWidth(columna));
        return columnas;
    };
    // The rows stay in the language in which they were copied, whatever the headings say.
    for (const Idioma idioma : {Idioma::Português, Idioma::English, Idioma::Galego, Idioma::Español}) {
        IdiomaActual = idioma;
        Reactivar(transferencias);
        EXPECT_THAT(Recortes(transferencias), testing::IsEmpty()) << Textos(idioma, 0).toStdString();
        const std::vector<int> ocupados = anchos();
        EXPECT_EQ(std::accumulate(ocupados.begin(), ocupados.end(), 0), tabla.viewport()->width());
        EXPECT_GT(ocupados[0], ocupados[2]) << "the name takes the rest";
    }

    const std::vector<int> llena = anchos();
    Pulsar(transferencias, "Limpiar");
    const std::vector<int> vacía = anchos();
    EXPECT_LT(vacía[20], llena[20]) << "an empty table is as wide as its headings";
    EXPECT_GE(vacía[20], tabla.horizontalHeader()->sectionSizeHint(20));
    Copiar(mercado);
    EXPECT_EQ(anchos(), llena);
}

TEST_F(Transfers, ALongOwnerGivesWayToTheNamesAndPrices)
{
    auto& transferencias = Armar<Transferencias>();
    const auto& tabla = Hijo<QTableView>(transferencias, "Nuevos");
    const QAbstractItemModel& modelo = *tabla.model();
    // A field whose end never comes runs to the cap.
    const QString hastaElTope(600, 'W');
    for (const QString& dueño : QStringList{"Club Deportivo Rayo Almendral",
                                            "Sociedad Deportiva Cultural Almendralejo", hastaElTope}) {
        IdiomaActual = Idioma::Español;
        Reactivar(transferencias);
        Pulsar(transferencias, "Limpiar");
        Copiar(QString(mercado).replace("Rayo Almendral", dueño));
        ASSERT_EQ(modelo.index(0, 2).data().toString(), dueño.left(500));

        for (const Idioma idioma : {Idioma::Español, Idioma::Português}) {
            IdiomaActual = idioma;
            Reactivar(transferencias);
            const auto contexto = dueño.left(40) + " in " + Textos(idioma, 0);
            int suma = 0;
            for (int columna = 0; columna < modelo.columnCount(); ++columna) {
                suma += tabla.columnWidth(columna);
                if (columna == 2)
                    continue;
                for (int fila = 0; fila < modelo.rowCount(); ++fila) {
                    const QModelIndex celda = modelo.index(fila, columna);
                    EXPECT_LE(tabla.sizeHintForIndex(celda).width(), tabla.columnWidth(columna))
                        << contexto << ": " << celda.data().toString();
                }
            }
            EXPECT_EQ(suma, tabla.viewport()->width()) << contexto;
            EXPECT_FALSE(tabla.horizontalScrollBar()->isVisible()) << contexto;
            EXPECT_GE(tabla.columnWidth(2), tabla.horizontalHeader()->sectionSizeHint(2)) << contexto;
            EXPECT_EQ(modelo.index(0, 2).data(Qt::ToolTipRole).toString(), dueño.left(500)) << contexto;
        }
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
