#pragma once

#include <QCoroTask>

/// Whether the maker's site names a release date other than this build's.
QCoro::Task<bool> HayVersiónNueva();
