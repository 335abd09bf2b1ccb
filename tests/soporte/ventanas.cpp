/*
 * Finds controls by object name, sends them the events that a mouse or a keyboard would cause, and
 * inspects the resulting layout. Pulsar, PulsarEnTabla, Recortes and Tapados first let pending
 * layout work finish, because positions read earlier may be stale. Recortes walks the widget tree
 * and compares the children's sizes with what their captions need, while Tapados asks the window
 * which widget lies at each control's centre. Both return descriptions of what they found, so an
 * empty list means that nothing was found.
 */
#include "tests/soporte/ventanas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

namespace {

/// Lets the layouts catch up; each round may call for another.
void Asentar()
{
    for (int ronda = 0; ronda < 4; ++ronda)
        QApplication::processEvents();
}

/// The room that a control needs for its caption; none for one that has no caption or elides it.
QSize Necesario(const QWidget& control)
{
    // A needed width of 0 is met by whatever width the label has, so an elided label is held only
    // to one line of height.
    if (const auto* etiqueta = dynamic_cast<const Etiqueta*>(&control); etiqueta && etiqueta->EstáElidida())
        return {0, etiqueta->fontMetrics().height()};
    if (const auto* etiqueta = qobject_cast<const QLabel*>(&control)) {
        if (etiqueta->text().isEmpty())
            return {0, 0};
        // The height of wrapped text depends on its width, so it is worked out for the width that
        // the label has now.
        if (etiqueta->wordWrap())
            return {etiqueta->minimumSizeHint().width(), etiqueta->heightForWidth(etiqueta->width())};
        return etiqueta->sizeHint();
    }
    // Measured with the mnemonic flag, so that the ampersand marking a shortcut letter adds no
    // width.
    if (const auto* botón = qobject_cast<const QPushButton*>(&control))
        return botón->fontMetrics().size(Qt::TextShowMnemonic, botón->text()) + QSize(4, 0);
    if (const auto* tarjeta = qobject_cast<const QGroupBox*>(&control))
        return {QFontMetrics(Negrita()).horizontalAdvance(tarjeta->title()) + Medida(210), 0};
    // Push buttons have returned above, so the buttons that arrive here are others, such as check
    // boxes and radio buttons.
    if (qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QComboBox*>(&control))
        return {control.minimumSizeHint().width(), control.fontMetrics().height()};
    // A text box scrolls its content, so only the height of a line matters.
    if (qobject_cast<const QLineEdit*>(&control))
        return {0, control.fontMetrics().height()};
    // A size of 0 by 0 tells Revisar to leave the control out of its size, edge and overlap
    // checks.
    return {0, 0};
}

QString Describir(const QWidget& control)
{
    return control.objectName() + " \"" + control.property("text").toString().left(40) + '"';
}

/// The cells that their delegate would paint wider than they are. The player table's names, in its first
/// column, give way when room runs short, and are elided.
void RevisarCeldas(const QTableView& tabla, QStringList& faltas)
{
    // No column has the number -1, so in tables other than "Tabla" no column is exempt.
    for (const QModelIndex& celda : CeldasCortadas(tabla, tabla.objectName() == "Tabla" ? 0 : -1)) {
        faltas += QString("%1(%2, %3) \"%4\" needs %5 and has %6")
                      .arg(tabla.objectName())
                      .arg(celda.row())
                      .arg(celda.column())
                      .arg(celda.data().toString())
                      .arg(tabla.sizeHintForIndex(celda).width())
                      .arg(tabla.visualRect(celda).width());
    }
}

// Goes down into each visible child before measuring it, so captions inside a plain container are
// reached even though the container itself needs no room. `padre` itself is not measured.
void Revisar(const QWidget& padre, QStringList& faltas)
{
    std::vector<const QWidget*> conTexto;
    for (const auto* hijo : padre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!hijo->isVisible() || hijo->isWindow())
            continue;
        Revisar(*hijo, faltas);
        if (const auto* tabla = qobject_cast<const QTableView*>(hijo))
            RevisarCeldas(*tabla, faltas);
        const QSize necesario = Necesario(*hijo);
        // Null means that both sides are 0. A text box needing 0 by 16 is not null, so it still
        // goes through the checks below.
        if (necesario.isNull())
            continue;
        if (hijo->width() < necesario.width() || hijo->height() < necesario.height()) {
            faltas += Describir(*hijo) + QString(" needs %1x%2 and has %3x%4")
                                             .arg(necesario.width())
                                             .arg(necesario.height())
                                             .arg(hijo->width())
                                             .arg(hijo->height());
        }
        if (!padre.rect().contains(hijo->geometry()))
            faltas += Describir(*hijo) + " sticks out of " + padre.objectName();
        // Geometries are relative to the parent, so only siblings are compared. Each child is held
        // against those before it, which takes every pair once: with A, B and C, B meets A, then C
        // meets A and B.
        for (const QWidget* otro : conTexto) {
            if (otro->geometry().intersects(hijo->geometry()))
                faltas += Describir(*hijo) + " overlaps " + Describir(*otro);
        }
        conTexto.push_back(hijo);
    }
}

/// Whether a manager can click or type into the control: what the toolkit makes so, and what shows a hand.
bool EsManejable(const QWidget& control)
{
    // A toolkit control that neither takes the focus nor sets a cursor is there only to be looked
    // at. Other widgets, such as a label, count only when they set a pointing hand.
    if (qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QComboBox*>(&control) ||
        qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractSlider*>(&control) ||
        qobject_cast<const QAbstractScrollArea*>(&control))
        return control.focusPolicy() != Qt::NoFocus || control.testAttribute(Qt::WA_SetCursor);
    return control.testAttribute(Qt::WA_SetCursor) && control.cursor().shape() == Qt::PointingHandCursor;
}

/// What a real pointer at that point of the control would reach, when it is a widget lying over the control
/// rather than the control or one of its children.
const QWidget* Encima(const QWidget& control, QPoint punto)
{
    // childAt gives the deepest widget at the point, so a hit on a child of the control counts as
    // reaching the control. It gives null where no child of the window lies, and null is also the
    // answer for a control that nothing covers.
    const QWidget* arriba = control.window()->childAt(control.mapTo(control.window(), punto));
    return arriba == &control || control.isAncestorOf(arriba) ? nullptr : arriba;
}

/// The clicks of these tests go straight to the control, which skips the toolkit's hit-testing.
testing::AssertionResult Alcanzable(const QWidget& control, QPoint punto)
{
    if (const QWidget* arriba = Encima(control, punto))
        return testing::AssertionFailure() << "covered by " << Describir(*arriba).toStdString();
    return testing::AssertionSuccess();
}

} // namespace

// The table must have a model, and the indexes returned hold only until that model changes. A cell
// that needs 80 pixels and has 80 fits; with 79 it is listed.
std::vector<QModelIndex> CeldasCortadas(const QTableView& tabla, int salvo)
{
    std::vector<QModelIndex> cortadas;
    const QAbstractItemModel& modelo = *tabla.model();
    for (int columna = 0; columna < modelo.columnCount(); ++columna) {
        if (columna == salvo || tabla.isColumnHidden(columna))
            continue;
        for (int fila = 0; fila < modelo.rowCount(); ++fila) {
            const QModelIndex celda = modelo.index(fila, columna);
            if (tabla.sizeHintForIndex(celda).width() > tabla.visualRect(celda).width())
                cortadas.push_back(celda);
        }
    }
    return cortadas;
}

QString TextoDe(const QWidget& raíz, const QString& nombre)
{
    const QWidget& control = Hijo(raíz, nombre);
    // The first property that the control has wins, even when its value is empty: an empty label
    // gives an empty text, not its accessible name. An invalid value means that the control has no
    // such property.
    for (const char* propiedad : {"text", "currentText", "plainText", "title"}) {
        if (const QVariant valor = control.property(propiedad); valor.isValid())
            return valor.toString();
    }
    return control.accessibleName();
}

QColor TintaDe(const QWidget& raíz, const QString& nombre)
{
    return Hijo(raíz, nombre).palette().color(QPalette::WindowText);
}

QColor FondoDe(const QWidget& raíz, const QString& nombre)
{
    return Hijo(raíz, nombre).palette().color(QPalette::Window);
}

QString PistaMostrada(QWidget& control)
{
    // An earlier tooltip takes a moment to go, and without the wait it would be taken for this
    // control's own.
    QToolTip::hideText();
    EXPECT_TRUE(Esperar([] { return !QToolTip::isVisible(); }));
    const QPoint centro = control.rect().center();
    QHelpEvent pregunta(QEvent::ToolTip, centro, control.mapToGlobal(centro));
    // sendEvent returns once the event is handled, so a tooltip shown in answer to it is already
    // up.
    QApplication::sendEvent(&control, &pregunta);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
// failure itself.
void Pulsar(const QWidget& raíz, const QString& nombre)
{
    Asentar();
    QWidget& control = Hijo(raíz, nombre);
    ASSERT_TRUE(control.isVisible()) << nombre;
    // A check box or radio button may be wider than its caption, and a click beyond the caption
    // does nothing, so the click goes to the indicator at the left. In one of 200 by 20 that is
    // (5, 10) instead of (99, 9).
    const bool conCasilla = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    const QPoint punto = conCasilla ? QPoint(5, control.height() / 2) : control.rect().center();
    ASSERT_TRUE(Alcanzable(control, punto)) << nombre;
    QTest::mouseClick(&control, Qt::LeftButton, {}, punto);
}

void Teclear(const QWidget& raíz, const QString& nombre, const QString& texto)
{
    QWidget& control = Hijo(raíz, nombre);
    control.setFocus();
    // With everything selected, the first character typed replaces the old text: "7" over "12"
    // leaves "7". An empty text has no such character, so Delete clears the box instead.
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty())
        QTest::keyClick(&control, Qt::Key_Delete);
    for (const QChar carácter : texto) {
        // Ordinary characters travel as the event's text and need no key code, but Enter is
        // recognised by its key.
        const Qt::Key tecla = carácter == '\r' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &control, tecla, QString(carácter), {});
    }
}

void ElegirEntrada(const QWidget& raíz, const QString& nombre, int índice)
{
    auto& lista = Hijo<QComboBox>(raíz, nombre);
    ASSERT_LT(índice, lista.count()) << nombre;
    // Going through the popup makes the list report a choice by the user even when the entry is
    // already the current one, which setting the index on the list itself would not do.
    lista.showPopup();
    lista.view()->setCurrentIndex(lista.model()->index(índice, 0));
    QTest::keyClick(lista.view(), Qt::Key_Return);
    // The list had the focus; without a window manager nobody hands it back.
    raíz.window()->activateWindow();
}

void PulsarEnTabla(const QWidget& raíz, const QString& nombre, int fila, int columna)
{
    Asentar();
    const auto& tabla = Hijo<QAbstractItemView>(raíz, nombre);
    // visualRect is in viewport coordinates, so the visibility check, the hit test and the click
    // all use the viewport. A cell that is scrolled away lies outside the viewport's rectangle.
    const QPoint centro = tabla.visualRect(tabla.model()->index(fila, columna)).center();
    ASSERT_TRUE(tabla.isVisible() && tabla.viewport()->rect().contains(centro)) << fila << ", " << columna;
    ASSERT_TRUE(Alcanzable(*tabla.viewport(), centro)) << nombre;
    QTest::mouseClick(tabla.viewport(), Qt::LeftButton, {}, centro);
}

QStringList Recortes(QWidget& raíz)
{
    Asentar();
    QStringList faltas;
    Revisar(raíz, faltas);
    return faltas;
}

QStringList Tapados(QWidget& raíz, const QStringList& encima)
{
    // The widget found is the deepest one, so its parents are searched too: a label inside a
    // permitted panel counts as that panel.
    const auto esEncima = [&](const QWidget* control) {
        for (; control; control = control->parentWidget()) {
            if (encima.contains(control->objectName()))
                return true;
        }
        return false;
    };
    Asentar();
    QStringList faltas;
    QWidget& ventana = *raíz.window();
    for (const QWidget* control : raíz.findChildren<QWidget*>()) {
        // Controls in a window of their own are left out, since they do not share this window's
        // surface.
        if (!control->isVisible() || !control->isEnabled() || control->window() != &ventana ||
            !EsManejable(*control))
            continue;
        const QWidget* arriba = Encima(*control, control->rect().center());
        if (arriba && !esEncima(arriba))
            faltas += Describir(*control) + " is covered by " + arriba->metaObject()->className() + ' ' +
                      Describir(*arriba);
    }
    return faltas;
}

void Retratar(QWidget& ventana, const QString& nombre)
{
    // Without the variable nothing happens, not even the settling of layouts. The folder must
    // already exist, because saving does not create it.
    if (const QString carpeta = qEnvironmentVariable("ZERLO_CAPTURAS"); !carpeta.isEmpty()) {
        Asentar();
        ventana.grab().save(carpeta + '/' + nombre + ".png");
    }
}

PruebaDeVentana::PruebaDeVentana()
{
    escritorio.resize(Ancho(10980), Alto(Ventana::kTamaño.height()));
    // A child window becomes visible only once its parent is shown, so this comes before a test
    // calls Abrir.
    escritorio.show();
    escritorio.activateWindow();
    Asentar();
}

void PruebaDeVentana::Reactivar(Ventana& ventana)
{
    ventana.Ocultar();
    ventana.Mostrar();
}
