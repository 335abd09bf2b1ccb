/*
 * Implements a label that can elide, shrink or outline its text. The setters only record modes;
 * EstáElidida then decides, from the text shown at the moment, how the size hints, the tooltip and
 * the painting behave. LetraQueCabe picks the font for both painting and the cut test, so the
 * tooltip appears when the painted text is really shortened.
 */
#include "platform/ui/etiqueta.h"

#include "platform/ui/colores.h"
#include "platform/ui/dibujo.h"
#include "platform/ui/escala.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>

namespace {

// Weighs the channels by how bright they look: pure yellow gives 0.93 and counts as light, pure
// blue gives 0.07 and does not.
bool EsClaro(const QColor& color)
{
    return 0.21 * color.redF() + 0.72 * color.greenF() + 0.07 * color.blueF() > 0.6;
}

// Draws the text in a darker ink at eight offsets and then once on top in its own. The ink is read
// from the pen, so the caller must set it first. Static text knows no alignment, hence the corner
// taken from boundingRect.
void PintarPerfilado(QPainter& pintor, const QRect& lugar, int alineación, const QString& texto)
{
    const QColor tinta = pintor.pen().color();
    const QPoint esquina = pintor.boundingRect(lugar, alineación, texto).topLeft();
    QStaticText letras(texto);
    letras.setTextFormat(Qt::PlainText);
    // A tenth of the letter's height: 2 pixels for a 24-pixel font, and never less than 1.
    const int grosor = std::max(1, pintor.font().pixelSize() / 10);
    pintor.setPen(tinta.darker(300));
    for (const QPoint lado : {QPoint(-1, -1), {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
        pintor.drawStaticText(esquina + lado * grosor, letras);
    pintor.setPen(tinta);
    pintor.drawStaticText(esquina, letras);
}

} // namespace

Etiqueta::Etiqueta(const QString& nombre, const QString& texto)
{
    setObjectName(nombre);
    setTextFormat(Qt::PlainText);
    setText(texto);
}

Etiqueta* Etiqueta::ConColor(const QColor& color)
{
    FijarColor(*this, QPalette::WindowText, color);
    return this;
}

Etiqueta* Etiqueta::ConFondo(const QColor& color)
{
    // Margins are set only the first time, so a later change of colour keeps any that were set
    // since.
    if (!std::exchange(conFondo_, true))
        setContentsMargins(Medida(60), Medida(30), Medida(60), Medida(30));
    FijarColor(*this, QPalette::Window, color);
    return this;
}

Etiqueta* Etiqueta::ConLetra(const QFont& letra)
{
    setFont(letra);
    return this;
}

Etiqueta* Etiqueta::Centrada()
{
    setAlignment(Qt::AlignCenter);
    return this;
}

Etiqueta* Etiqueta::ALaDerecha()
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return this;
}

Etiqueta* Etiqueta::Multilínea()
{
    setWordWrap(true);
    return this;
}

Etiqueta* Etiqueta::Elidida()
{
    elidida_ = true;
    updateGeometry();
    return this;
}

Etiqueta* Etiqueta::Holgada()
{
    holgada_ = true;
    return Elidida();
}

Etiqueta* Etiqueta::Encogible(const QFont& menor)
{
    menor_ = menor;
    return Elidida();
}

Etiqueta* Etiqueta::Perfilada()
{
    perfilada_ = true;
    return this;
}

void Etiqueta::MostrarEntero(const QString& texto)
{
    entero_ = texto;
    setText(texto);
    // Showing the same text again can still change the size hints, because the label stops being
    // elided, so the layouts are told explicitly.
    updateGeometry();
}

QSize Etiqueta::sizeHint() const
{
    return EstáElidida() && !holgada_ ? minimumSizeHint() : QLabel::sizeHint();
}

QSize Etiqueta::minimumSizeHint() const
{
    if (!EstáElidida())
        return QLabel::minimumSizeHint();
    return QSize(fontMetrics().horizontalAdvance("000"), fontMetrics().height()).grownBy(contentsMargins());
}

QFont Etiqueta::LetraQueCabe() const
{
    if (!menor_ || !EstáElidida())
        return font();
    // The spare pixel must match the one in EstáCortada and paintEvent, or the tooltip and the
    // painted cut would disagree.
    const int ancho = contentsRect().width() + 1;
    QFont letra = font();
    // From 16 pixels down to a `menor_` of 12, tries 16, 15, 14, 13 and 12 in the label's own
    // family. Both fonts must be sized in pixels, since pixelSize() is -1 for one sized in points.
    for (int tamaño = letra.pixelSize(); tamaño >= menor_->pixelSize(); --tamaño) {
        letra.setPixelSize(tamaño);
        if (QFontMetrics(letra).horizontalAdvance(text()) <= ancho)
            return letra;
    }
    return *menor_;
}

bool Etiqueta::EstáCortada() const
{
    return EstáElidida() &&
           QFontMetrics(LetraQueCabe()).horizontalAdvance(text()) > contentsRect().width() + 1;
}

bool Etiqueta::event(QEvent* evento)
{
    // A text that fits, or a tooltip of the label's own, is left to the toolkit, which may hand the ask on
    // to the label's parent.
    if (evento->type() == QEvent::ToolTip && toolTip().isEmpty() && EstáCortada()) {
        QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(evento);
}

void Etiqueta::paintEvent(QPaintEvent* evento)
{
    QPainter pintor(this);
    if (conFondo_)
        PintarPlaca(pintor, rect(), palette().color(QPalette::Window));
    if (!EstáElidida() && !perfilada_) {
        // Two painters may not be active on one widget, so this one ends before QLabel opens its
        // own over the plate.
        pintor.end();
        QLabel::paintEvent(evento);
        return;
    }
    pintor.setFont(LetraQueCabe());
    const QString texto =
        EstáElidida() ? pintor.fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width() + 1)
                      : text();
    // This path paints a single line, even with word wrap on. Without clipping, the spare pixel
    // and the contour may pass the edge of the contents.
    const int alineación = static_cast<int>(alignment()) | Qt::TextSingleLine | Qt::TextDontClip;
    const QColor tinta = palette().color(QPalette::WindowText);
    pintor.setPen(tinta);
    if (perfilada_ && EsClaro(tinta) && EsClaro(palette().color(QPalette::Window)))
        PintarPerfilado(pintor, contentsRect(), alineación, texto);
    else
        pintor.drawText(contentsRect(), alineación, texto);
}
