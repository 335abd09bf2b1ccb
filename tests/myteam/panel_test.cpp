#include "myteam/ui/grafica.h"
#include "platform/archivos.h"
#include "tests/myteam/mi_equipo.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QMovie>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

using PlayerPanel = PruebaDeMiEquipo;
using sustituto::Avería;

TEST_F(PlayerPanel, ANameFillsThePanelAndAnotherSnapshotEmptiesIt)
{
    // The two players differ where the panel can have gaps: Aggressiveness 0 shows as 4 with a
    // word and 5 as -1 without one, and J8's empty coach keys leave two boxes blank.
    PlantarHrf(1, SecciónDeJugador(7, "CountryID=150 speciality=2 TrainerType=2 TrainerSkill=5") +
                      SecciónDeJugador(8, "CountryID=54 Aggressiveness=5"));
    PlantarHrf(2, SecciónDeJugador(7));
    // Text and tooltip are joined for each box, so an emptied panel reads as six bare bars and a
    // leftover tooltip would show up.
    const auto ficha = [this] {
        QStringList textos;
        for (const QString nombre : {"Col1B", "Col31", "Col32", "Col38", "Col40", "Col41", "Col42"})
            textos += (TextoDe(*logi, nombre) + ' ' + Hijo(*logi, nombre).toolTip()).trimmed();
        return textos.join('|');
    };
    // Looked up afresh at each call, because the movie goes away with its player: J8 has none.
    const auto bandera = [this] { return logi->findChild<QMovie*>("AnimationTimer"); };
    Cargar();
    PulsarCelda(0, Celda::Nombre);
    EXPECT_EQ(ficha(), "J7|Tanzania|2 rápido|4 tranquilo|neutro|5 insuficiente|7");
    EXPECT_TRUE(Hijo(*logi, "Gráfica1").isVisible());
    ASSERT_TRUE(bandera() && Esperar([&] { return bandera()->currentFrameNumber() > 0; }));
    Pulsar(*logi, "Opción(1)");
    EXPECT_EQ(bandera()->state(), QMovie::Paused);
    Pulsar(*logi, "Opción(7)");
    EXPECT_EQ(bandera()->state(), QMovie::Running);

    PulsarCelda(1, Celda::Nombre);
    EXPECT_EQ(ficha(), "J8||0 ninguna|-1|||8");
    EXPECT_EQ(bandera(), nullptr);
    ElegirHrf(0);
    EXPECT_EQ(ficha(), "||||||") << "choosing the snapshot shown is a choice too";
    EXPECT_TRUE(Hijo(*logi, "Notas").isVisible());
    // Player 7 is in the second snapshot too, yet is not carried over to it.
    PulsarCelda(0, Celda::Nombre);
    ElegirHrf(1);
    EXPECT_EQ(ficha(), "||||||");
}

TEST_F(PlayerPanel, TheNotesAreReadWhenTheWindowOpensAndWrittenWholeAtEveryKeystroke)
{
    // The CRLF pairs, the no-break space and the accents are there to show any loss on the way
    // from file to box and back.
    const QString notas = QString("l\u00EDnea 1\r\n\u00A0l\u00EDnea 2\r\n");
    Plantar("Hrf/Notas.txt", notas);
    QFile archivo("Hrf/Notas.txt");
    // An old file time makes even a rewrite with the same text visible.
    const QDateTime antigua({2008, 9, 26}, {18, 5});
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite) &&
                archivo.setFileTime(antigua, QFileDevice::FileModificationTime));
    archivo.close();

    PlantarHrf(1, SecciónDeJugador(1));
    PlantarHrf(2, SecciónDeJugador(1));
    Cargar();
    PulsarCelda(0, Celda::Nombre);
    ElegirHrf(1);
    auto& caja = Hijo<QPlainTextEdit>(*logi, "Notas");
    // toRawText keeps the no-break space, which toPlainText turns into a plain one, and gives each
    // line break as a paragraph separator. The copy leaves the notes whole for the last check.
    EXPECT_EQ(caja.document()->toRawText(),
              QString(notas).replace("\r\n", QString(QChar::ParagraphSeparator)));
    EXPECT_EQ(QFileInfo(archivo).lastModified(), antigua) << "opening the window must not rewrite the notes";

    caja.setFocus();
    caja.moveCursor(QTextCursor::End);
    QTest::keyClicks(&caja, "ok");
    EXPECT_EQ(LeerArchivo("Hrf/Notas.txt"), notas + "ok");
}

TEST_F(PlayerPanel, NotesThatCannotBeReadAreLeftAlone)
{
    PlantarHrf(1, SecciónDeJugador(1));
    // The link can be opened, but reading from its start fails, so the notes exist and still
    // cannot be read.
    ASSERT_TRUE(QFile::link("/proc/self/mem", "Hrf/Notas.txt"));
    Cargar();
    ASSERT_TRUE(Esperar([this] { return !avisos.empty(); }));
    EXPECT_EQ(avisos.front().texto, Texto(225) + ":\nHrf/Notas.txt");
    Teclear(*logi, "Notas", "ok");
    // A write that replaced the file would leave a plain file here, and the single notice shows
    // that typing raises no second one.
    EXPECT_TRUE(QFileInfo("Hrf/Notas.txt").isSymLink());
    EXPECT_EQ(avisos.size(), 1U);
}

TEST_F(PlayerPanel, TheHistorySkipsFilesWithoutTheDateOrThePlayer)
{
    // This one has the player but no date. Player 123 below begins with the digits 12, so a match
    // on the start of the id would add a false entry.
    Plantar("Hrf/0.hrf", SecciónDeJugador(12));
    PlantarHrf(1, SecciónDeJugador(12, "for=6 uth=6 mal=10 rut=9"));
    PlantarHrf(2, SecciónDeJugador(123));
    PlantarHrf(4, SecciónDeJugador(12, "for=4 mlv=10"));
    Plantar("Hrf/z.hrf", "garbage");

    const auto historia = LeerHistoria(ListarHrf(), "12");
    ASSERT_EQ(historia.size(), 2U);
    EXPECT_EQ(historia[0].valores[Posición::Delantero], 7.5F);
    EXPECT_EQ(historia[1].valores[Posición::Portero], 7.5F);
    EXPECT_EQ(historia[1].fecha, QDate(2008, 9, 4));
    // The days run from the first dated snapshot to the last, so 4 less 1 gives 3.
    EXPECT_EQ(CalcularDías(ListarHrf()).Días, 3);
}

TEST_F(PlayerPanel, TheGraphFillsItsPaneAndNamesWhatIsUnderTheMouse)
{
    PlantarHrf(1, SecciónDeJugador(1, "for=2"));
    PlantarHrf(5, SecciónDeJugador(1, "for=6"));
    Cargar();
    PulsarCelda(0, Celda::Nombre);
    auto& gráfica = Hijo<Gráfica>(*logi, "Gráfica1");
    const QImage imagen = gráfica.grab().toImage();
    // Punto takes the days since the first snapshot and a level: 5 September is day 4.
    const QPoint último = gráfica.Punto(4, 6).toPoint();
    EXPECT_GT(último.x(), gráfica.width() * 0.95);
    EXPECT_EQ(imagen.pixelColor(último), color::kBlanco);
    // Form goes from 2 to 6 in four days, so at day 1.5 its line stands at 2 + 1.5 = 3.5. The
    // colour check is loose because smoothing may dim the line.
    const QColor enMedio = imagen.pixelColor(gráfica.Punto(1.5, 3.5).toPoint());
    EXPECT_TRUE(enMedio.red() > 100 && enMedio.blue() == 0) << enMedio.name();

    // Day 2.6 rounds to 3, which is 4 September, and level 5.2 rounds to 5.
    QMouseEvent ratón(QEvent::MouseMove, gráfica.Punto(2.6, 5.2), QPointF(), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&gráfica, &ratón);
    EXPECT_EQ(gráfica.toolTip(), "04/09/08 | Valor 5 (Rojo=Forma | Azul=Condición)");
    EXPECT_EQ(Hijo(*logi, "Días4").toolTip(), "4 días");
}

TEST_F(PlayerPanel, OnlyTheLatestPriceRequestIsShown)
{
    PlantarHrf(1, SecciónDeJugador(1, "ald=27 al2=33") + SecciónDeJugador(2));
    PlantarHrf(2, SecciónDeJugador(1, "ald=27 al2=33"));
    // J1's answer is held back while J2's, for age 20, comes at once, so the older request ends
    // last.
    servidor.Sustituir("Age=27&", {"<Price>10</Price>", 200, Avería::Retenida});
    servidor.Sustituir("Age=20&", {"<Price>12340</Price><Quality>9</Quality>"});
    const auto tasación = [this] {
        return TextoDe(*logi, "Estado") + '|' + TextoDe(*logi, "Precio") + '|' + TextoDe(*logi, "Fuentes");
    };
    Cargar();
    Pulsar(*logi, "Cuadro(3)");
    EXPECT_EQ(tasación(), "Selecciona un jugador||");
    PulsarCelda(0, Celda::Nombre);
    EXPECT_EQ(tasación(), "Buscando...||");
    PulsarCelda(1, Celda::Nombre);
    ASSERT_TRUE(Esperar([&] { return tasación() == "Encontrado|1.234|9"; }));

    // Only now does the first answer arrive. It belongs to a player no longer chosen and must not
    // replace 1.234.
    servidor.Soltar();
    ASSERT_TRUE(Esperar([this] { return red.Ociosa(); }));
    EXPECT_EQ(tasación(), "Encontrado|1.234|9");

    // Here the choice of a snapshot, not of another player, overtakes the request. That choice
    // also brings the notes back, so the price pane is opened again.
    PulsarCelda(0, Celda::Nombre);
    ElegirHrf(1);
    Pulsar(*logi, "Cuadro(3)");
    ASSERT_TRUE(Esperar([this] { return red.Ociosa(); }));
    EXPECT_EQ(tasación(), "Selecciona un jugador||");
}

TEST_F(PlayerPanel, APriceReadsInTheCurrencyOfTheLanguageWithoutAskingAgain)
{
    PlantarHrf(1, SecciónDeJugador(1) + SecciónDeJugador(2, "ald=30"));
    // J2's request fits both patterns, and the test counts on the narrower one answering it.
    servidor.Sustituir("Age=", {"<Price>12340</Price><Quality>9</Quality>"});
    servidor.Sustituir("Age=30&", {"<html>Not found</html>"});
    Cargar();
    PulsarCelda(0, Celda::Nombre);
    Pulsar(*logi, "Cuadro(3)");
    ASSERT_TRUE(Esperar([this] { return red.Ociosa() && !TextoDe(*logi, "Precio").isEmpty(); }));
    const auto tasación = [this] {
        return TextoDe(*logi, "Estado") + '|' + TextoDe(*logi, "Precio") + '|' + TextoDe(*logi, "Fuentes");
    };
    const auto peticiones = servidor.Peticiones().size();

    // 12340 is 1234 euros; Portuguese doubles it, and English divides it by 1.5, which gives
    // 822.67, cut to 822. Portuguese comes right after English because going on from 822 would
    // give 2466 instead of 2468.
    const std::pair<Idioma, const char*> casos[] = {{Idioma::Català, "1.234"},    {Idioma::English, "822"},
                                                    {Idioma::Português, "2.468"}, {Idioma::Galego, "1.234"},
                                                    {Idioma::English, "822"},     {Idioma::Español, "1.234"}};
    for (const auto& [idioma, precio] : casos) {
        IdiomaActual = idioma;
        Reactivar(*logi);
        EXPECT_EQ(tasación(), Textos(idioma, 208) + '|' + precio + "|9") << Textos(idioma, 0).toStdString();
    }
    EXPECT_EQ(servidor.Peticiones().size(), peticiones) << "the amount is converted, not asked for again";

    PulsarCelda(1, Celda::Nombre);
    ASSERT_TRUE(Esperar([this] { return red.Ociosa(); }));
    IdiomaActual = Idioma::English;
    Reactivar(*logi);
    EXPECT_EQ(tasación(), "Not found||");

    // With nobody chosen there is no price, and the pane still says what to do.
    ElegirHrf(0);
    IdiomaActual = Idioma::Español;
    Reactivar(*logi);
    Pulsar(*logi, "Cuadro(3)");
    EXPECT_EQ(tasación(), "Selecciona un jugador||");
    IdiomaActual = Idioma::English;
    Reactivar(*logi);
    EXPECT_EQ(tasación(), Textos(Idioma::English, 582) + "||");
}

TEST_F(PlayerPanel, NamesOfUpTo35LettersShowWholeInThePanelAndOnThePitchAndLongerOnesInTheirTooltip)
{
    // Names of two first names and a double surname, with wide letters among them, and a longer one.
    const QString nombres[] = {"Maximiliano Sebastián Wolfeschlegel", "Juan Bautista Echeverría Goikoetxea",
                               "Francisco Javier Fernández de la Torre Iglesias"};
    QString secciones;
    // The names go in after the section is built, since building it would break them at their
    // blanks.
    for (int id = 1; const QString& nombre : nombres)
        secciones += SecciónDeJugador(id++).replace(QRegularExpression("name=J\\d"), "name=" + nombre);
    PlantarHrf(1, secciones);
    Cargar();
    const auto fila = [this](const QString& nombre) { return static_cast<int>(Nombres(3).indexOf(nombre)); };
    // A starter keeper, a substitute central defender, and the long name as a starting forward and captain.
    PulsarCelda(fila(nombres[0]), Celda::ComoPortero);
    PulsarCelda(fila(nombres[1]), Celda::ComoCentral);
    // The second click on the same position turns the starter into a substitute.
    PulsarCelda(fila(nombres[1]), Celda::ComoCentral);
    PulsarCelda(fila(nombres[2]), Celda::ComoDelantero);
    PulsarCelda(fila(nombres[2]), Celda::Experiencia);

    // The first two names have exactly 35 letters and the third has 47, so both sides of the limit
    // are tested.
    const auto revisar = [](Etiqueta& etiqueta, const QString& contexto) {
        const bool largo = etiqueta.text().size() > 35;
        EXPECT_EQ(etiqueta.EstáCortada(), largo) << contexto << ": " << etiqueta.text();
        EXPECT_EQ(PistaMostrada(etiqueta), largo ? etiqueta.text() : QString()) << contexto;
    };
    for (const Idioma idioma : {Idioma::Español, Idioma::Português}) {
        IdiomaActual = idioma;
        Reactivar(*logi);
        const QString contexto = Textos(idioma, 0);
        for (const QString& nombre : nombres) {
            PulsarCelda(fila(nombre), Celda::Nombre);
            revisar(Hijo<Etiqueta>(*logi, "Col1B"), contexto);
        }
        Pulsar(*logi, "Alineación");
        QStringList enElCampo;
        for (Etiqueta* etiqueta : Hijo(*logi, "Menú(8)").findChildren<Etiqueta*>()) {
            if (etiqueta->objectName().startsWith("Jugador(") && !etiqueta->text().isEmpty()) {
                enElCampo += etiqueta->text();
                revisar(*etiqueta, contexto + ' ' + etiqueta->objectName());
            }
        }
        // The long name stands on the pitch and in the captain's box.
        EXPECT_EQ(enElCampo.size(), 4) << enElCampo.join('|');
        // Closes the line-up again, so that the next language starts from the same view.
        Pulsar(*logi, "Alineación");
    }
}
