// The pages that can be asked about anybody. An unknown id gives the game's error document.
#pragma once

#include "standin/momento.h"

namespace sustituto {

/// `sitio` is the address that the logo's URL begins with.
QByteArray PáginaDeEquipo(int id, const Momento& momento, const QString& sitio);
QByteArray PáginaDeClasificación(int id, const Momento& momento);
QByteArray PáginaDeCalendario(int id, const Momento& momento);

} // namespace sustituto
