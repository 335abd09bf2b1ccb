#pragma once

#include <QSlider>

/// An upright slider drawn as a gauge that fills from below. A click sets the value under the pointer.
class BarraDeNivel : public QSlider {
public:
    BarraDeNivel(int mínimo, int máximo);

    /// Where the handle is drawn, at the top of the filled part.
    QPointF CentroDelMando() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    /// The track, which leaves room round it for the handle.
    QRectF Carril() const;
    double AlturaDe(int valor) const;
    void Seguir(const QMouseEvent& ratón);
};
