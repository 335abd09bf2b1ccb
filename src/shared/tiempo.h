#pragma once

#include <QString>

/// The age of a date in words, "(hace 2 días)"; empty when it is not in the past or not a date.
QString HaceTiempo(const QString& fecha);
