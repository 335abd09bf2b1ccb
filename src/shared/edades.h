#pragma once

/// The age at which players begin, and learn fastest.
inline constexpr int kEdadMínima = 17;

/// The highest age that can be entered.
inline constexpr int kEdadMáxima = 99;
