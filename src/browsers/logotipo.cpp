/*
 * Passes a logo through the same decoding test before it is saved and after it is read, so both
 * ways agree on what a picture is. The decoded image is thrown away when saving, because the file
 * keeps the download itself.
 */
#include "browsers/logotipo.h"

#include "browsers/consulta.h"
#include "platform/archivos.h"
#include "platform/codigos.h"
#include "shared/etiquetas.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr int kLadoMáximo = 4096;

QString Ruta(const QString& id)
{
    return RasgosDe(Consulta::Equipo).carpeta + '/' + id + ".jpg";
}

/// Any manager can point his logo anywhere, so only the common decoders see it, and only at a sane size.
QImage Decodificar(QByteArray bytes)
{
    static const QByteArrayList kFormatos = {"jpeg", "gif", "png"};
    QBuffer origen(&bytes);
    QImageReader lector(&origen);
    // The format is recognised from the bytes, as the buffer has no file name, so a GIF kept under
    // .jpg still opens.
    if (!kFormatos.contains(lector.format()))
        return {};
    const QSize tamaño = lector.size();
    // The size comes from the header, so a picture of 5000 by 10 is refused before its pixels are
    // decoded. One of 4096 by 4096 still passes.
    return tamaño.isValid() && std::max(tamaño.width(), tamaño.height()) <= kLadoMáximo ? lector.read()
                                                                                        : QImage();
}

} // namespace

QString DirecciónDelLogotipo(const QString& respuesta)
{
    return ValorEtiqueta(respuesta, "LogoURL");
}

void GuardarLogotipo(const QString& id, const QString& descarga)
{
    if (!Decodificar(AAnsi(descarga)).isNull())
        GuardarArchivo(descarga, Ruta(id));
}

QImage LeerLogotipo(const QString& id)
{
    // When nothing can be read, the empty array decodes to a null image and needs no case of its
    // own.
    QImage logotipo = Decodificar(LeerBytes(Ruta(id)).value_or(QByteArray()));
    if (logotipo.isNull())
        BorrarArchivo(Ruta(id));
    return logotipo;
}
