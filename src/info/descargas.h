#pragma once

// The count of this version's downloads, which the maker's site keeps in a text file.

#include <QString>

QString DirecciónDelContador(const QString& web);

/// "1.234 descargas del Zerlo 2.17"; empty when the answer does not begin with a number.
QString TextoDelContador(const QString& respuesta);
