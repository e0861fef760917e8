#pragma once
// Driver paths: Object[:Component].field[.sub], with Object a name, a slash path from a root or
// #Class[i]; plus the special paths scene, step, prefs:KEY, log and count:Class.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/world.h"

namespace rc {

// The value at a path; null when the object or field does not exist.
nlohmann::json readPath(World& world, const std::string& path);
// Sets the value at a path; returns a message when the path or the value is wrong.
std::optional<std::string> writePath(World& world, const std::string& path, const nlohmann::json& value);
// The component named by "Object:Component"; null with `error` set when there is none.
Component* componentAt(World& world, const std::string& path, std::string& error);

}  // namespace rc
