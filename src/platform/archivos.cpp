/*
 * Reads, saves and lists files, accepting paths with either slash. Text files are converted to and
 * from ANSI, while resources are UTF-8. A failed save is reported once per path through the
 * listener, and again only after a write there has succeeded or a new listener is set.
 */
#include "platform/archivos.h"

#include "platform/codigos.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>
#include <QSet>

namespace {

std::function<void(const QString&)> avisoDeFallo;
QSet<QString> fallosAvisados;

QString RutaNativa(QString ruta)
{
    return ruta.replace('\\', '/');
}

bool Reemplazar(const QByteArray& bytes, const QString& ruta)
{
    // QSaveFile writes to a temporary file and renames it in commit(), so a failure midway leaves
    // the old file whole.
    QSaveFile archivo(ruta);
    // Unbuffered, because commit() does not notice when its own flush meets a full disk.
    return archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           archivo.write(bytes) == bytes.size() && archivo.commit();
}

} // namespace

std::optional<QByteArray> LeerBytes(const QString& ruta)
{
    QFile archivo(RutaNativa(ruta));
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray bytes = archivo.readAll();
    // readAll() returns what it got even when reading broke off, so only error() tells a partial
    // read from a full one.
    if (archivo.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

QString LeerArchivo(const QString& ruta)
{
    // A file that cannot be read gives the same empty text as an empty file.
    return DeAnsi(LeerBytes(ruta).value_or(QByteArray()));
}

bool GuardarArchivo(const QString& texto, const QString& ruta)
{
    const QByteArray bytes = AAnsi(texto);
    // Equal content is not written again. An unreadable file gives nullopt, which differs even
    // from empty bytes, so an empty text still creates its file.
    if (LeerBytes(ruta) == bytes)
        return true;
    if (!Reemplazar(bytes, RutaNativa(ruta))) {
        InformarDeFalloAlGuardar(ruta);
        return false;
    }
    fallosAvisados.remove(RutaNativa(ruta));
    return true;
}

void InformarDeFalloAlGuardar(const QString& ruta)
{
    const QString nativa = RutaNativa(ruta);
    if (fallosAvisados.contains(nativa))
        return;
    // Marked before the call, so that a listener that fails to save to the same path is not called
    // again from within itself.
    fallosAvisados.insert(nativa);
    if (avisoDeFallo)
        avisoDeFallo(nativa);
}

void AlFallarUnGuardado(std::function<void(const QString& ruta)> aviso)
{
    avisoDeFallo = std::move(aviso);
    fallosAvisados.clear();
}

bool ExisteArchivo(const QString& ruta)
{
    return QFile::exists(RutaNativa(ruta));
}

void BorrarArchivo(const QString& ruta)
{
    QFile::remove(RutaNativa(ruta));
}

void CrearCarpeta(const QString& ruta)
{
    QDir().mkpath(RutaNativa(ruta));
}

QStringList ListarArchivos(const QString& carpeta, const QString& extensión)
{
    QStringList nombres;
    for (QDirIterator archivos(RutaNativa(carpeta), QDir::Files); archivos.hasNext();) {
        // next() moves on to the entry that fileName() then names. The ending is compared without
        // case, so "A.HRF" matches ".hrf".
        if (archivos.next().endsWith(extensión, Qt::CaseInsensitive))
            nombres += archivos.fileName();
    }
    nombres.sort(Qt::CaseInsensitive);
    return nombres;
}

QString LeerRecurso(const QString& nombre)
{
    return QString::fromUtf8(LeerBytes(":/" + nombre).value_or(QByteArray()));
}
