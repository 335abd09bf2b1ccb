#pragma once

/// Gives the application its look: Fusion, flattened and scaled, on a fixed light palette.
void InstalarEstilo();
