#pragma once

#include "browsers/clasificacion.h"
#include "browsers/ui/explorador.h"

/// The browser of standings: the table of a series, with the places that go up and down.
class Ligas : public Explorador {
public:
    Ligas(Escritorio& escritorio, EntornoDeExplorador entorno);

private:
    /// A label of the table, and what it shows.
    struct Celda {
        Etiqueta* etiqueta;
        int fila;
        QString PuestoDeLiga::*campo;
    };

    /// The label beside some places, and the line that parts them from the rest.
    struct Zona {
        Etiqueta* rótulo;
        QWidget* línea;
    };

    QWidget* Serie();
    QWidget* Tabla();
    void AñadirPuesto(QGridLayout& tabla, int fila);
    void AñadirZonas(QGridLayout& tabla);

    void Rellenar(const QString& id, const QString& respuesta) override;
    void VaciarDatos() override;
    void Pintar(const ClasificaciónDeLiga& clasificación);
    void Marcar(const ZonasDeLiga& zonas);

    QString unidadActual_;
    PremioDeSerie premio_ = PremioDeSerie::Ascenso;
    std::array<int, kEquiposPorSerie> idsFilas_{};
    Etiqueta* país_ = Dato("dLeagueName");
    Etiqueta* nivel_ = Dato("dLeagueLevel");
    Etiqueta* últimoNivel_ = Dato("dMaxLevel");
    std::vector<Celda> celdas_;
    std::vector<Zona> zonas_;
};
