#pragma once

#include "app/navegacion.h"
#include "platform/ui/formularios.h"

class Tira;

/// The main window: the desktop of the child windows between two borders, over the menu strip and the
/// status line.
class Principal : public QWidget {
public:
    explicit Principal(const Navegación& navegación);

    Escritorio& Hijas() { return *escritorio_; }

    /// Relabels the strip and its bars in the current language.
    void Menús();

private:
    Escritorio* escritorio_;
    Tira* tira_;
};
