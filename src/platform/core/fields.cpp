/*
 * Moves values between reflected component fields and JSON, and from one component to another. A
 * FieldRef pairs a kind with an untyped pointer into the live object, and the switches on that
 * kind choose the cast, so kind and storage type have to agree. Structs and lists are handled by
 * recursion, with the JSON path growing at each level so that a FieldError names the exact spot.
 * Values are written straight into the component as they are read, so an error part way leaves the
 * earlier fields changed.
 */
#include "platform/core/fields.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/core/content.h"
#include "platform/core/json_guard.h"

namespace rc {

using nlohmann::json;

namespace {
// Gathers what visitFields() or visitStruct() reports, in the order of the visits; copying relies
// on that order.
struct Collector : FieldVisitor {
    std::vector<FieldRef> out;
    void visit(const FieldRef& f) override { out.push_back(f); }
};

const char* kindName(FieldKind k) {
    switch (k) {
        case FieldKind::Bool:
            return "a boolean";
        case FieldKind::Int:
            return "a whole number";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vec2:
            return "a vector [x, y]";
        case FieldKind::Vec3:
            return "a vector [x, y, z]";
        case FieldKind::Color:
            return "a colour [r, g, b, a]";
        case FieldKind::Enum:
            return "one of the names";
        case FieldKind::Ref:
            return "a reference";
        case FieldKind::Asset:
            return "an asset name";
        case FieldKind::Struct:
            return "an object";
        case FieldKind::List:
            return "an array";
    }
    // Reached only when the kind holds a value outside the enumerators.
    return "a value";
}

[[noreturn]] void typeError(const FieldRef& f, const std::string& path, const json& v) {
    throw FieldError(path,
                     fmt::format("field '{}' must be {}, not {}", f.name, kindName(f.kind), jsonExcerpt(v)));
}

float number(const FieldRef& f, const json& v, const std::string& path) {
    if (!v.is_number()) typeError(f, path, v);
    double d = v.get<double>();
    // The limit lies a little below the largest float, about 3.4e38, so the narrowing below cannot
    // go out of range.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38)
        throw FieldError(path, fmt::format("field '{}' is not a finite number", f.name));
    return static_cast<float>(d);
}

// Accepts from minN to maxN elements, and checks each under its own path: a string in second place
// of /position is reported at /position/1.
std::vector<float> numbers(const FieldRef& f, const json& v, const std::string& path, size_t minN,
                           size_t maxN) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) typeError(f, path, v);
    std::vector<float> out;
    for (size_t i = 0; i < v.size(); ++i) out.push_back(number(f, v[i], path + "/" + std::to_string(i)));
    return out;
}

Color parseColor(const FieldRef& f, const json& v, const std::string& path) {
    if (v.is_string()) {  // "#rrggbb" or "#rrggbbaa", as designers write them
        std::string s = v.get<std::string>();
        // Length and digits are checked before byte() runs, so std::stoi always gets two hex
        // digits and cannot throw. "#ff8000" gives 255, 128 and 0, with alpha 255 because there is
        // no fourth pair.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16); };
            return Color::from255(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
        }
        typeError(f, path, v);
    }
    // Array components are taken as they are, without a limit to 0 to 1; with three of them alpha
    // becomes 1.
    auto n = numbers(f, v, path, 3, 4);
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}
}  // namespace

// The returned refs point into the component itself, so writing through them changes it, and they
// must not outlive it.
std::vector<FieldRef> collectFields(Component& c) {
    Collector col;
    c.visitFields(col);
    return std::move(col.out);
}

std::vector<FieldRef> collectStructFields(const FieldRef& f) {
    Collector col;
    f.visitStruct(f.ptr, col);
    return std::move(col.out);
}

// The result points into `fields`, so the vector has to outlive it. Null means that no field has
// this name.
const FieldRef* findField(const std::vector<FieldRef>& fields, std::string_view name) {
    for (auto& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}

namespace {
void copyOne(const FieldRef& s, const FieldRef& d, const std::map<Identity*, Identity*>& remap) {
    switch (s.kind) {
        case FieldKind::Bool:
            *static_cast<bool*>(d.ptr) = *static_cast<bool*>(s.ptr);
            break;
        // Enums are stored as an int index into their names, so they copy like whole numbers.
        case FieldKind::Int:
        case FieldKind::Enum:
            *static_cast<int*>(d.ptr) = *static_cast<int*>(s.ptr);
            break;
        case FieldKind::Float:
            *static_cast<float*>(d.ptr) = *static_cast<float*>(s.ptr);
            break;
        case FieldKind::String:
            *static_cast<std::string*>(d.ptr) = *static_cast<std::string*>(s.ptr);
            break;
        case FieldKind::Vec2:
            *static_cast<Vec2*>(d.ptr) = *static_cast<Vec2*>(s.ptr);
            break;
        case FieldKind::Vec3:
            *static_cast<Vec3*>(d.ptr) = *static_cast<Vec3*>(s.ptr);
            break;
        case FieldKind::Color:
            *static_cast<Color*>(d.ptr) = *static_cast<Color*>(s.ptr);
            break;
        case FieldKind::Ref: {
            // A target found in `remap` is swapped for its counterpart, so a clone's reference to
            // its own child leads to the cloned child. A target outside the map stays shared with
            // the source. A handle to something destroyed resolves to null, and normally arrives
            // as an empty one.
            Identity* t = static_cast<HandleBase*>(s.ptr)->identity();
            auto it = remap.find(t);
            static_cast<HandleBase*>(d.ptr)->reset(it == remap.end() ? t : it->second);
            break;
        }
        case FieldKind::Asset:
            d.asset->assign(d.ptr, s.asset->value(s.ptr), s.asset->name(s.ptr));
            break;
        case FieldKind::Struct: {
            // Both sides list their members in the same order, so equal indexes mean the same
            // member.
            auto sf = collectStructFields(s), df = collectStructFields(d);
            for (size_t i = 0; i < sf.size() && i < df.size(); ++i) copyOne(sf[i], df[i], remap);
            break;
        }
        case FieldKind::List: {
            size_t n = s.list->size(s.ptr);
            // The destination gets its final size first, so that at() has an element to refer to
            // for each index.
            d.list->resize(d.ptr, n);
            for (size_t i = 0; i < n; ++i) copyOne(s.list->at(s.ptr, i), d.list->at(d.ptr, i), remap);
            break;
        }
    }
}
}  // namespace

void copyFields(Component& from, Component& to, const std::map<Identity*, Identity*>& remap) {
    // Fields are paired by position, and the cast follows the source's kind alone, which is why
    // both components must be of the same class. onFieldsChanged() is not called here; derived
    // state is left to the caller.
    auto sf = collectFields(from), df = collectFields(to);
    for (size_t i = 0; i < sf.size() && i < df.size(); ++i) copyOne(sf[i], df[i], remap);
}

// Checks the JSON type before converting, so there is no coercion: a Bool refuses 1 and an Int
// refuses 2.0. Errors leave as FieldError for the caller to turn into its own report.
void readField(const FieldRef& f, const json& v, FieldReader& reader, const std::string& path) {
    switch (f.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) typeError(f, path, v);
            *static_cast<bool*>(f.ptr) = v.get<bool>();
            break;
        case FieldKind::Int: {
            if (!v.is_number_integer()) typeError(f, path, v);
            // Unsigned values are compared as unsigned because a huge one would wrap when read as
            // int64_t: 18446744073709551615 would turn into -1 and pass the signed test.
            // 3000000000 is refused, being above 2147483647.
            if (v.is_number_unsigned() ? v.get<uint64_t>() > INT32_MAX
                                       : (v.get<int64_t>() > INT32_MAX || v.get<int64_t>() < INT32_MIN))
                throw FieldError(path, fmt::format("field '{}' is out of range for a whole number", f.name));
            *static_cast<int*>(f.ptr) = static_cast<int>(v.get<int64_t>());
            break;
        }
        case FieldKind::Float:
            *static_cast<float*>(f.ptr) = number(f, v, path);
            break;
        case FieldKind::String:
            if (!v.is_string()) typeError(f, path, v);
            *static_cast<std::string*>(f.ptr) = v.get<std::string>();
            break;
        case FieldKind::Vec2: {
            // A third number is accepted and checked but not stored, so [1, 2, 5] sets (1, 2).
            auto n = numbers(f, v, path, 2, 3);
            *static_cast<Vec2*>(f.ptr) = {n[0], n[1]};
            break;
        }
        case FieldKind::Vec3: {
            // With two numbers z becomes 0, whatever the field held before.
            auto n = numbers(f, v, path, 2, 3);
            *static_cast<Vec3*>(f.ptr) = {n[0], n[1], n.size() == 3 ? n[2] : 0.0f};
            break;
        }
        case FieldKind::Color:
            *static_cast<Color*>(f.ptr) = parseColor(f, v, path);
            break;
        // Takes either a name or an index. With three names, the second name and the number 1 both
        // store 1, while 3 and -1 are refused.
        case FieldKind::Enum: {
            const auto& names = *f.enumNames;
            if (v.is_string()) {
                auto it = std::find(names.begin(), names.end(), v.get<std::string>());
                if (it == names.end()) {
                    std::string all;
                    for (auto& n : names) all += (all.empty() ? "" : ", ") + n;
                    throw FieldError(path, fmt::format("field '{}' must be one of {}, not {}", f.name, all,
                                                       jsonExcerpt(v)));
                }
                *static_cast<int*>(f.ptr) = static_cast<int>(it - names.begin());
            } else if (v.is_number_integer() && v.get<int64_t>() >= 0 &&
                       v.get<int64_t>() < static_cast<int64_t>(names.size())) {
                *static_cast<int*>(f.ptr) = static_cast<int>(v.get<int64_t>());
            } else {
                typeError(f, path, v);
            }
            break;
        }
        case FieldKind::Ref:
            // Null empties the handle at once. Other references are only passed on, and the
            // callback may keep the field's address until the whole scene exists, so the field
            // must not move before then.
            if (v.is_null()) {
                static_cast<HandleBase*>(f.ptr)->reset();
            } else if (v.is_string() || (v.is_object() && (v.contains("ref") || v.contains("template")))) {
                if (!reader.onRef) throw FieldError(path, "references cannot be resolved here");
                reader.onRef(static_cast<HandleBase*>(f.ptr), f.ref, v, path);
            } else {
                typeError(f, path, v);
            }
            break;
        case FieldKind::Asset: {
            if (v.is_null()) {
                f.asset->assign(f.ptr, nullptr, "");
                break;
            }
            if (!v.is_string()) typeError(f, path, v);
            if (!reader.content) throw FieldError(path, "assets cannot be loaded here");
            std::string err;
            // A failed load throws before assign(), so the field keeps the asset it had.
            auto asset = reader.content->asset(f.asset->kind, v.get<std::string>(), err);
            if (!asset) throw FieldError(path, err);
            f.asset->assign(f.ptr, asset, v.get<std::string>());
            break;
        }
        case FieldKind::Struct: {
            if (!v.is_object()) typeError(f, path, v);
            auto fields = collectStructFields(f);
            // Only the members named in the object are written; the others keep their values. A
            // member name that is not reflected is an error.
            for (auto& [key, value] : v.items()) {
                const FieldRef* sub = findField(fields, key);
                if (!sub)
                    throw FieldError(path + "/" + key,
                                     fmt::format("unknown field '{}' in '{}'", key, f.name));
                readField(*sub, value, reader, path + "/" + key);
            }
            break;
        }
        case FieldKind::List: {
            if (!v.is_array()) typeError(f, path, v);
            // The list takes its full size before any element is read. Growing it step by step
            // could move earlier elements whose addresses onRef already holds.
            f.list->resize(f.ptr, v.size());
            for (size_t i = 0; i < v.size(); ++i)
                readField(f.list->at(f.ptr, i), v[i], reader, path + "/" + std::to_string(i));
            break;
        }
    }
}

// Goes through the shortest decimal text because a plain widening would show the float's rounding:
// 0.1f would come out as 0.10000000149011612 instead of 0.1. JSON has no infinity or NaN, so those
// become null.
json floatJson(float v) {
    if (!std::isfinite(v)) return nullptr;
    return std::stod(fmt::format("{}", v));
}

// Tells objects from components by their dynamic type. A component is written as its object's
// path, a colon and its class name.
json refJson(Identity* target) {
    if (!target) return nullptr;
    if (auto* o = dynamic_cast<GameObject*>(target)) return o->path();
    if (auto* c = dynamic_cast<Component*>(target)) return c->gameObject().path() + ":" + c->className();
    return nullptr;
}

// The counterpart of readField(): structs become objects keyed by member name, and lists become
// arrays.
json writeField(const FieldRef& f) {
    switch (f.kind) {
        case FieldKind::Bool:
            return *static_cast<bool*>(f.ptr);
        case FieldKind::Int:
            return *static_cast<int*>(f.ptr);
        case FieldKind::Float:
            return floatJson(*static_cast<float*>(f.ptr));
        case FieldKind::String:
            return *static_cast<std::string*>(f.ptr);
        case FieldKind::Vec2: {
            auto v = *static_cast<Vec2*>(f.ptr);
            return json::array({floatJson(v.x), floatJson(v.y)});
        }
        case FieldKind::Vec3: {
            auto v = *static_cast<Vec3*>(f.ptr);
            return json::array({floatJson(v.x), floatJson(v.y), floatJson(v.z)});
        }
        case FieldKind::Color: {
            auto c = *static_cast<Color*>(f.ptr);
            return json::array({floatJson(c.r), floatJson(c.g), floatJson(c.b), floatJson(c.a)});
        }
        case FieldKind::Enum: {
            // An index without a name is written as the bare number, so a dump still shows what
            // the field holds.
            int i = *static_cast<int*>(f.ptr);
            return i >= 0 && i < static_cast<int>(f.enumNames->size())
                       ? json((*f.enumNames)[static_cast<size_t>(i)])
                       : json(i);
        }
        case FieldKind::Ref:
            // A handle whose target was destroyed resolves to null here and is written as null.
            return refJson(static_cast<HandleBase*>(f.ptr)->identity());
        case FieldKind::Asset: {
            const std::string& n = f.asset->name(f.ptr);
            return n.empty() ? json(nullptr) : json(n);
        }
        case FieldKind::Struct: {
            json out = json::object();
            for (auto& sub : collectStructFields(f)) out[sub.name] = writeField(sub);
            return out;
        }
        case FieldKind::List: {
            json out = json::array();
            for (size_t i = 0; i < f.list->size(f.ptr); ++i) out.push_back(writeField(f.list->at(f.ptr, i)));
            return out;
        }
    }
    return nullptr;
}

}  // namespace rc
