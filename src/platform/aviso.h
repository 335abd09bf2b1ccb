#pragma once

#include <QString>

enum class Icono { Error, Advertencia, Pregunta };

/// What a message box says.
struct Aviso {
    QString texto;
    QString título;
    Icono icono = Icono::Error;
    bool operator==(const Aviso&) const = default;
};
