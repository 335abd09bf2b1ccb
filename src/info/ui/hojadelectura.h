#pragma once

#include <QTextBlock>
#include <QTextEdit>

/// A read-only text box for long texts. However wide it is, the text keeps to a column in its middle.
class HojaDeLectura : public QTextEdit {
protected:
    /// `columna` is the width of the text, in pixels.
    HojaDeLectura(const QString& nombre, int columna);

    int AnchoDeColumna() const { return columna_; }

    /// Shows a text from its beginning; `componer` then gives its lines their formats.
    void Escribir(const QString& texto, const std::function<void()>& componer);

    /// Paints what goes behind or beside a line of the text, which takes up `lugar`.
    virtual void Adornar(QPainter& pintor, const QTextBlock& línea, const QRect& lugar) const = 0;

    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void Centrar();

    int columna_;
};

/// Sets a whole line of a text.
void Formatear(const QTextBlock& línea, const QFont& letra, const QColor& tinta,
               const QTextBlockFormat& formato);

/// The format of running text, with some air between its lines.
QTextBlockFormat FormatoDePárrafo();

/// The format of an empty line, which needs no more height than a gap between paragraphs.
QTextBlockFormat FormatoDeHueco();
