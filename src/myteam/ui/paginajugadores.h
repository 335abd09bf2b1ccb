#pragma once

#include "myteam/celdas.h"
#include "myteam/ui/herramientas.h"

#include <QWidget>

class CuadroDePlantilla;
class PanelDeJugador;
class QPushButton;
class VistaDelOnce;

/// The players page: the table with its picks, the selected player's panel and the line-up view.
class PáginaJugadores : public QWidget {
public:
    explicit PáginaJugadores(HerramientasDeJugador herramientas);

    void FijarArchivos(const QStringList& archivos);

    /// Another snapshot is about to be shown: the players shown so far become the ones to compare with.
    void PasarDeHoja();

    /// Only the newest snapshot (`esLaÚltima`) tells that a picked player has left the club.
    void Mostrar(const Hrf& hoja, const QString& paísDelClub, bool esLaÚltima);

    /// Builds the page's controls the first time it is shown: the window opens on another page.
    void setVisible(bool visible) override;

private:
    void Construir();
    void Pulsar(const FilaJugador& jugador, Celda celda);
    void Alineación_Click();

    HerramientasDeJugador herramientas_;
    Hrf hoja_{QByteArray()};
    Hrf hojaAnterior_{QByteArray()};
    Plantilla plantilla_;
    QStringList archivos_;
    QPushButton* Alineación = nullptr;
    CuadroDePlantilla* cuadro_ = nullptr;
    PanelDeJugador* panel_ = nullptr;
    VistaDelOnce* once_ = nullptr;
};
