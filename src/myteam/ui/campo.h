#pragma once

#include "platform/ui/formularios.h"

/// A drawn pitch with the eleven places of a four-four-two, the keeper (1) on top and the forwards (10, 11)
/// at the bottom. `sufijo` ends the names of the captions; `nombre` and `nota` make the two labels
/// under each, of which the keeper has only the first.
QWidget* CampoDeJuego(const QString& sufijo, const std::function<Etiqueta*(int plaza)>& nombre,
                      const std::function<Etiqueta*(int plaza)>& nota);
