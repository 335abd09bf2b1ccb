#pragma once

// The services answer in XML, which is never parsed: a value is the text between "name>" and the next "<".
// So "TeamName" also matches <HomeTeamName>, and "<TeamName" only the element itself.

#include "shared/busqueda.h"

#include <vector>

/// The first such value, decoded; `kNoEncontrado` when the tag is missing or the text is cut off in it.
QString ValorEtiqueta(const QString& texto, const QString& etiqueta);

/// The first such value after "ancla>", decoded; the empty text when either is missing.
QString ValorEtiquetaEn(const QString& texto, const QString& ancla, const QString& etiqueta);

/// What stands inside each element of that name, with or without attributes, so that a value missing from
/// one is not taken from the next. An element that is not closed ends where the next begins.
std::vector<QString> Elementos(const QString& texto, const QString& nombre);

/// Replaces decimal character references; named and malformed ones stay.
QString DecodificarEntidades(const QString& texto);
