#pragma once

// The program's vector art (resources/art) and the shapes that its controls are made of.

#include <QWidget>

/// Draws the picture of that name ("logo"): stretched over the place, or centred in it.
void PintarArte(QPainter& pintor, const QString& nombre, const QRect& lugar,
                Qt::AspectRatioMode proporción = Qt::IgnoreAspectRatio);

/// The picture as a pixmap of that size, for an icon.
QPixmap Arte(const QString& nombre, QSize tamaño);

/// A rounded plate. An invalid `borde` draws none.
void PintarPlaca(QPainter& pintor, const QRect& lugar, const QColor& fondo, const QColor& borde = {});

/// A picture of the program's art as a control.
class Dibujo : public QWidget {
public:
    /// `Centrado` keeps the picture's proportions; `Reflejado` stretches its mirror image.
    enum class Ajuste { Centrado, Estirado, Reflejado };

    Dibujo(const QString& nombre, QString arte, Ajuste ajuste = Ajuste::Centrado);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString arte_;
    Ajuste ajuste_;
};
