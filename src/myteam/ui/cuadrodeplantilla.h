#pragma once

#include "myteam/ui/vistadejugadores.h"
#include "platform/ui/etiqueta.h"

/// The player table with what is lined up with its columns: totals and group labels above, and sort arrows.
class CuadroDePlantilla : public QWidget {
public:
    /// The squad must outlive it.
    CuadroDePlantilla(const Plantilla& plantilla, std::function<void(const FilaJugador&, Celda)> alPulsar);

    /// Shows the squad as it is now, in the stored order.
    void Renovar();

protected:
    void resizeEvent(QResizeEvent*) override { Colocar(); }
    void showEvent(QShowEvent*) override { Colocar(); }

private:
    struct Encabezamiento {
        Etiqueta* etiqueta;
        Celda desde;
        Celda hasta;
    };
    struct Flecha {
        Etiqueta* control;
        OrdenDeColumna orden;
    };

    Etiqueta* Encabezar(Etiqueta* etiqueta, Celda desde, Celda hasta);
    Etiqueta* Total(const QString& nombre, int pista, Celda columna);
    void Ordenar(OrdenDeColumna orden);
    void ColorearFlechas();
    void Colocar();
    QRect Columnas(Celda desde, Celda hasta, int arriba, int alto) const;

    const Plantilla& plantilla_;
    ModeloDeJugadores* modelo_;
    VistaDeJugadores* Tabla;
    std::optional<OrdenDeColumna> orden_;
    std::vector<Encabezamiento> encabezamientos_;
    std::vector<Flecha> flechas_;
    QWidget* Estrella;
    Etiqueta* Menú7;
    Etiqueta* media_;
    Etiqueta* Edades;
    Etiqueta* Salarios;
    Etiqueta* Valores;
    Etiqueta* Estrellas;
};
