/*
 * Shows one chapter at a time on a HojaDeCapítulo, under a heading for the rules or for the
 * tutorials, depending on which side of kPrimerTutorial the page lies.
 */
#include "info/ui/reglamento.h"

#include "info/ui/hojadecapitulo.h"
#include "platform/ui/formularios.h"
#include "shared/ranuras.h"
#include "shared/textos.h"

Reglamento::Reglamento(Escritorio& escritorio)
    : Ventana(escritorio, "Reglamento"), texto_(new HojaDeCapítulo("Texto"))
{
    Componer([this] { return Texto(página_ < kPrimerTutorial ? ranura::kReglas : ranura::kTutoriales); },
             Columna({Tarjeta("Hoja", Columna({texto_}))}));
    // So that the keys turn the pages from the start.
    setFocusProxy(texto_);
}

void Reglamento::Rellenar(int página)
{
    if (const std::optional<QString> capítulo = TextoDelCapítulo(página)) {
        // Set before Rotular, because the heading's function reads it.
        página_ = página;
        texto_->Poner(*capítulo);
        Rotular(*this);
    }
    Mostrar();
}
