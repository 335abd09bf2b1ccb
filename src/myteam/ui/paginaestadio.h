#pragma once

#include "myteam/ui/pagina.h"

/// The arena's seats, now and after the expansion under way.
class PáginaEstadio : public PáginaDeLogi {
public:
    PáginaEstadio();
};
