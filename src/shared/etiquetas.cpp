/*
 * Takes values out of markup by text search and decodes the character references in them.
 * ValorEtiqueta and ValorEtiquetaEn share ValorDesde and differ in where the search starts and in
 * what a miss gives. Elementos cuts the text into one piece for each element and leaves the pieces
 * encoded, so that a decoded angle bracket cannot cut short a value looked up in them later.
 */
#include "shared/etiquetas.h"

#include "platform/codigos.h"

#include <optional>

namespace {

std::optional<QString> ValorDesde(const QString& texto, qsizetype desde, const QString& etiqueta)
{
    const auto lugar = texto.indexOf(etiqueta + '>', desde);
    if (lugar < 0)
        return std::nullopt;
    const auto principio = lugar + etiqueta.size() + 1;
    const auto fin = texto.indexOf('<', principio);
    if (fin < 0)
        return std::nullopt;
    return DecodificarEntidades(texto.mid(principio, fin - principio));
}

/// Where the next opening tag of exactly that name begins, or the end of the text.
qsizetype Apertura(const QString& texto, const QString& nombre, qsizetype desde)
{
    const QString marca = '<' + nombre;
    for (auto lugar = texto.indexOf(marca, desde); lugar >= 0; lugar = texto.indexOf(marca, lugar + 1)) {
        const auto detrás = lugar + marca.size();
        // The character after the name decides: a search for Team must pass over TeamName.
        if (detrás < texto.size() && (texto[detrás] == '>' || texto[detrás].isSpace()))
            return lugar;
    }
    return texto.size();
}

QChar CarácterDe(QStringView número)
{
    constexpr std::pair<QStringView, char16_t> kEspeciales[] = {
        {u"8364", u'€'}, {u"353", u's'}, {u"382", u'z'}, {u"269", u'c'}};
    // These four numbers do not fit in the single byte used below and would end as a question
    // mark; the three letters lose their accent.
    for (const auto& [especial, carácter] : kEspeciales) {
        if (número == especial)
            return carácter;
    }
    bool cabe = false;
    const uint código = número.toUInt(&cabe);
    // A number too large for the type leaves cabe false and also gives a question mark.
    return cabe && código < 255 ? DeAnsi(QByteArray(1, static_cast<char>(código))).front() : u'?';
}

/// Replaces the reference that the text ends in, if it ends in one.
bool DecodificarElFinal(QString& texto)
{
    if (!texto.endsWith(';'))
        return false;
    const QStringView resto = QStringView(texto).chopped(1);
    qsizetype cifras = 0;
    while (cifras < resto.size() && SonCifras(resto.mid(resto.size() - cifras - 1, 1)))
        ++cifras;
    if (cifras == 0 || !resto.chopped(cifras).endsWith(u"&#"))
        return false;
    const QChar carácter = CarácterDe(resto.right(cifras));
    // The three extra characters are the ampersand, the hash and the semicolon: a reference to 65
    // has two digits and loses five characters.
    texto.chop(cifras + 3);
    texto += carácter;
    return true;
}

} // namespace

QString ValorEtiqueta(const QString& texto, const QString& etiqueta)
{
    return ValorDesde(texto, 0, etiqueta).value_or(kNoEncontrado);
}

QString ValorEtiquetaEn(const QString& texto, const QString& ancla, const QString& etiqueta)
{
    const auto lugar = texto.indexOf(ancla + '>');
    return lugar < 0 ? QString() : ValorDesde(texto, lugar + ancla.size() + 1, etiqueta).value_or(QString());
}

std::vector<QString> Elementos(const QString& texto, const QString& nombre)
{
    const QString cierre = "</" + nombre + '>';
    std::vector<QString> elementos;
    for (auto lugar = Apertura(texto, nombre, 0); lugar < texto.size();) {
        const auto siguiente = Apertura(texto, nombre, lugar + 1);
        QStringView elemento = QStringView(texto).mid(lugar, siguiente - lugar);
        elemento = elemento.mid(elemento.indexOf('>') + 1);
        // Without a closing tag indexOf gives -1, and left(-1) keeps the whole piece.
        elementos.push_back(elemento.left(elemento.indexOf(cierre)).toString());
        lugar = siguiente;
    }
    return elementos;
}

QString DecodificarEntidades(const QString& texto)
{
    if (!texto.contains(u"&#"))
        return texto;
    // Decoding as the result grows also catches a reference that decoding itself completes.
    QString resultado;
    for (const QChar carácter : texto) {
        resultado += carácter;
        // A decoded 59 is itself a semicolon and may end another reference standing before it,
        // hence the loop. It comes to an end because each replacement shortens the text.
        while (DecodificarElFinal(resultado)) {
        }
    }
    return resultado;
}
