#pragma once

#include "platform/ui/ventana.h"

/// Five tips on using the program.
class Consejos : public Ventana {
public:
    explicit Consejos(Escritorio& escritorio);
};
