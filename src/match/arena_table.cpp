/*
 * Turns arenas.json into a Table of optional rows indexed by menu number. load() fetches the
 * parsed file and passes it to parse(), whose helpers check each value and throw Bad with the JSON
 * path of the first one that does not fit. load() catches that, logs it and returns an empty
 * table, so callers must expect rows without a value.
 */
#include "match/arena_table.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/content.h"

namespace rc::arena_table {

using nlohmann::json;

namespace {

constexpr const char* kFile = "arenas.json";

// Carries the JSON path apart from the message, so load() can log where the file is wrong.
struct Bad : std::runtime_error {
    std::string path;
    Bad(std::string p, const std::string& m) : std::runtime_error(m), path(std::move(p)) {}
};

float number(const json& v, const std::string& path) {
    if (!v.is_number()) throw Bad(path, "must be a number");
    return v.get<float>();
}

// Accepts whole numbers under "rgb255", converted by Color::from255, or three plain numbers taken
// as they stand. Neither form sets an alpha.
Color colour(const json& v, const std::string& path) {
    if (v.is_object() && v.contains("rgb255")) {
        const json& c = v["rgb255"];
        if (!c.is_array() || c.size() != 3 || !c[0].is_number_integer() || !c[1].is_number_integer() ||
            !c[2].is_number_integer())
            throw Bad(path + "/rgb255", "must be three whole numbers");
        return Color::from255(c[0].get<int>(), c[1].get<int>(), c[2].get<int>());
    }
    if (!v.is_array() || v.size() != 3) throw Bad(path, "a colour is [r, g, b] or {\"rgb255\": [r, g, b]}");
    return {number(v[0], path + "/0"), number(v[1], path + "/1"), number(v[2], path + "/2")};
}

Vec3 vector3(const json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 3) throw Bad(path, "must be [x, y, z]");
    return {number(v[0], path + "/0"), number(v[1], path + "/1"), number(v[2], path + "/2")};
}

Extra extra(const json& v, const std::string& path) {
    static const std::pair<const char*, Extra> kNames[] = {
        {"none", Extra::None},
        {"cloudsAndSun", Extra::CloudsAndSun},
        {"cloudsAndSunShifted", Extra::CloudsAndSunShifted},
        {"cloudsOnly", Extra::CloudsOnly},
        {"raiseBoundary2", Extra::RaiseBoundary2},
        {"tallBackdrop", Extra::TallBackdrop},
        {"noBoundaries", Extra::NoBoundaries},
    };
    // A value that is not a string skips the search and ends in the same error as an unknown name.
    if (v.is_string())
        for (auto& [name, e] : kNames)
            if (v.get<std::string>() == name) return e;
    throw Bad(path, "unknown extra " + v.dump());
}

Table parse(const json& j) {
    Table t;
    // The count must be exactly 32, because a row's position in the list is its menu index.
    if (!j.is_object() || !j.contains("arenas") || !j["arenas"].is_array() || j["arenas"].size() != kIndexes)
        throw Bad("/arenas", fmt::format("must be a list of {} arenas (null for none)", kIndexes));
    if (!j.contains("tallBackdrop") || !j["tallBackdrop"].is_object())
        throw Bad("/tallBackdrop", "must give scale and position");
    // A missing key becomes a JSON null, which vector3() rejects with the right path.
    t.tallScale = vector3(j["tallBackdrop"].value("scale", json()), "/tallBackdrop/scale");
    t.tallPosition = vector3(j["tallBackdrop"].value("position", json()), "/tallBackdrop/position");
    for (size_t i = 0; i < kIndexes; ++i) {
        const json& r = j["arenas"][i];
        std::string at = "/arenas/" + std::to_string(i);
        // Leaves the row empty while later entries keep their index.
        if (r.is_null()) continue;
        if (!r.is_object() || !r.contains("map") || !r["map"].is_number_integer())
            throw Bad(at + "/map", "an arena needs its template number \"map\"");
        // Both sky colours are required, since their null default fails in colour(); a missing
        // "extra" means none.
        t.rows[i] = Row{r["map"].get<int>(), colour(r.value("skyStart", json()), at + "/skyStart"),
                        colour(r.value("skyEnd", json()), at + "/skyEnd"),
                        extra(r.value("extra", json("none")), at + "/extra")};
    }
    return t;
}

}  // namespace

Table load(World& world) {
    std::string err;
    const json* j = world.content() ? world.content()->file(kFile, err) : nullptr;
    if (!j) {
        // A world with no content at all gives the empty table without logging.
        if (world.content()) world.log().error(fmt::format("{}: {}", kFile, err));
        return {};
    }
    try {
        // The table is local to parse(), so one bad row also drops the good rows read before it.
        return parse(*j);
    } catch (const Bad& b) {
        world.log().error(fmt::format("{} at {}: {}", kFile, b.path, b.what()));
        return {};
    }
}

}  // namespace rc::arena_table
