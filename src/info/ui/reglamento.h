#pragma once

#include "platform/ui/ventana.h"

class HojaDeCapítulo;

/// The reader of the rules and the tutorials.
class Reglamento : public Ventana {
public:
    explicit Reglamento(Escritorio& escritorio);

    /// Comes to the front with that chapter; given a number that is no chapter, with what it showed.
    void Rellenar(int página);

private:
    HojaDeCapítulo* texto_;
    int página_ = 0;
};
