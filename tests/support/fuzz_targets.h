#pragma once
// What the fuzzers feed their inputs to; the regression test replays kept inputs through the same code.
#include <string>

namespace rc::test {

// Loads the text as a scene (with every class registered) and runs a few frames of it.
void fuzzContent(const std::string& text);
// Parses the text as a driver script.
void fuzzScript(const std::string& text);

}  // namespace rc::test
