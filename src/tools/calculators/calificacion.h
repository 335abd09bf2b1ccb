#pragma once

#include <QString>

/// "7 = bueno".
QString NivelConPalabra(int nivel);

/// A rating in tenths of a level as its level word and the percent reached inside that level:
/// "débil 30%", or "divino+2 50%" beyond the last word. Empty unless it is above 0.
QString TextoDeCalificación(double décimas);

/// All the level words, from worst to best.
QString EscalaDeCalificaciones();
