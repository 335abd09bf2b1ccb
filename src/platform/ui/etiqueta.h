#pragma once

#include <QLabel>

#include <optional>

/// A plain-text label. The setters return it, so that they can be chained where it is made.
class Etiqueta : public QLabel {
public:
    explicit Etiqueta(const QString& nombre, const QString& texto = {});

    /// The text's colour, kept in the palette's `WindowText`.
    Etiqueta* ConColor(const QColor& color);

    /// Puts the text on a rounded plate, whose colour is kept in the palette's `Window`.
    Etiqueta* ConFondo(const QColor& color);

    Etiqueta* ConLetra(const QFont& letra);
    Etiqueta* Centrada();
    Etiqueta* ALaDerecha();

    /// Breaks a long text into lines.
    Etiqueta* Multilínea();

    /// For data of any length: the label takes the width that it is given, and ends a longer text in "…".
    /// While a text is cut, and the label has no tooltip of its own, the tooltip shows it whole.
    Etiqueta* Elidida();

    /// An elided label that asks for the room of its whole text, and gives way only where a layout has less.
    Etiqueta* Holgada();

    /// An elided label whose letter first shrinks, a pixel at a time, down to the size of `menor`, and then
    /// takes `menor` itself; only what does not fit even in that is elided.
    Etiqueta* Encogible(const QFont& menor);

    /// Draws a dark contour round the text while its colour is too light for its ground.
    Etiqueta* Perfilada();

    /// Shows a text that the program words itself, such as one of the language table, which an elided
    /// label must not cut: it asks for the room that the text needs, until another text is shown.
    void MostrarEntero(const QString& texto);

    /// Whether the text shown may end in "…".
    bool EstáElidida() const { return elidida_ && (text().isEmpty() || text() != entero_); }

    /// Whether the text shown is cut for want of room.
    bool EstáCortada() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    /// The letter in which the text is painted: the label's own, or a smaller one in which it fits.
    QFont LetraQueCabe() const;

    std::optional<QFont> menor_;
    bool conFondo_ = false;
    bool elidida_ = false;
    bool holgada_ = false;
    bool perfilada_ = false;
    QString entero_;
};
