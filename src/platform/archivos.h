#pragma once

// Files are read and written whole, in the ANSI code page. Paths are relative to the working folder,
// and a backslash in them is a folder separator.

#include <QStringList>

#include <functional>
#include <optional>

/// Nothing when the file is missing or cannot be read.
std::optional<QByteArray> LeerBytes(const QString& ruta);

/// The empty text when the file is missing or cannot be read.
QString LeerArchivo(const QString& ruta);

/// Replaces the file atomically; its folder must exist. On failure the old content stays and the
/// manager is told.
bool GuardarArchivo(const QString& texto, const QString& ruta);

/// Tells the manager that a file could not be saved: once, until it has been saved again.
void InformarDeFalloAlGuardar(const QString& ruta);

/// Chooses how the manager is told, and forgets the files that he has been told about.
void AlFallarUnGuardado(std::function<void(const QString& ruta)> aviso);

bool ExisteArchivo(const QString& ruta);
void BorrarArchivo(const QString& ruta);

/// Creates the folder when it is missing. A failure shows when something is saved into it.
void CrearCarpeta(const QString& ruta);

/// The names of the folder's files that end in `extensión` (".hrf"), in name order. Letter case is ignored.
QStringList ListarArchivos(const QString& carpeta, const QString& extensión);

/// A UTF-8 text compiled into the program, such as "textos/es.tsv".
QString LeerRecurso(const QString& nombre);
