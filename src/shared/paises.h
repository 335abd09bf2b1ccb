#pragma once

#include <QString>

#include <span>

struct PaísDelJuego {
    int id;
    int ranura;
    const char* nombrePropio;
};

/// The game's 122 countries, by rising id.
std::span<const PaísDelJuego> Países();

/// The name, in the current language, of the country whose id the text spells exactly; else empty.
QString País(const QString& número);

/// The resource path of the country's animated flag. It does not exist for an unknown id.
QString RutaDeBandera(int id);
