#pragma once

#include <QLabel>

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
    Etiqueta* Elidida();

    /// Draws a dark contour round the text while its colour is too light for its ground.
    Etiqueta* Perfilada();

    /// Shows a text that the program words itself, such as one of the language table, which an elided
    /// label must not cut: it asks for the room that the text needs, until another text is shown.
    void MostrarEntero(const QString& texto);

    /// Whether the text shown may end in "…".
    bool EstáElidida() const { return elidida_ && (text().isEmpty() || text() != entero_); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool conFondo_ = false;
    bool elidida_ = false;
    bool perfilada_ = false;
    QString entero_;
};
