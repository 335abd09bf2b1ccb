#pragma once

#include "browsers/cache.h"
#include "platform/ui/formularios.h"
#include "shared/ranuras.h"

#include <QCoroTask>

#include <optional>

class Explorador;
class QComboBox;

/// What a browser needs of the rest of the program.
struct EntornoDeExplorador {
    std::function<bool()> conectado;
    /// The address of the game's server.
    std::function<QString()> servidor;
    /// Takes the manager to the login, and ends when that does.
    std::function<QCoro::Task<>()> iniciarSesión;
    /// Any of the three browsers, loaded when it is first asked for.
    std::function<Explorador&(Consulta)> explorador;
};

/// The frame of the three league browsers: the list of cached answers, the search that adds to it, and the
/// links from one browser to another. A view only has to show an answer.
class Explorador : public Ventana {
public:
    /// Comes to the front with that id, from the cache or else by searching for it.
    QCoro::Task<> Ir(QString id);

    /// Caches an answer and lists it. False when it could not be saved.
    bool Guardar(const QString& id, const QString& respuesta);

protected:
    /// What a search is doing. The values are the slots that the search button shows meanwhile.
    enum class Fase { Ninguna, Buscando = ranura::kBuscando, Actualizando = 6, BajandoLogo = 7 };

    Explorador(Escritorio& escritorio, const QString& nombre, Consulta consulta, EntornoDeExplorador entorno);

    /// The labels that the frame fills, for the view to place: the answer's name, and its date and age.
    Etiqueta* RótuloDelNombre(const QString& nombre);
    QHBoxLayout* FechaDeDescarga();

    /// A view's last load step: puts it under the search controls and reopens the entry shown last.
    void Cargar(Leyenda título, Etiqueta* pregunta, QLayout* cuerpo);

    virtual void Rellenar(const QString& id, const QString& respuesta) = 0;
    virtual void VaciarDatos() = 0;

    /// Downloads whatever goes with an answer that has just been fetched and shown.
    virtual QCoro::Task<> Completar(QString id, QString respuesta);

    void Pasar(Fase fase);

    /// Fills the window again, if it shows an entry.
    void Refrescar();

    Explorador& Otro(Consulta consulta) const { return entorno_.explorador(consulta); }

    /// Follow a link, unless its id is missing.
    void IrALaSerie(Consulta consulta, const QString& unidad) const;
    void IrAlEquipo(int id) const;

private:
    /// A search that the manager asked for, and the number that the ask took in `pedidos_`.
    struct Búsqueda {
        QString id;
        int pedido;
    };

    void Activar() override;

    void Lista_Change();
    QCoro::Task<> Buscar_Click();
    /// Runs the search, then each one asked for meanwhile, until none is waiting.
    QCoro::Task<> Atender(Búsqueda búsqueda);
    QCoro::Task<> Descargar(Búsqueda búsqueda);

    /// Selects an entry, or none with -1, and leaves that text in the list's box.
    void Señalar(int lugar, const QString& texto);
    void EnsancharDesplegable();
    void Elegir(int lugar);
    void Presentar();
    bool PresentarSiSePuede();
    void Vaciar();
    QString LeyendaDeBuscar() const;

    const Consulta consulta_;
    const EntornoDeExplorador entorno_;
    Caché caché_;
    int elegida_ = -1;
    bool llena_ = false;
    Fase fase_ = Fase::Ninguna;
    /// How many things the manager has asked of this window: searches, links, and typing or choosing in the
    /// list. The answer to an earlier ask must not take the window away from what a later one shows.
    int pedidos_ = 0;
    /// The latest search asked for while another was under way.
    std::optional<Búsqueda> pendiente_;

    QComboBox* lista_;
    QPushButton* buscar_;
    Etiqueta* nombre_ = nullptr;
    Etiqueta* fecha_ = nullptr;
    Etiqueta* tiempo_ = nullptr;
};

/// Makes a team's name look and work as a link.
Etiqueta* Enlace(Etiqueta* nombre, std::function<void()> acción);
