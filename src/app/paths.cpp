/*
 * Reads and writes live game state through text paths. locate turns a path into a Target: an
 * object, perhaps a component, and the field names that follow. findComponentField picks the
 * component that has the first name, and descend follows the remaining names to a single FieldRef.
 * readPath turns that reference into JSON; writePath parses JSON into it and puts the old value
 * back if the component refuses the new one. Built-in object properties are handled before
 * reflected fields, and the special paths can be read but not written.
 */
#include "app/paths.h"

#include <fmt/format.h>

#include "platform/core/fields.h"
#include "platform/core/json_guard.h"
#include "platform/core/value_limits.h"
#include "platform/prefs/preferences.h"

namespace rc {

using nlohmann::json;

namespace {
// Filled by locate with pointers borrowed from the world. `component` stays null unless the path
// names one; `defaultClass` then tells findComponentField which class to try first.
struct Target {
    GameObject* object = nullptr;
    Component* component = nullptr;
    std::string defaultClass;  // from #Class[i]
    std::vector<std::string> fields;
};

// Keeps empty pieces: "a..b" gives "a", "", "b", and an empty string gives one empty piece, so the
// result has at least one element.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

// Counts objects, not components, from 0 in the world's order: an object with two matching
// components counts once. Templates and objects about to be destroyed take no number.
GameObject* nthWithClass(World& world, const std::string& cls, size_t index) {
    size_t seen = 0;
    for (auto& o : world.objects()) {
        if (o->isTemplate() || o->isPendingDestroy() || !o->getByClass(cls)) continue;
        if (seen++ == index) return o.get();
    }
    return nullptr;
}

// Splits the path and finds its object and component; an error message when they don't exist.
std::optional<std::string> locate(World& world, const std::string& path, Target& t) {
    // The dot is searched from the colon on, so an object name may contain dots when a component
    // follows: "A.b:C.d" gives object "A.b", component "C" and field "d". Without a colon the
    // first dot ends the object name. npos is the largest size_t, so min() picks whichever mark
    // exists, or the whole path when there is neither.
    size_t colon = path.find(':');
    size_t dot = path.find('.', colon == std::string::npos ? 0 : colon);
    std::string objPart = path.substr(0, std::min(colon, dot));
    std::string compPart;
    if (colon != std::string::npos)
        compPart = path.substr(colon + 1, dot == std::string::npos ? std::string::npos : dot - colon - 1);
    if (dot != std::string::npos) t.fields = split(path.substr(dot + 1), '.');

    if (!objPart.empty() && objPart[0] == '#') {
        std::string cls = objPart.substr(1);
        size_t index = 0;
        // "#Body[2]" means the third object carrying Body; without brackets the index stays 0.
        if (size_t b = cls.find('['); b != std::string::npos) {
            if (cls.back() != ']') return fmt::format("bad index in '{}'", objPart);
            index = static_cast<size_t>(std::strtoul(cls.c_str() + b + 1, nullptr, 10));
            cls = cls.substr(0, b);
        }
        t.object = nthWithClass(world, cls, index);
        if (!t.object) return fmt::format("no object number {} carrying {}", index, cls);
        t.defaultClass = cls;
    } else {
        t.object = objPart.find('/') != std::string::npos ? world.findPath(objPart) : world.find(objPart);
        if (!t.object) return fmt::format("no active object named '{}'", objPart);
    }
    if (!compPart.empty()) {
        t.component = t.object->getByClass(compPart);
        if (!t.component) return fmt::format("'{}' has no {}", objPart, compPart);
    }
    return std::nullopt;
}

// readBuiltin tests each of these names but localScale, which is its final return, so a name added
// here without a branch there would read as the scale.
bool isBuiltin(const std::string& f) {
    static const char* names[] = {"name",     "tag",           "layer",    "active",    "activeInHierarchy",
                                  "position", "localPosition", "rotation", "localScale"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return f == n; });
}

json vec3Json(Vec3 v) { return json::array({floatJson(v.x), floatJson(v.y), floatJson(v.z)}); }

json readBuiltin(GameObject& o, const std::string& f) {
    if (f == "name") return o.name;
    if (f == "tag") return o.tag;
    if (f == "layer") return o.layer();
    if (f == "active") return o.activeSelf();
    if (f == "activeInHierarchy") return o.activeInHierarchy();
    if (f == "position") return vec3Json(o.transform().position());
    if (f == "localPosition") return vec3Json(o.transform().localPosition());
    if (f == "rotation") return floatJson(o.transform().rotation());
    return vec3Json(o.transform().localScale());
}

// Each branch tests both name and value type, so a wrong type falls through to the final error.
// activeInHierarchy has no branch and ends there too.
std::optional<std::string> writeBuiltin(GameObject& o, const std::string& f, const json& v) {
    // Accepts two or three finite numbers; with two, z comes from the argument. Writing [3, 4] to
    // the position of an object at z 5 gives (3, 4, 5), while localScale takes z as 1.
    auto vec = [&](Vec3& out, float z) -> bool {
        if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
        for (auto& n : v)
            if (!n.is_number() || !std::isfinite(n.get<double>())) return false;
        out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : z};
        return true;
    };
    Vec3 p;
    if (f == "name" && v.is_string()) {
        o.name = v.get<std::string>();
    } else if (f == "tag" && v.is_string()) {
        o.tag = v.get<std::string>();
    } else if (f == "layer" && v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 31) {
        o.setLayer(v.get<int>());
    } else if (f == "active" && v.is_boolean()) {
        o.setActive(v.get<bool>());
    } else if (f == "position" && vec(p, o.transform().position().z)) {
        if (auto problem = limits::outside(f, p, limits::kMaxCoordinate)) return problem;
        o.transform().setPosition(p);
    } else if (f == "localPosition" && vec(p, o.transform().localPosition().z)) {
        if (auto problem = limits::outside(f, p, limits::kMaxCoordinate)) return problem;
        o.transform().setLocalPosition(p);
    } else if (f == "rotation" && v.is_number() && std::isfinite(v.get<double>())) {
        o.transform().setRotation(v.get<float>());
    } else if (f == "localScale" && vec(p, 1)) {
        if (auto problem = limits::outside(f, p, limits::kMaxScale)) return problem;
        o.transform().setLocalScale(p);
    } else {
        return fmt::format("cannot set '{}' to {}", f, jsonExcerpt(v));
    }
    return std::nullopt;
}

// Walks ".sub" parts below a reflected field: struct fields, list indexes, vector and colour parts.
std::optional<FieldRef> descend(FieldRef f, const std::vector<std::string>& parts, size_t from,
                                std::string& err) {
    // Each turn replaces f with the part it names: below a list of vectors, "2" moves to the third
    // element and "x" then to that vector's first float.
    for (size_t i = from; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (f.kind == FieldKind::Struct) {
            auto subs = collectStructFields(f);
            const FieldRef* s = findField(subs, p);
            if (!s) return err = fmt::format("no field '{}' in '{}'", p, f.name), std::nullopt;
            // Copied by value because s points into subs, which ends with this block.
            f = *s;
        } else if (f.kind == FieldKind::List) {
            char* end = nullptr;
            unsigned long idx = std::strtoul(p.c_str(), &end, 10);
            if (p.empty() || *end || idx >= f.list->size(f.ptr))
                return err = fmt::format("no element '{}' in '{}'", p, f.name), std::nullopt;
            f = f.list->at(f.ptr, idx);
        } else if (f.kind == FieldKind::Vec2 || f.kind == FieldKind::Vec3 || f.kind == FieldKind::Color) {
            static const std::string vecParts = "xyz", colParts = "rgba";
            const std::string& names = f.kind == FieldKind::Color ? colParts : vecParts;
            size_t n = f.kind == FieldKind::Vec2 ? 2 : names.size();
            // A part is a single letter and must come last, since a float has no parts. "z" has
            // position 2, which a Vec2 with n = 2 refuses.
            size_t k = p.size() == 1 ? names.find(p[0]) : std::string::npos;
            if (k == std::string::npos || k >= n || i + 1 != parts.size())
                return err = fmt::format("no part '{}' in '{}'", p, f.name), std::nullopt;
            FieldRef part;
            part.name = f.name;
            part.kind = FieldKind::Float;
            // Relies on the parts being consecutive floats in the order of the letters: "b" of a
            // colour is position 2, the third float.
            part.ptr = static_cast<float*>(f.ptr) + k;
            f = part;
        } else {
            return err = fmt::format("'{}' has no parts", f.name), std::nullopt;
        }
    }
    return f;
}

struct Located {
    Component* component = nullptr;
    std::optional<FieldRef> field;  // empty: the component's enabled flag
};

// Needs at least one name in t.fields. A component named in the path is the sole candidate;
// otherwise the #Class component is tried first, then the object's components in order, and the
// first with a matching field wins. A bad sub-path below that field is an error, not a reason to
// try the next component.
std::optional<std::string> findComponentField(Target& t, Located& out) {
    const std::string& name = t.fields.front();
    std::vector<Component*> candidates;
    if (t.component) {
        candidates.push_back(t.component);
    } else {
        // Not null: locate chose the object because it carries this class.
        if (!t.defaultClass.empty()) candidates.push_back(t.object->getByClass(t.defaultClass));
        for (auto& c : t.object->components()) candidates.push_back(c.get());
    }
    for (Component* c : candidates) {
        // Tested before the reflected fields, so "enabled" means the first candidate's flag.
        // `out.field` stays empty to say so.
        if (name == "enabled") {
            if (t.fields.size() > 1) return "'enabled' has no parts";
            out.component = c;
            return std::nullopt;
        }
        auto fields = collectFields(*c);
        if (const FieldRef* f = findField(fields, name)) {
            std::string err;
            auto sub = descend(*f, t.fields, 1, err);
            if (!sub) return err;
            out.component = c;
            out.field = sub;
            return std::nullopt;
        }
    }
    return fmt::format("'{}' has no field '{}'", t.object->name, name);
}

// `handled` tells a special path whose value is null, such as a preference that is not stored,
// from a path that is not special at all.
json specialPath(World& world, const std::string& path, bool& handled) {
    handled = true;
    if (path == "scene") return world.activeScene();
    if (path == "step") return world.time().stepCount;
    if (path == "log") {
        json out = json::array();
        for (auto& l : world.log().take()) out.push_back(json::array({Log::levelName(l.level), l.text}));
        return out;
    }
    if (path.rfind("prefs:", 0) == 0) {
        auto v = world.prefs().stored(path.substr(6));
        if (!v) return nullptr;
        double d = *v;
        // Whole numbers below 2^31 in size come out as JSON integers, so 3.0 reads as 3; 2.5 goes
        // through floatJson.
        if (d == std::floor(d) && std::fabs(d) < 2147483648.0) return static_cast<int64_t>(d);
        return floatJson(static_cast<float>(d));
    }
    if (path.rfind("count:", 0) == 0) {
        std::string cls = path.substr(6);
        // Counts components, so two of the class on one object add 2.
        int n = 0;
        for (auto& o : world.objects())
            if (!o->isTemplate() && !o->isPendingDestroy())
                for (auto& c : o->components())
                    if (cls == c->className()) ++n;
        return n;
    }
    handled = false;
    return nullptr;
}
}  // namespace

json readPath(World& world, const std::string& path) {
    bool handled = false;
    json special = specialPath(world, path, handled);
    if (handled) return special;
    Target t;
    if (locate(world, path, t)) return nullptr;
    if (t.fields.empty()) return refJson(t.component ? static_cast<Identity*>(t.component) : t.object);
    // A named component skips the built-ins, so its own field called "position" can still be
    // reached.
    if (!t.component && isBuiltin(t.fields[0]) && t.fields.size() == 1)
        return readBuiltin(*t.object, t.fields[0]);
    Located l;
    if (findComponentField(t, l)) return nullptr;
    if (!l.field) return l.component->enabled();
    return writeField(*l.field);
}

std::optional<std::string> writePath(World& world, const std::string& path, const json& value) {
    Target t;
    if (auto err = locate(world, path, t)) return err;
    if (t.fields.empty()) return fmt::format("'{}' names no field", path);
    if (!t.component && isBuiltin(t.fields[0]) && t.fields.size() == 1)
        return writeBuiltin(*t.object, t.fields[0], value);
    Located l;
    if (auto err = findComponentField(t, l)) return err;
    if (!l.field) {
        if (!value.is_boolean()) return "'enabled' must be true or false";
        l.component->setEnabled(value.get<bool>());
        return std::nullopt;
    }
    FieldReader reader;
    reader.world = &world;
    reader.content = world.content();
    std::optional<std::string> refError;
    // Resolves a reference given as "Object", "Object:Class" or an object with a "ref" string.
    // With a class, that component is the target; without one, the field's traits pick from the
    // object. A missing or unaccepted target leaves the handle as it was and keeps the message in
    // refError until the read is over.
    reader.onRef = [&](HandleBase* field, const RefTraits* traits, const json& v, const std::string&) {
        std::string text = v.is_string() ? v.get<std::string>() : v.value("ref", std::string());
        std::string objPath = text, cls;
        if (size_t c = text.rfind(':'); c != std::string::npos)
            objPath = text.substr(0, c), cls = text.substr(c + 1);
        GameObject* o =
            objPath.find('/') != std::string::npos ? world.findPath(objPath) : world.find(objPath);
        Identity* target = !o ? nullptr : cls.empty() ? traits->pick(o) : o->getByClass(cls);
        if (!target || !traits->accepts(target)) {
            refError = fmt::format("no {} at '{}'", traits->typeName, text);
            return;
        }
        field->reset(target);
    };
    // Taken before the read, as it is what restores the field if fieldProblem() objects.
    const json before = writeField(*l.field);
    try {
        readField(*l.field, value, reader, "");
    } catch (const FieldError& e) {
        return std::string(e.what());
    }
    if (refError) return refError;
    if (auto problem = l.component->fieldProblem()) {
        // A failure to restore is swallowed so that the caller still gets the component's own
        // message.
        try {  // the component never runs with the refused value
            readField(*l.field, before, reader, "");
        } catch (const FieldError&) {
        }
        return problem;
    }
    // Reached only with an accepted value; a refused write returns earlier, without this call.
    l.component->onFieldsChanged();
    return std::nullopt;
}

// Field names after the component are ignored: "A:B.x" gives component B.
Component* componentAt(World& world, const std::string& path, std::string& error) {
    Target t;
    if (auto err = locate(world, path, t)) {
        error = *err;
        return nullptr;
    }
    if (!t.component) error = fmt::format("'{}' names no component", path);
    return t.component;
}

}  // namespace rc
