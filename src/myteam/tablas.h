#pragma once

// The game's numbers that a snapshot stores translated. Both are matched as exact texts.

#include <QString>

/// The id of the country whose league has that id; empty when there is none.
QString PaísDeLiga(const QString& liga);

/// The name of a training type in the current language, or `kNoEncontrado`.
QString NombreEntrenamiento(const QString& tipo);
