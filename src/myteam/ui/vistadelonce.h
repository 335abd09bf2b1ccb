#pragma once

#include "myteam/once.h"
#include "platform/ui/formularios.h"

/// The panel that shows the picks on a pitch, over the players page.
class VistaDelOnce : public QWidget {
public:
    /// Its bottom right corner stays free for a button of that width.
    explicit VistaDelOnce(int anchoDelBotón);

    void Mostrar(const QMap<int, PlazaDelOnce>& once);

private:
    Etiqueta* Nombre(int plaza);
    QWidget* Cargo(const QString& rótulo, int plaza);

    std::map<int, Etiqueta*> nombres_;
    std::map<int, Etiqueta*> notas_;
};
