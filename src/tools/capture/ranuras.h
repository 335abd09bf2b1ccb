#pragma once

// Slots of the language table that several capture tools use.

#include "shared/ranuras.h"

namespace ranura {

inline constexpr int kDueño = 130;

} // namespace ranura
