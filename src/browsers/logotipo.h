#pragma once

// A team's logo is kept beside its answer, byte for byte and under one name whatever its format.

#include <QImage>

/// Where the team's answer says that its logo is; empty when it has none.
QString DirecciónDelLogotipo(const QString& respuesta);

/// Keeps a download, unless it is no picture: then the logo kept before stays.
void GuardarLogotipo(const QString& id, const QString& descarga);

/// The logo kept, or a null image. A file that is no picture is deleted.
QImage LeerLogotipo(const QString& id);
