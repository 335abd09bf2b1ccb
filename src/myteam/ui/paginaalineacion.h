#pragma once

#include "myteam/ui/pagina.h"

/// The line-up stored in a snapshot. Its tab is hidden, since a download stores none.
class PáginaAlineación : public PáginaDeLogi {
public:
    PáginaAlineación();

    void Mostrar(const Paneles& paneles) override;

private:
    std::vector<Etiqueta*> nombres_;
};
