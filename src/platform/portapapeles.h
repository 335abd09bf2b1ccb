#pragma once

#include <QString>

#include <functional>

class QObject;

/// The clipboard's text with CR LF line ends; empty when it holds no text.
QString TextoDelPortapapeles();

void PonerEnElPortapapeles(const QString& texto);

/// Calls `acción` at every change of the clipboard, for as long as `dueño` lives.
void AlCambiarElPortapapeles(QObject* dueño, std::function<void()> acción);
