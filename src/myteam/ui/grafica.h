#pragma once

#include "myteam/historia.h"
#include "platform/ui/etiqueta.h"

/// A history graph: days across, levels up, and a line for each series.
class Gráfica : public QWidget {
public:
    struct Serie {
        QColor color;
        /// Nothing where the snapshot gives no point.
        std::function<std::optional<double>(const HitoDeJugador&)> valor;
    };

    /// Form and stamina, and the six position ratings.
    static Gráfica* DeEstado();
    static Gráfica* DePosiciones();

    void FijarPeriodo(const PeriodoDeHistoria& periodo);
    void Trazar(std::vector<HitoDeJugador> historia);

    /// Where a day of the period and a level lie.
    QPointF Punto(double día, double nivel) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    Gráfica(const QString& nombre, const QString& nombreDeDías, const QString& nombreDeUnidad, int techo,
            int rotulados, int leyenda, std::vector<Serie> series);

    QRectF Lienzo() const;
    void PintarEjes(QPainter& pintor) const;

    /// The level at the top edge.
    int techo_;
    /// The highest level that has its number at the left edge.
    int rotulados_;
    int leyenda_;
    std::vector<Serie> series_;
    Etiqueta* días_;
    Etiqueta* unidad_;
    PeriodoDeHistoria periodo_;
    std::vector<HitoDeJugador> historia_;
};
