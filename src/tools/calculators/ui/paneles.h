#pragma once

// What the calculators show round their inputs: headings, results and notes.

#include "platform/ui/formularios.h"

#include <QPlainTextEdit>

/// The caption over an input. One named "P149" shows slot 149, followed by `sufijo`.
Etiqueta* Encabezado(const QString& nombre, const QString& sufijo = {});

/// A result in large white type, for a `Marcador`.
Etiqueta* CifraGrande(const QString& nombre, double puntos = 32);

/// A navy board that shows results under their caption.
QWidget* Marcador(Etiqueta* leyenda, QLayout* resultados);

/// The same for one result, and any unit after it.
QWidget* Marcador(Etiqueta* leyenda, Etiqueta* resultado, Etiqueta* unidad = nullptr);

/// The ideal share of a type of seat, counted from 0.
Etiqueta* CuotaIdeal(int clase);

/// The heading over the ideal shares.
Etiqueta* TítuloDeCuotasIdeales(Leyenda leyenda);

/// A card with the level words in order, to read a rating by.
QWidget* TarjetaDeCalificaciones();

/// A card with the label `crédito` over a ticked list of those slots.
QWidget* TarjetaDeMéritos(const QString& crédito, const std::vector<int>& ranuras);

/// A long help text that scrolls.
QPlainTextEdit* CajaDeAyuda(const QString& nombre, Leyenda texto);

/// The usual merits of a calculator.
namespace ranura {

inline constexpr int kMismaFórmula = 190;
inline constexpr int kMuestraElPorcentaje = 191;
inline constexpr int kMásRápida = 192;
inline constexpr int kSinInternet = 193;

} // namespace ranura
