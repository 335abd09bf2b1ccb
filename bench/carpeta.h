#pragma once

/// Fills the working folder with 1,000 daily snapshots of 50 players, the last of them remembered.
void LlenarCarpeta();
