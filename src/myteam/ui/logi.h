#pragma once

#include "myteam/descarga.h"
#include "myteam/paneles.h"
#include "myteam/ui/herramientas.h"
#include "platform/ui/ventana.h"

class Etiqueta;
class PáginaCargar;
class PáginaDeLogi;
class PáginaJugadores;
class QComboBox;

/// The my-team window: a frame of tabs and the snapshot list round the pages that show the chosen snapshot.
class Logi : public Ventana {
public:
    Logi(Escritorio& escritorio, HerramientasDeJugador herramientas);

    /// Logs in, downloads the team into a new snapshot and shows it. Ignored while that is under way.
    QCoro::Task<> Actualizar_Click();

    bool Conectado() const { return sesión_.Conectado; }
    QString Servidor() const { return sesión_.IP; }
    QString Proxy() const;
    AforoDelClub Aforo() const { return paneles_.Aforo(); }

protected:
    void Activar() override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QWidget* Pestañas();
    void Opción_Click(int página);
    bool HayCredenciales();
    QCoro::Task<> ComprobarVersión();

    /// Lists the snapshots anew, and shows the one of exactly that name if it is among them.
    void Listar(const QString& elegido);
    void File1_Click();
    void CargarHrf();

    SesiónDeJuego sesión_;
    Paneles paneles_;
    bool descargando_ = false;
    bool VersiónComprobada = false;

    PáginaCargar* cargar_;
    PáginaJugadores* jugadores_;
    std::vector<PáginaDeLogi*> páginas_;
    std::vector<Etiqueta*> Opción;
    std::vector<QWidget*> Menú;
    QComboBox* File1;
    Etiqueta* P289;
};
