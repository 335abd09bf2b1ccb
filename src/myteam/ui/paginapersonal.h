#pragma once

#include "myteam/ui/pagina.h"

/// The team's and its owner's basic data.
class PáginaPersonal : public PáginaDeLogi {
public:
    PáginaPersonal();
};
