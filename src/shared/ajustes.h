#pragma once

// The settings file, Zerlo.ini. Nothing of it is kept in memory: every change reads and rewrites it.

#include <QString>

#include <functional>

/// Creates the file, with its header alone, when it is missing.
void CrearAjustes();

/// The file's whole text.
QString TextoDeAjustes();

/// The key's value, or `kNoEncontrado`.
QString LeerAjuste(const QString& clave);

/// Changes the key in place, or appends it. False when it could not be saved.
bool GuardarAjuste(const QString& clave, const QString& valor);

/// Lets `cambio` edit the whole text and saves it. A missing or empty file gets its header first; one that
/// cannot be read is left alone, and false is returned.
bool ModificarAjustes(const std::function<void(QString& texto)>& cambio);
