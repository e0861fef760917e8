#pragma once
// Sprite files: {"shapes": [{"type": "polygon" | "circle" | "capsule" | "stroke", ...}]}.
//   polygon  "points": [[x, y], ...]            circle  "center": [x, y], "radius": r
//   capsule  "a": [x, y], "b": [x, y], "radius": r
//   stroke   "points": [...], "width": w, "closed": false, "cap": "butt" | "round"
// Paint: "color": "#rrggbb[aa]" | [r, g, b(, a)] (0..1), or
//        "gradient": {"from": [x, y], "to": [x, y], "colors": [c0, c1]}.
// Filled shapes may add "outline": {"width": w, "color": c}.
// Errors name the file and the JSON path: "sprites/head.json: /shapes/1/radius: must be above 0".
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/sprite.h"

namespace rc {

std::shared_ptr<const Sprite> parseSprite(std::string_view jsonText, const std::string& file,
                                          const std::string& name, std::string& error);
// Reads contentDir/sprites/NAME.json; the registered loader of the "sprite" asset kind.
std::shared_ptr<const Sprite> loadSprite(const std::string& contentDir, const std::string& name,
                                         std::string& error);

}  // namespace rc
