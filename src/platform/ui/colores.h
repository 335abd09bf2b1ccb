#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

/// The program's own colours.
namespace color {

inline constexpr QColor kCielo{0, 144, 192};
inline constexpr QColor kAcero{75, 126, 184};
inline constexpr QColor kMarino{0, 0, 128};
inline constexpr QColor kOro{255, 197, 51};

inline constexpr QColor kTinta{24, 34, 48};
inline constexpr QColor kTintaSuave{84, 100, 120};
inline constexpr QColor kPapel{238, 244, 249};
inline constexpr QColor kCampo{229, 238, 247};
inline constexpr QColor kLínea{197, 212, 227};

inline constexpr QColor kBlanco{255, 255, 255};
inline constexpr QColor kNegro{0, 0, 0};
inline constexpr QColor kRojo{255, 0, 0};
inline constexpr QColor kVerde{0, 255, 0};
inline constexpr QColor kAzul{0, 0, 255};
inline constexpr QColor kAmarillo{255, 255, 0};
inline constexpr QColor kMagenta{255, 0, 255};
inline constexpr QColor kCian{0, 255, 255};
inline constexpr QColor kNaranja{255, 128, 0};
inline constexpr QColor kVerdeClaro{192, 255, 192};
inline constexpr QColor kVerdeOscuro{0, 128, 0};
inline constexpr QColor kGris{192, 192, 192};
inline constexpr QColor kGrisClaro{224, 224, 224};

} // namespace color

/// Changes one colour of a control's palette.
void FijarColor(QWidget& control, QPalette::ColorRole papel, const QColor& color);
