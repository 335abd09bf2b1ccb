#pragma once

// Message boxes.

#include "platform/aviso.h"

#include <functional>

/// Shows a box with an OK button and returns when it is closed.
void Avisar(const Aviso& aviso);

/// The same with the error icon, under the title "Error".
void AvisarError(const QString& texto);

/// Lets a test take the messages instead of the screen; without a function, boxes are shown again.
void SustituirAvisos(std::function<void(const Aviso&)> sustituto);
