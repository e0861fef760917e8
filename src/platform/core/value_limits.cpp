/*
 * Checks numbers from outside against limits and gives a ready-made message for the first value
 * out of range, or nothing when all fit; the list check hands each point to the Vec2 one.
 */
#include "platform/core/value_limits.h"

#include <fmt/format.h>

namespace rc::limits {

std::optional<std::string> outside(std::string_view field, float v, float lo, float hi) {
    // Written as a pass test, so a NaN, which fails both comparisons, is reported too.
    if (v >= lo && v <= hi) return std::nullopt;
    return fmt::format("'{}' is {}; it must be from {} to {}", field, v, lo, hi);
}

std::optional<std::string> outside(std::string_view field, Vec2 v, float limit) {
    if (std::fabs(v.x) <= limit && std::fabs(v.y) <= limit) return std::nullopt;
    return fmt::format("'{}' is ({}, {}); each part must be from {} to {}", field, v.x, v.y, -limit, limit);
}

std::optional<std::string> outside(std::string_view field, Vec3 v, float limit) {
    if (std::fabs(v.x) <= limit && std::fabs(v.y) <= limit && std::fabs(v.z) <= limit) return std::nullopt;
    return fmt::format("'{}' is ({}, {}, {}); each part must be from {} to {}", field, v.x, v.y, v.z, -limit,
                       limit);
}

std::optional<std::string> outside(std::string_view field, const std::vector<Vec2>& points, float limit) {
    // A bad third point of 'points' is reported as 'points[2]'; an empty list passes.
    for (size_t i = 0; i < points.size(); ++i)
        if (auto problem = outside(fmt::format("{}[{}]", field, i), points[i], limit)) return problem;
    return std::nullopt;
}

}  // namespace rc::limits
