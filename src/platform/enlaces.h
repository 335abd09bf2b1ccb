#pragma once

#include <QUrl>

#include <functional>

/// Hands an http, https or mailto address to the desktop's own browser or mail program. False for any
/// other address, and when the desktop has nothing to open it with.
[[nodiscard]] bool AbrirEnlace(const QString& dirección);

/// Lets a test take the links instead of the desktop; without a function, they are opened again.
void SustituirEnlaces(std::function<bool(const QUrl&)> sustituto);
