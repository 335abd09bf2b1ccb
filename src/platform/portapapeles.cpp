#include "platform/portapapeles.h"

#include "platform/codigos.h"

#include <QClipboard>
#include <QGuiApplication>

QString TextoDelPortapapeles()
{
    return ConCrLf(QGuiApplication::clipboard()->text());
}

void PonerEnElPortapapeles(const QString& texto)
{
    QGuiApplication::clipboard()->setText(texto);
}

void AlCambiarElPortapapeles(QObject* dueño, std::function<void()> acción)
{
    // Queued, so that the action may itself change the clipboard.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, dueño, std::move(acción),
                     Qt::QueuedConnection);
}
