#pragma once

#include "platform/ui/ventana.h"

/// The game's level words, each beside its number.
class Equivalencias : public Ventana {
public:
    explicit Equivalencias(Escritorio& escritorio);
};
