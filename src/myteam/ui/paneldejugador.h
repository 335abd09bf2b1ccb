#pragma once

#include "myteam/ui/fichadejugador.h"
#include "myteam/ui/grafica.h"

#include <QRadioButton>
#include <QStackedWidget>

/// What lies under the player table: the selected player's card, and one of four panes.
class PanelDeJugador : public QWidget {
public:
    /// A corner of that size stays free at the bottom right.
    explicit PanelDeJugador(QSize rincón);

    /// The snapshots that the graphs read.
    void FijarArchivos(const QStringList& archivos);

    void Seleccionar(const FilaJugador& jugador);

    /// Selects nobody, and opens the notes.
    void Vaciar();

private:
    enum Panel { kNotas, kEstado, kValores, kPrecio, kPaneles };

    QWidget* VerPrecios();
    void Cuadro_Click(Panel panel);
    void MostrarTasación(const Tasación& tasación);

    std::optional<FilaJugador> jugador_;
    Tasación tasación_;
    QStringList archivos_;
    Tasador tasador_{[this](const Tasación& tasación) { MostrarTasación(tasación); }};

    FichaDeJugador* ficha_ = new FichaDeJugador;
    std::array<QRadioButton*, kPaneles> Cuadro{};
    QStackedWidget* Frame8 = Nuevo<QStackedWidget>("Frame8");
    Gráfica* Gráfica1 = Gráfica::DeEstado();
    Gráfica* Gráfica2 = Gráfica::DePosiciones();
    Etiqueta* Estado = new Etiqueta("Estado");
    Etiqueta* Precio = Dato("Precio");
    Etiqueta* Fuentes = Dato("Fuentes");
};
