#pragma once

/// Drops the second half of a double click when the first half hid what it was aimed at: it would land on
/// whatever lay beneath, such as the player table under the list of snapshots.
void VigilarDoblesClics();
