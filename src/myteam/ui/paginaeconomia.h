#pragma once

#include "myteam/ui/pagina.h"

/// This week's and last week's accounts, the cash and its forecast.
class PáginaEconomía : public PáginaDeLogi {
public:
    PáginaEconomía();
};
