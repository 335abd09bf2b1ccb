/*
 * Cuts values out of larger texts by searching for what surrounds them. LeerClave is BuscarClave
 * with a mark in place of a missing value, and TextoEntre also returns a position from which the
 * next search can go on.
 */
#include "shared/busqueda.h"

namespace {

bool EsCifra(QChar carácter)
{
    return carácter >= '0' && carácter <= '9';
}

} // namespace

QString LeerClave(const QString& texto, const QString& sección, const QString& clave)
{
    return BuscarClave(texto, sección, clave).value_or(kNoEncontrado);
}

std::optional<QString> BuscarClave(const QString& texto, const QString& sección, const QString& clave)
{
    const QString cabecera = '[' + sección + ']';
    const auto lugarDeCabecera = texto.indexOf(cabecera);
    if (lugarDeCabecera < 0)
        return std::nullopt;
    const auto lugarDeClave = texto.indexOf(clave + '=', lugarDeCabecera + cabecera.size());
    if (lugarDeClave < 0)
        return std::nullopt;
    const auto principio = lugarDeClave + clave.size() + 1;
    const auto fin = texto.indexOf('\r', principio);
    // A length of -1 takes the rest of the text, for a last line without a CR.
    return texto.mid(principio, fin < 0 ? -1 : fin - principio);
}

Fragmento TextoEntre(const QString& texto, int inicio, const QString& apertura, const QString& cierre)
{
    // Positions are 1-based outside and 0-based here: in "a[b]c" from 1, the brackets enclose "b"
    // and Fin is 4, the place of the closing one.
    const auto lugar = inicio < 1 ? -1 : texto.indexOf(apertura, inicio - 1);
    if (lugar < 0)
        return {kNoEncontrado, 0};
    const auto principio = lugar + apertura.size();
    auto fin = texto.indexOf(cierre, principio);
    if (fin < 0) {
        fin = texto.size();
        while (fin > principio && texto[fin - 1] == ' ')
            --fin;
    }
    return {texto.mid(principio, fin - principio), static_cast<int>(fin) + 1};
}

QString PrimerNúmero(const QString& texto)
{
    // Without a digit both ends meet at the end of the text and the result is empty; "a 1 200 x"
    // gives "1 200".
    const auto principio = std::ranges::find_if(texto, EsCifra);
    const auto fin = std::find_if(principio, texto.end(), [](QChar c) { return !EsCifra(c) && c != ' '; });
    return QStringView(principio, fin).trimmed().toString();
}

bool SonCifras(QStringView texto)
{
    return !texto.isEmpty() && std::ranges::all_of(texto, EsCifra);
}
