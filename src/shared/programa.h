#pragma once

#include <QString>

inline const QString kTítulo = "Zerlo";
inline constexpr int kVersiónMayor = 2;
inline constexpr int kVersiónMenor = 17;

/// The release date of this build, as the maker's site writes it.
inline const QString kFechaDeVersión = "26/09/08";

/// "Zerlo 2.17".
inline QString TítuloYVersión()
{
    return QString("%1 %2.%3").arg(kTítulo).arg(kVersiónMayor).arg(kVersiónMenor);
}
