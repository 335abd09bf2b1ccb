#pragma once

// Reading and rounding numbers. None of it depends on the regional settings.

#include <QString>

#include <optional>

/// Whole numbers saturate here: far above any sum in the game, exact in a double, and with room in 64 bits
/// to convert and add them up.
inline constexpr qint64 kEnteroMáximo = 1'000'000'000'000'000;

/// The number that a text begins with, or 0. Blanks are skipped wherever they stand and "." is the decimal
/// mark; a sign, an exponent and the prefixes &H and &O are understood.
double NúmeroInicial(QStringView texto);

/// The same, but nothing when the text does not begin with a number.
std::optional<double> LeerNúmeroInicial(QStringView texto);

/// The same without the prefixes: "&H10" and "&O17" begin with no number.
double NúmeroDecimalInicial(QStringView texto);

/// The same, but nothing when the text does not begin with a number.
std::optional<double> LeerNúmeroDecimalInicial(QStringView texto);

/// Nothing unless the whole text is one number.
std::optional<double> LeerNúmero(QStringView texto);

/// The index that the text spells exactly ("7", not "07" or "7.0"), when it is below `cuántos`.
std::optional<int> ÍndiceExacto(const QString& texto, int cuántos);

/// To that many decimals, halves going up: -2.5 gives -2.
float Redondear(float valor, int decimales);

/// The same to one decimal, for a value that was worked out in double precision.
float ADécimas(double valor);

/// What percentage of `total` a part is, rounded the same way; 0 of a total of 0.
float Cuota(double parte, double total, int decimales = 0);

/// To a whole number, halves going up, without the loss of single precision.
qint64 RedondearEntero(double valor);

/// To a whole number, halves going to the even neighbour.
qint64 RedondearAlPar(double valor);

/// The decimal number that a text begins with, rounded that way to the nearest `int`.
int EnteroDecimalInicial(QStringView texto);
