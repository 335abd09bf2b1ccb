#pragma once

#include <QString>

/// A sample page of docs/ejemplos, such as "jugador.txt", with the line ends that it has there.
QString Ejemplo(const QString& nombre);
