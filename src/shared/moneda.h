#pragma once

#include "shared/textos.h"

#include <QtGlobal>

enum class Moneda : quint8 { Euro, Real, Libra };

/// The currency in which a language shows amounts: several languages share the euro.
Moneda MonedaDe(Idioma idioma);

/// Whether the current language counts in euros, so that amounts stay as they are.
bool EnEuros();

/// An amount in euros, in the currency of the current language: reais in Português, pounds in English.
qint64 MonedaPorIdioma(qint64 euros);

/// The same for an amount that may have a fraction. Pounds are always whole.
double MonedaConFracción(double euros);
