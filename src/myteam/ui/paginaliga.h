#pragma once

#include "myteam/ui/pagina.h"

/// The team's place in its series, and its runs.
class PáginaLiga : public PáginaDeLogi {
public:
    PáginaLiga();
};
