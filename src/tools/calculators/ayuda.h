#pragma once

#include <QString>

/// The stadium planner's help in the current language. Its price table needs a fixed-width font.
QString AyudaDelEstadio();

/// Advice on skill training in the current language.
QString AyudaDelEntreno();
