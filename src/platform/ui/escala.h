#pragma once

// Windows are designed for a screen of 12000 × 9000 twips, 15 to a pixel, and grow with the real one.

#include <QFont>
#include <QSize>

class QWidget;

/// Takes the two factors from the area, in pixels, that the desktop leaves to windows.
void FijarEscala(QSize área);

/// A horizontal and a vertical design measure in pixels.
int Ancho(int twips);
int Alto(int twips);

/// A measure that grows with the fonts, by the smaller factor: margins, gaps, icons, the width of a box.
int Medida(int twips);

/// The design size of ordinary text, in points.
inline constexpr double kCuerpo = 8;

/// The program's font at a design size.
QFont Letra(double puntos = kCuerpo);
QFont Negrita(double puntos = kCuerpo);

/// The same in the narrow cut, for dense tables.
QFont LetraEstrecha(double puntos = kCuerpo);

/// Gives a window its design size, scaled, as the least that it needs; its layouts place the controls.
void Escalar(QWidget& ventana, QSize twips);
