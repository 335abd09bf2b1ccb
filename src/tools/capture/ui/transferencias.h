#pragma once

#include "platform/ui/ventana.h"

class Captura;

/// Collects the players of copied transfer searches in a table, with the manager's notes under it.
class Transferencias : public Ventana {
public:
    Transferencias(Escritorio& escritorio, Captura& captura);
};
