#pragma once

#include "myteam/jugadores.h"
#include "myteam/ui/logi.h"
#include "standin/siembra.h"
#include "tests/soporte/ventanas.h"

#include <QScrollBar>
#include <QTableView>

/// A snapshot's section for a fit Spaniard of level 5 in everything; `cambios` ("for=6 ska=2") come first,
/// and so hold.
QString SecciónDeJugador(int id, const QString& cambios = {});

/// A snapshot of a Spanish club on that day of September 2008, followed by `resto`.
QString TextoDeHrf(int día, const QString& resto);

/// A fixture for the my-team window, with the stand-in for its outside services.
class PruebaDeMiEquipo : public PruebaDeVentana {
protected:
    PruebaDeMiEquipo() { UsarServicios(servidor); }

    static void PlantarHrf(int día, const QString& resto);

    /// Loads the window on its players page, with the snapshot of that place in the list if there is one.
    void Cargar(int lugar = 0);
    void ElegirHrf(int lugar);

    QTableView& Tabla() { return Hijo<QTableView>(*logi, "Tabla"); }
    QScrollBar& Barra() { return Hijo<QScrollBar>(*logi, "Barra"); }

    /// Rows count from 0, in display order.
    QVariant EnTabla(int fila, Celda celda, int papel = Qt::DisplayRole);
    QColor Fondo(int fila, Celda celda) { return EnTabla(fila, celda, Qt::BackgroundRole).value<QColor>(); }
    QStringList Nombres(int filas);
    void PulsarCelda(int fila, Celda celda);

    sustituto::Servidor servidor;
    Logi* logi = nullptr;
};
