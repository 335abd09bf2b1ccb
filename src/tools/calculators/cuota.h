#pragma once

#include <QString>

/// What percentage of `total` a part is, to that many decimals, halves going up; 0 of a total of 0.
float Cuota(double parte, double total, int decimales = 0);

/// "79,4%", with the regional decimal mark.
QString ConPorCiento(double porcentaje);
