#pragma once

#include <QtGlobal>

/// An amount in euros, in the currency of the current language: reais in Português, pounds in English.
qint64 MonedaPorIdioma(qint64 euros);
