#pragma once

// The rules and guides, which are Spanish in every language. They are plain text, and the shape of a line
// tells what it is.

#include <QStringList>

#include <optional>
#include <vector>

inline constexpr int kCapítulos = 40;

/// The chapters before this one are the rules; the rest are tutorials.
inline constexpr int kPrimerTutorial = 31;

/// Nothing for a number that is no chapter.
std::optional<QString> TextoDelCapítulo(int número);

inline const QString kViñeta = "• ";

enum class ClaseDeLínea {
    Vacía,
    Advertencia, ///< In square brackets, before the title.
    Título,
    Apartado, ///< A sub-heading: all in capitals.
    Pregunta, ///< A short line that asks what the next paragraph answers.
    Párrafo,
    Viñeta,
    CabezaDeTabla,
    FilaDeTabla,
};

std::vector<ClaseDeLínea> ClasificarLíneas(const QStringList& líneas);

/// Whether a cell of a table is an amount, such as "1.250 €" or "-5 %", rather than words.
bool EsCantidad(const QString& celda);
