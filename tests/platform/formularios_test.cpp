/*
 * Drives real windows, labels and message boxes through Qt events and checks what a user would
 * see. The window tests open a small sample window through the fixture and read its widgets by
 * name. The message box tests need Medir, because a modal box blocks its caller until something
 * inside its own event loop closes it. Language, scale and the notice handler are shared settings
 * that tests change before building or measuring widgets.
 */
#include "platform/archivos.h"
#include "platform/ui/cajadenotas.h"
#include "tests/soporte/ventanas.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using Forms = PruebaDeVentana;

namespace {

// Holds one label and one notes box for the folder Hrf, and counts how often it is activated. The
// label P4 shows text slot 4 followed by a colon, so its wording reveals the language it was last
// labelled in.
struct Muestra : Ventana {
    explicit Muestra(Escritorio& escritorio) : Ventana(escritorio, "Muestra")
    {
        Componer(Ranura(1), Columna({Rótulo("P4", ":"), new CajaDeNotas("Hrf")}));
    }
    void Activar() override { ++activaciones; }
    int activaciones = 0;
};

/// Opens a real message box and, once it is up, measures it with `medir` and closes it.
void Medir(const std::function<void()>& abrir, const std::function<void(QMessageBox&)>& medir)
{
    bool medida = false;
    QTimer reloj;
    reloj.setSingleShot(true);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            medir(*caja);
            medida = true;
            caja->done(0);
        }
    });
    // The timer has to start before abrir, which does not return while the box is up. It fires
    // inside the box's own event loop, and done(0) ends that loop. If no box appears, medida stays
    // false and the check below fails.
    reloj.start(0);
    abrir();
    EXPECT_TRUE(medida) << "no box was shown";
}

} // namespace

TEST_F(Forms, AWindowIsRelabelledAndActivatedOnlyWhenItComesToTheFront)
{
    auto& primera = Abrir<Muestra>();
    primera.Mostrar();
    auto& segunda = Abrir<Muestra>();
    // Changed while primera is hidden behind segunda, so primera must still carry its Spanish
    // label here and take the English one only when it returns to the front.
    IdiomaActual = Idioma::English;
    EXPECT_EQ(primera.activaciones, 1);
    EXPECT_TRUE(primera.Abierta() && !primera.isVisible());
    EXPECT_EQ(TextoDe(primera, "P4"), "Buscando:");

    segunda.Ocultar();
    EXPECT_EQ(primera.activaciones, 2);
    EXPECT_TRUE(primera.isVisible() && !segunda.Abierta());
    EXPECT_EQ(TextoDe(primera, "P4"), "Searching:");
}

TEST_F(Forms, ADoubleClickDoesNotReachWhatItsFirstHalfUncovers)
{
    // The first double click meets encima, whose first click hides it. The second half then lands
    // on debajo and must be swallowed, hence 0. With encima gone, the next double click counts
    // both halves on debajo, hence 2.
    int pulsaciones = 0;
    auto* debajo = Botón("Debajo", Ranura(1), [&] { ++pulsaciones; });
    auto* encima = Botón("Encima", Ranura(1), [] {});
    QObject::connect(encima, &QPushButton::clicked, encima, &QWidget::hide);
    // The order matters: the last child given to a parent lies on top, so encima covers debajo.
    for (QWidget* botón : {debajo, encima}) {
        botón->setParent(&escritorio);
        botón->show();
    }
    for (const int esperadas : {0, 2}) {
        // Sent to the native window rather than to a button, so that Qt itself picks the widget
        // under the pointer for each half.
        QTest::mouseDClick(escritorio.windowHandle(), Qt::LeftButton, {}, debajo->geometry().center());
        EXPECT_EQ(pulsaciones, esperadas);
    }
}

TEST_F(Forms, MeasuresGrowByEachFactorAndFontsByTheSmaller)
{
    // The two factors differ on this wide screen. Taking the smaller for fonts keeps text from
    // outgrowing its box in the tighter direction.
    FijarEscala({1920, 1080});
    EXPECT_EQ(Abrir<Muestra>().minimumSize(), QSize(1742, 891));
    EXPECT_EQ(Letra(7.5).pixelSize(), 18);
}

TEST_F(Forms, NotesAreSavedAtEveryKeyWithCrLf)
{
    // Planted with a bare line feed, so a save triggered by merely loading the text would show as
    // a changed file.
    Plantar("Hrf/Notas.txt", "old\nnotes");
    auto& ventana = Abrir<Muestra>();
    EXPECT_EQ(TextoDe(ventana, "Notas"), "old\nnotes");
    EXPECT_EQ(LeerArchivo("Hrf/Notas.txt"), "old\nnotes") << "loading must not write";
    Teclear(ventana, "Notas", "añ\rb");
    // The typed text has replaced the old notes. Enter is stored as CR LF and ñ as the single byte
    // F1.
    EXPECT_EQ(LeerBytes("Hrf/Notas.txt"), "a\xF1\r\nb");
}

TEST_F(Forms, TooltipsShowMarkupLiterally)
{
    QToolTip::showText({10, 10}, "<b>team</b>", &escritorio);
    const auto ventanas = QApplication::topLevelWidgets();
    // Qt's tooltip label is a private class, so it can only be found by its class name. The list
    // is held in a variable because the iterator and end() must belong to the same one.
    const auto pista = std::ranges::find_if(ventanas, [](QWidget* v) { return v->inherits("QTipLabel"); });
    ASSERT_NE(pista, ventanas.end());
    EXPECT_EQ(static_cast<QLabel*>(*pista)->textFormat(), Qt::PlainText);
    QToolTip::hideText();
}

TEST_F(Forms, AShrinkingLabelFitsItsTextBeforeItCutsItAndThenShowsItWholeAsTooltip)
{
    const QString nombre = "Francisco Javier Fernández de la Torre";
    const QFont menor = LetraEstrecha(kCuerpo);
    QWidget ventana;
    auto* etiqueta = (new Etiqueta("Nombre", nombre))->ConLetra(Negrita(9))->Encogible(menor);
    etiqueta->setParent(&ventana);
    ventana.show();
    const int propio = QFontMetrics(Negrita(9)).horizontalAdvance(nombre);
    const int encogido = QFontMetrics(menor).horizontalAdvance(nombre);
    // The width cases rely on this: the average of both widths needs the smaller font but not a
    // cut only if the two really differ.
    ASSERT_LT(encogido, propio);
    // Each row gives a width, the label's own tooltip, whether the text is cut and the tooltip
    // shown. Ten pixels below the shrunken width nothing fits, so the full name appears as
    // tooltip, unless the label has one of its own, which wins.
    const struct {
        int ancho;
        QString pistaPropia;
        bool cortada;
        QString pista;
    } casos[] = {{propio, "", false, ""},
                 {(propio + encogido) / 2, "", false, ""},
                 {encogido, "", false, ""},
                 {encogido - 10, "", true, nombre},
                 {encogido - 10, "sus apellidos", true, "sus apellidos"}};
    for (const auto& [ancho, pistaPropia, cortada, pista] : casos) {
        etiqueta->setToolTip(pistaPropia);
        etiqueta->setFixedSize(ancho, QFontMetrics(Negrita(9)).height());
        EXPECT_EQ(etiqueta->EstáCortada(), cortada) << ancho;
        EXPECT_EQ(PistaMostrada(*etiqueta), pista) << ancho;
    }

    // The label is still too narrow for the long name here. With a short text the automatic
    // tooltip must vanish as well.
    etiqueta->setToolTip({});
    etiqueta->setText("Ana");
    EXPECT_EQ(PistaMostrada(*etiqueta), "");
}

TEST_F(Forms, AnAmpleLabelAsksForItsWholeTextAndGivesWayOnlyWhenRoomIsShort)
{
    QWidget ventana;
    auto* amplia = (new Etiqueta("País", "República Dominicana"))->Holgada();
    auto* estrecha = (new Etiqueta("Serie", "Primera División"))->Elidida();
    // The stretch goes to estrecha, so spare room is not given to amplia. At 600 pixels both texts
    // fit, and at 150 both are cut.
    ventana.setLayout(Fila({{estrecha, 1}, amplia}));
    for (const int ancho : {600, 150}) {
        ventana.resize(ancho, 40);
        ventana.show();
        QApplication::processEvents();
        EXPECT_EQ(amplia->EstáCortada(), ancho < 200) << ancho;
        EXPECT_EQ(estrecha->EstáCortada(), ancho < 200) << ancho;
    }
}

TEST_F(Forms, AMessageBoxIsWideEnoughForTheDesktopToWriteItsWholeTitle)
{
    // The desktop's title font does not shrink with the program's on a small screen.
    FijarEscala({800, 600});
    // The widest common title face at the largest common title size, 11 points on a screen of 96 dots per
    // inch, and an icon and three buttons of 46 pixels beside it.
    QFont letra("DejaVu Sans");
    letra.setBold(true);
    letra.setPixelSize(15);
    // Three buttons of 46 pixels make 138, which leaves 32 of the 170 for the icon.
    const auto barra = [&](const QString& título) {
        return QFontMetrics(letra).horizontalAdvance(título) + 170;
    };

    QString largo;
    // Texto follows the current language, so each one is set in turn to find the widest title of
    // all. Widths are compared in pixels, since the longest string need not be the widest.
    for (const Idioma idioma : kTodosLosIdiomas) {
        IdiomaActual = idioma;
        for (const int título : {583, 585, 588, 590})
            largo = std::max(largo, Texto(título) + "...",
                             [&](const QString& a, const QString& b) { return barra(a) < barra(b); });
    }
    IdiomaActual = Idioma::Español;
    const int pantalla = QApplication::primaryScreen()->availableGeometry().width();
    // Otherwise the box could not be both as wide as its title and within the screen, as the
    // checks below demand.
    ASSERT_LT(barra(largo), pantalla);

    // With no handler in place Avisar opens a real box, which Medir needs.
    SustituirAvisos({});
    const Aviso aviso{Texto(587) + " (3)", largo, Icono::Error};
    Medir([&] { Avisar(aviso); },
          [&](QMessageBox& caja) {
              EXPECT_GE(caja.width(), barra(largo)) << largo;
              // A change of desktop theme makes Qt lay the box out afresh.
              QEvent tema(QEvent::StyleChange);
              QApplication::sendEvent(&caja, &tema);
              // Qt only posts the layout request, so it must be delivered by hand before the width
              // is measured again.
              QApplication::sendPostedEvents(&caja, QEvent::LayoutRequest);
              EXPECT_GE(caja.width(), barra(largo)) << "after a relayout";
          });
    // Four times the widest title asks for more than the box may take: the screen sets the upper
    // limit, frame included.
    const Aviso enorme{aviso.texto, largo.repeated(4), aviso.icono};
    Medir([&] { Avisar(enorme); },
          [&](QMessageBox& caja) { EXPECT_LE(caja.frameGeometry().width(), pantalla); });

    int propio = 0;
    int nuestro = 0;
    // A plain Qt box with the same text serves as the measure for AvisarError.
    Medir([&] { QMessageBox(QMessageBox::Critical, "Error", aviso.texto, QMessageBox::Ok).exec(); },
          [&](QMessageBox& caja) { propio = caja.width(); });
    Medir([&] { AvisarError(aviso.texto); }, [&](QMessageBox& caja) { nuestro = caja.width(); });
    EXPECT_EQ(nuestro, propio) << "a short title leaves the box as Qt makes it";
}
