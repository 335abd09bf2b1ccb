#pragma once

#include <QDateTime>

#include <optional>

/// The local date and time.
QDateTime Ahora();

/// Stops the clock at that moment, for tests; without one it runs again.
void FijarReloj(std::optional<QDateTime> momento);
