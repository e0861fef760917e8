/*
 * Turns sprite JSON into an immutable, shared Sprite, or into an error text and a null pointer.
 * loadSprite() checks the name and reads the file, and parseSprite() parses the text and builds
 * the shapes in file order. The helpers below each check one kind of value and carry its JSON path
 * along; at the first bad value fail() throws, which ends the whole parse, so no partly built
 * sprite gets out.
 */
#include "platform/render/sprite_loader.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/json_guard.h"
#include "platform/render/triangulate.h"

namespace rc {

namespace {

using nlohmann::json;

// Thrown only inside this file; the public functions turn it into the error text.
struct SpriteError {
    // The path runs from the document root, as in /shapes/1/radius; it is empty for the document
    // itself.
    std::string path, message;
};

[[noreturn]] void fail(const std::string& path, const std::string& message) {
    throw SpriteError{path, message};
}

float number(const json& j, const std::string& path) {
    if (!j.is_number()) fail(path, "expected a number");
    // Read as a double so that the range is tested before narrowing to float.
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e6) fail(path, "number out of range");
    return static_cast<float>(v);
}

float positive(const json& j, const std::string& path) {
    float v = number(j, path);
    // The test is on the narrowed float, so a value too small for a float, such as 1e-60, has
    // become 0 and is refused too.
    if (!(v > 0)) fail(path, "must be above 0");
    return v;
}

Vec2 point(const json& j, const std::string& path) {
    // The size is settled before j[0] and j[1] are used, because indexing a const array past its
    // end is undefined.
    if (!j.is_array() || j.size() != 2) fail(path, "expected a point [x, y]");
    return {number(j[0], path + "/0"), number(j[1], path + "/1")};
}

std::vector<Vec2> points(const json& j, const std::string& path, size_t minCount) {
    if (!j.is_array()) fail(path, "expected a list of points");
    if (j.size() < minCount) fail(path, "needs at least " + std::to_string(minCount) + " points");
    // The count is limited before any point is converted, which also bounds the work of
    // triangulating a polygon.
    if (j.size() > 4096) fail(path, "more than 4096 points");
    std::vector<Vec2> out;
    for (size_t i = 0; i < j.size(); ++i) out.push_back(point(j[i], path + "/" + std::to_string(i)));
    return out;
}

// Returns the value 0..15, or -1 for a character that is not a hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color color(const json& j, const std::string& path) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const size_t n = s.size();
        if (s.empty() || s[0] != '#' || (n != 4 && n != 7 && n != 9))
            fail(path, "expected \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\"");
        // Eight places are enough because the length test above allows at most nine characters,
        // the first being '#'.
        int v[8];
        for (size_t i = 1; i < n; ++i)
            if ((v[i - 1] = hexDigit(s[i])) < 0) fail(path, "bad hex digit in colour");
        // A short digit is doubled, and 17 is 0x11: "#f80" gives 15 * 17 = 255, 8 * 17 = 136 and
        // 0, the same as "#ff8800".
        if (n == 4) return Color::from255(v[0] * 17, v[1] * 17, v[2] * 17);
        // The last pair is alpha, so "#ff880080" gives 8 * 16 + 0 = 128; without it the colour is
        // opaque.
        int a = n == 9 ? v[6] * 16 + v[7] : 255;
        return Color::from255(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], a);
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        fail(path, "expected a colour [r, g, b(, a)] or \"#rrggbb\"");
    // Starting from ones leaves alpha at 1 when the list has three channels.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        c[i] = number(j[i], path + "/" + std::to_string(i));
        if (c[i] < 0 || c[i] > 1) fail(path + "/" + std::to_string(i), "colour channels are 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

// Refuses keys outside the list, so a misspelt optional key is reported instead of being silently
// ignored. j has to be an object, since key() throws for other JSON types; callers check that
// first.
void onlyKeys(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : allowed) ok = ok || it.key() == k;
        if (!ok) fail(path + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    }
}

// Reads the paint keys straight from the shape object. With neither key present the result is a
// default Paint.
Paint paint(const json& shape, const std::string& path) {
    Paint p;
    if (shape.contains("color") && shape.contains("gradient"))
        fail(path, "give \"color\" or \"gradient\", not both");
    if (shape.contains("color")) p.color = color(shape["color"], path + "/color");
    if (shape.contains("gradient")) {
        const json& g = shape["gradient"];
        std::string gp = path + "/gradient";
        if (!g.is_object()) fail(gp, "expected {\"from\", \"to\", \"colors\"}");
        onlyKeys(g, gp, {"from", "to", "colors"});
        for (const char* k : {"from", "to", "colors"})
            if (!g.contains(k)) fail(gp, std::string("missing \"") + k + "\"");
        p.gradient = true;
        p.from = point(g["from"], gp + "/from");
        p.to = point(g["to"], gp + "/to");
        const json& cs = g["colors"];
        if (!cs.is_array() || cs.size() != 2) fail(gp + "/colors", "expected two colours");
        p.fromColor = color(cs[0], gp + "/colors/0");
        p.toColor = color(cs[1], gp + "/colors/1");
        // The flat colour is set to the first stop as well, so code that reads color without
        // calling at() still gets a colour of the gradient.
        p.color = p.fromColor;
    }
    return p;
}

// Looks the key up first because operator[] on a const object needs it to exist. The result refers
// into j and lasts no longer than the document.
const json& require(const json& j, const char* key, const std::string& path) {
    if (!j.contains(key)) fail(path, std::string("missing \"") + key + "\"");
    return j[key];
}

// Builds one shape: the type picks the allowed keys and the geometry to read, then the paint and
// outline steps are common to all types. A new key has to be added to the list of each type that
// takes it, or it is refused as unknown.
Shape shape(const json& j, const std::string& path) {
    if (!j.is_object()) fail(path, "expected a shape object");
    const json& type = require(j, "type", path);
    if (!type.is_string()) fail(path + "/type", "expected a string");
    const std::string t = type.get<std::string>();
    Shape s;
    if (t == "polygon") {
        onlyKeys(j, path, {"type", "points", "color", "gradient", "outline"});
        s.kind = Shape::Kind::Polygon;
        s.points = points(require(j, "points", path), path + "/points", 3);
        // Runs at load, so a polygon that cannot be filled is an error here and drawing can reuse
        // the indices.
        if (!triangulate(s.points, s.triangles))
            fail(path + "/points", "outline is degenerate or crosses itself");
    } else if (t == "circle") {
        onlyKeys(j, path, {"type", "center", "radius", "color", "gradient", "outline"});
        s.kind = Shape::Kind::Circle;
        // The centre may be left out and then keeps its default; the radius is required.
        if (j.contains("center")) s.center = point(j["center"], path + "/center");
        s.radius = positive(require(j, "radius", path), path + "/radius");
    } else if (t == "capsule") {
        onlyKeys(j, path, {"type", "a", "b", "radius", "color", "gradient", "outline"});
        s.kind = Shape::Kind::Capsule;
        // The two ends are stored as points[0] and points[1], which computeBounds() pads by the
        // radius.
        s.points = {point(require(j, "a", path), path + "/a"), point(require(j, "b", path), path + "/b")};
        s.radius = positive(require(j, "radius", path), path + "/radius");
    } else if (t == "stroke") {
        onlyKeys(j, path, {"type", "points", "width", "closed", "cap", "color", "gradient"});
        s.kind = Shape::Kind::Stroke;
        s.points = points(require(j, "points", path), path + "/points", 2);
        s.width = positive(require(j, "width", path), path + "/width");
        if (j.contains("closed")) {
            if (!j["closed"].is_boolean()) fail(path + "/closed", "expected true or false");
            s.closed = j["closed"].get<bool>();
        }
        if (j.contains("cap")) {
            const json& cap = j["cap"];
            // The type is tested before the text, so a number or list gets the same message as a
            // wrong word.
            if (!cap.is_string() || (cap != "butt" && cap != "round"))
                fail(path + "/cap", "expected \"butt\" or \"round\"");
            s.roundCaps = cap == "round";
        }
    } else {
        fail(path + "/type", "unknown shape type \"" + t + "\" (polygon, circle, capsule, stroke)");
    }
    s.fill = paint(j, path);
    // Strokes do not reach this block with an outline, because their key list above has already
    // refused it.
    if (j.contains("outline")) {
        const json& o = j["outline"];
        std::string op = path + "/outline";
        if (!o.is_object()) fail(op, "expected {\"width\", \"color\"}");
        onlyKeys(o, op, {"width", "color"});
        s.outlineWidth = positive(require(o, "width", op), op + "/width");
        if (o.contains("color")) s.outlineColor = color(o["color"], op + "/color");
    }
    return s;
}

// The name becomes part of a file path, so it is tested part by part: "ui/arrow" passes, while
// "/x", "../x" and "a//b" are refused, as is any backslash.
bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace

// Parses in two stages, syntax first and content second, each with its own kind of exception. file
// is used only in error texts, so text need not come from disk. On success error is left
// untouched.
std::shared_ptr<const Sprite> parseSprite(std::string_view text, const std::string& file,
                                          const std::string& name, std::string& error) {
    json doc;
    try {
        doc = parseBoundedJson(text);
    } catch (const json::exception& e) {  // syntax errors, and numbers too large to read
        error = file + ": not valid JSON (" + e.what() + ")";
        return nullptr;
    }
    // Only SpriteError is caught here, so helpers must check a value's type before converting it;
    // a json exception would go on to the caller.
    try {
        if (!doc.is_object()) fail("", "expected an object with \"shapes\"");
        onlyKeys(doc, "", {"shapes"});
        const json& shapes = require(doc, "shapes", "");
        if (!shapes.is_array()) fail("/shapes", "expected a list of shapes");
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        for (size_t i = 0; i < shapes.size(); ++i)
            sprite->shapes.push_back(shape(shapes[i], "/shapes/" + std::to_string(i)));
        // Needs all shapes in place; SpriteRenderer uses this box to decide whether the sprite is
        // on screen.
        sprite->computeBounds();
        return sprite;
    } catch (const SpriteError& e) {
        // An empty path is shown as "/", so an error about the document itself still names a
        // place.
        error = file + ": " + (e.path.empty() ? "/" : e.path) + ": " + e.message;
        return nullptr;
    }
}

std::shared_ptr<const Sprite> loadSprite(const std::string& contentDir, const std::string& name,
                                         std::string& error) {
    const std::string file = "sprites/" + name + ".json";
    // Comes before the open, so a refused name never reaches the file system.
    if (!safeName(name)) {
        error = file + ": bad sprite name \"" + name + "\"";
        return nullptr;
    }
    std::ifstream in(contentDir + "/" + file, std::ios::binary);
    if (!in) {
        error = file + ": cannot open (no sprite named \"" + name + "\" in " + contentDir + ")";
        return nullptr;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return parseSprite(buf.str(), file, name, error);
}

}  // namespace rc
