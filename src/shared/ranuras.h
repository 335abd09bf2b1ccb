#pragma once

// Slots of the language table that several folders use. The others are named where they are used.

namespace ranura {

inline constexpr int kBuscando = 4;
inline constexpr int kEntrenador = 24;

inline constexpr int kEdad = 131;
inline constexpr int kCondición = 132;
inline constexpr int kPortería = 133;
inline constexpr int kJugadas = 134;
inline constexpr int kPases = 135;
inline constexpr int kLateral = 136;
inline constexpr int kDefensa = 137;
inline constexpr int kAnotación = 138;
inline constexpr int kBalónParado = 139;
inline constexpr int kForma = 149;
inline constexpr int kExperiencia = 199;
inline constexpr int kAños = 212;
inline constexpr int kDías = 541;
inline constexpr int kSiglasDeTsi = 700;

/// The words of a range: "de 0 a 20".
inline constexpr int kDe = 429;
inline constexpr int kA = 749;

/// The first of six, in the order of `Posición`.
inline constexpr int kPortero = 153;

/// The first of the 21 level words.
inline constexpr int kNivel0 = 167;

inline constexpr int kSímboloDeMoneda = 268;

inline constexpr int kTutoriales = 643;
inline constexpr int kReglas = 644;

} // namespace ranura
