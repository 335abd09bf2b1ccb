#include "platform/enlaces.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl&)> sustitutoActual;

} // namespace

bool AbrirEnlace(const QString& dirección)
{
    const QUrl enlace(dirección);
    // Given the path of a program, the desktop would run it.
    if (!enlace.isValid() || !QStringList{"http", "https", "mailto"}.contains(enlace.scheme()))
        return false;
    return sustitutoActual ? sustitutoActual(enlace) : QDesktopServices::openUrl(enlace);
}

void SustituirEnlaces(std::function<bool(const QUrl&)> sustituto)
{
    sustitutoActual = std::move(sustituto);
}
