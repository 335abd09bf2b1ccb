#pragma once

// How numbers and dates are shown under the regional settings (Qt's default locale). Nothing that is
// written to a file or read from one depends on them.

#include <QDateTime>
#include <QString>

#include <optional>

/// The shortest form with "." as decimal mark: 15 significant digits of a double, 7 of a float.
QString ConPunto(double número);
QString ConPunto(float número);

/// The same with the regional decimal mark.
QString ConMarcaRegional(double número);
QString ConMarcaRegional(float número);

/// "79,4%": a percentage in single precision, with the regional decimal mark.
QString ConPorCiento(double porcentaje);

/// "#,##0": grouped by threes with the regional separator.
QString ConMiles(qint64 número);

/// "dd/mm/yy" and "dd/mm/yy hh:mm" with the regional separators.
QString FormatoDeFecha(QDate fecha);
QString FormatoDeFechaYHora(const QDateTime& momento);

/// Reads the game's "2008-09-26 18:30:05". The time or its seconds may be missing.
std::optional<QDateTime> LeerFecha(QStringView texto);
