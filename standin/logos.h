// Club badges, drawn on request. They hold no text: fonts would need a QGuiApplication.
#pragma once

#include <QByteArray>
#include <QString>

namespace sustituto {

/// Where the team's logo is served, as JPEG or as PNG; empty for a team without one.
QString RutaDeLogo(int equipo);

/// The image file at that path; empty when there is none.
QByteArray Logo(const QString& ruta);

} // namespace sustituto
