// Writes answers laid out like the game's: UTF-8, CR LF, one element to a line, never self-closed.
#pragma once

#include <QDateTime>
#include <QStringList>

namespace sustituto {

/// Readers take the first element whose name *ends* as they expect, so `Cash` has to be written before
/// `ExpectedCash`. A tag may carry attributes after its name.
class Xml {
public:
    explicit Xml(const QString& raíz);

    /// A document of the game, with the header that all of them share.
    Xml(const QString& archivo, const QDateTime& fecha);

    Xml& Abrir(const QString& etiqueta);
    Xml& Cerrar();
    Xml& Dato(const QString& etiqueta, const QString& texto);
    Xml& Dato(const QString& etiqueta, qint64 número);
    Xml& Dato(const QString& etiqueta, const QDateTime& fecha);

    /// Closes whatever is still open.
    QByteArray Terminar();

private:
    void Línea(const QString& línea);

    QString texto_;
    QStringList abiertos_;
};

/// The tag of a value that the game withholds at times.
QString Disponible(const QString& nombre, bool disponible = true);

/// The game reports its errors in a document, under HTTP status 200.
QByteArray DocumentoDeError(const QString& motivo, const QDateTime& fecha);

} // namespace sustituto
