#pragma once

#include "shared/textos.h"

#include <QtGlobal>

/// Whether the current language counts in euros, so that amounts stay as they are.
bool EnEuros();

/// An amount in euros, in the currency of the current language: reais in Português, pounds in English.
qint64 MonedaPorIdioma(qint64 euros);

/// The same for an amount that may have a fraction. Pounds are always whole.
double MonedaConFracción(double euros);
