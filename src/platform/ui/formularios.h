#pragma once

// The forms kit, whole: what a window's source includes.

#include "platform/ui/avisos.h"
#include "platform/ui/colores.h"
#include "platform/ui/controles.h"
#include "platform/ui/dibujo.h"
#include "platform/ui/disposicion.h"
#include "platform/ui/escala.h"
#include "platform/ui/leyendas.h"
#include "platform/ui/ventana.h"

/// Readies the kit, before the first window: the look, the scale for the `área` that the desktop leaves to
/// windows, the source of the `textos` by slot, and the error box for a file that cannot be saved.
void InstalarFormularios(QSize área, std::function<QString(int ranura)> textos);
