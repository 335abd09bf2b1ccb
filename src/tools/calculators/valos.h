#pragma once

#include <QtGlobal>

/// What a player who is worth `valor` at his current form would be worth at another.
qint64 ValorEnOtraForma(double valor, int formaActual, int otraForma);
