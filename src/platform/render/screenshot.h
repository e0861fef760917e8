#pragma once
// One frame drawn by the software renderer into a PNG; needs no display.
// (Contract used by the headless driver; keep this signature.)
#include <string>

namespace rc {

class World;

// Returns false and sets `error` when the picture cannot be drawn or written.
bool renderScreenshot(World& world, int width, int height, const std::string& pngPath, std::string& error);

}  // namespace rc
