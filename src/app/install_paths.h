#pragma once
// Where the game finds its files: the content folder beside an installed binary, else the source
// tree's; the preferences always in the player's own data folder, never beside the binary.
#include <string>

namespace rc {

std::string defaultContentDir();
std::string defaultPrefsPath();

}  // namespace rc
