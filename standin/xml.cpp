/*
 * Builds a document as text, line by line, while a stack of open tags supplies both the
 * indentation and the closing tags. Terminar empties that stack and returns the bytes, so it ends
 * a chain of calls.
 */
#include "standin/xml.h"

namespace sustituto {
namespace {

QString Cierre(const QString& etiqueta)
{
    // Attributes stay out of the closing tag, which takes just the name before the first blank.
    return "</" + etiqueta.section(' ', 0, 0) + ">";
}

} // namespace

Xml::Xml(const QString& raíz)
{
    Línea(R"(<?xml version="1.0" encoding="utf-8"?>)");
    Abrir(raíz);
}

Xml::Xml(const QString& archivo, const QDateTime& fecha) : Xml("HattrickData")
{
    Dato("FileName", archivo + ".xml").Dato("Version", "1.1").Dato("FetchedDate", fecha);
}

Xml& Xml::Abrir(const QString& etiqueta)
{
    // Written before the tag joins the stack, so that it is indented by its parents alone.
    Línea("<" + etiqueta + ">");
    abiertos_.append(etiqueta);
    return *this;
}

Xml& Xml::Cerrar()
{
    // The tag leaves the stack before the line is indented, which sets it level with its opening
    // tag. Something must be open, since takeLast() needs a list that is not empty.
    Línea(Cierre(abiertos_.takeLast()));
    return *this;
}

Xml& Xml::Dato(const QString& etiqueta, const QString& texto)
{
    // Only the text is escaped. The tag goes out as given, or its attributes would lose their
    // quotes.
    Línea("<" + etiqueta + ">" + texto.toHtmlEscaped() + Cierre(etiqueta));
    return *this;
}

Xml& Xml::Dato(const QString& etiqueta, qint64 número)
{
    return Dato(etiqueta, QString::number(número));
}

Xml& Xml::Dato(const QString& etiqueta, const QDateTime& fecha)
{
    return Dato(etiqueta, fecha.toString("yyyy-MM-dd HH:mm:ss"));
}

QByteArray Xml::Terminar()
{
    while (!abiertos_.isEmpty())
        Cerrar();
    return texto_.toUtf8();
}

void Xml::Línea(const QString& línea)
{
    texto_ += QString(2 * abiertos_.size(), ' ') + línea + "\r\n";
}

QString Disponible(const QString& nombre, bool disponible)
{
    return nombre + (disponible ? R"( Available="True")" : R"( Available="False")");
}

QByteArray DocumentoDeError(const QString& motivo, const QDateTime& fecha)
{
    return Xml("chpperror", fecha).Dato("Error", motivo).Terminar();
}

} // namespace sustituto
