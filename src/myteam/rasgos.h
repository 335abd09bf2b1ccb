#pragma once

// The words for a player's traits, in the current language. A text outside its scale gives the empty text.

#include <QString>

QString PalabraEspecialidad(const QString& valor);
QString PalabraCarácter(const QString& valor);
QString PalabraHonestidad(const QString& valor);
QString PalabraDeEntrenador(const QString& tipo);

/// Aggressiveness is shown upside down, so that more is better as in the other traits.
QString AgresividadMostrada(const QString& valor);
QString PalabraAgresividad(const QString& mostrada);
