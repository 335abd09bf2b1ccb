#pragma once

#include "platform/ui/ventana.h"
#include "shared/textos.h"

/// The language that the settings name; `Ninguno` when they name none of the five.
Idioma IdiomaGuardado();

/// The language window: a button for each language over the flags of the game's countries.
class Idiomas : public Ventana {
public:
    Idiomas(Escritorio& escritorio, std::function<void()> alElegir);

    /// Makes the language current, stores it and hides the window.
    void Botón_Idioma_Click(Idioma idioma);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLayout* Botones();

    std::function<void()> alElegir_;
};
