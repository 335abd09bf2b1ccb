#pragma once

#include "platform/ui/ventana.h"

#include <QCoroTask>

class Etiqueta;

/// The start page: what the program is, whom it thanks and where to find its maker.
class Inicial : public Ventana {
public:
    explicit Inicial(Escritorio& escritorio);

protected:
    void Activar() override;

private:
    QCoro::Task<> ContarDescargas();

    Etiqueta* contador_;
};
