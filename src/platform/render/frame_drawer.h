#pragma once
// The one drawing path of the window and of screenshots: the main camera's view of every renderer,
// sorted, then the UI canvases on top.
#include <string>

namespace rc {

class DrawTarget;
class World;

void drawFrame(World& world, DrawTarget& target);
// A message (a content error) in place of the scene, wrapped to the target's width.
void drawMessage(DrawTarget& target, const std::string& title, const std::string& text);

}  // namespace rc
