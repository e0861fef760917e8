#pragma once
// What the fuzzers feed their inputs to; the regression test replays kept inputs through the same code.
#include <string>

namespace rc::test {

// Loads the text as a scene (with every class registered) and runs a few frames of it.
void fuzzContent(const std::string& text);
// Parses the text as a driver script and plays its actions, a few steps each, against the small test
// scenes.
void fuzzScript(const std::string& text);
// Opens the text as a preferences file, then saves and reads it back.
void fuzzPrefs(const std::string& text);

}  // namespace rc::test
