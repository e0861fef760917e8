/*
 * Builds object trees from JSON: objects and components are created and their plain fields read at
 * once, while references are queued in pending_. References inside a template instance are settled
 * when that instance's tree is done, the rest in finish(), which then tells the components that
 * their fields changed. Errors are thrown as LoadFailure from any depth and caught in the two
 * entry points, which destroy what was built. file_, params_ and including_ describe the template
 * being read, so buildInstance() switches them on the way in and puts them back on the way out.
 */
#include "platform/core/scene_builder.h"

#include <fmt/format.h>

#include "platform/core/content.h"
#include "platform/core/fields.h"
#include "platform/core/json_guard.h"
#include "platform/core/registry.h"
#include "platform/core/value_limits.h"

namespace rc {

using nlohmann::json;

namespace {
// The top object has depth 0, so 65 objects in a chain pass and the next one fails. A template
// instance takes one extra level, because its root is built at depth + 1.
constexpr int kMaxDepth = 64;

struct LoadFailure {
    LoadError error;
};

// The path says where in the file the problem is, such as /objects/0/components/1, and is empty
// when the file as a whole is at fault.
[[noreturn]] void fail(const std::string& file, const std::string& path, const std::string& message) {
    throw LoadFailure{{file, path, message}};
}

bool isKey(std::string_view k, std::initializer_list<std::string_view> keys) {
    for (auto x : keys)
        if (x == k) return true;
    return false;
}

float finiteNumber(const json& v, const std::string& file, const std::string& path) {
    if (!v.is_number()) fail(file, path, "must be a number, not " + jsonExcerpt(v));
    double d = v.get<double>();
    // The limit lies a little under the largest float, about 3.4e38, so the cast below cannot
    // overflow.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) fail(file, path, "is not a finite number");
    return static_cast<float>(d);
}

// z is what a two-element array gets: positions pass 0, scales pass 1, so a scale of [2, 2] leaves
// depth as it is.
Vec3 vector3(const json& v, const std::string& file, const std::string& path, float z) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        fail(file, path, "must be [x, y] or [x, y, z], not " + jsonExcerpt(v));
    return {finiteNumber(v[0], file, path + "/0"), finiteNumber(v[1], file, path + "/1"),
            v.size() == 3 ? finiteNumber(v[2], file, path + "/2") : z};
}

// "Class" or "Class[2]"
std::pair<std::string, size_t> classAndIndex(const std::string& key) {
    // For "Foo[2]" b is 3 and strtoul reads from the 2 up to the bracket, giving {"Foo", 2}. A
    // plain "Foo" means index 0, the first of its class. The npos test comes first, so back() is
    // not called on an empty key.
    size_t b = key.find('[');
    if (b == std::string::npos || key.back() != ']') return {key, 0};
    return {key.substr(0, b), static_cast<size_t>(std::strtoul(key.c_str() + b + 1, nullptr, 10))};
}
}  // namespace

// Sets only the keys that are present, so the same method fills a new object and lays an
// instance's or override's values over a template's. Other keys are passed over here, because each
// caller has already checked them against its own list.
void SceneBuilder::applyObjectKeys(GameObject& o, const json& j, const std::string& path) {
    for (auto& [key, v] : j.items()) {
        std::string at = path + "/" + key;
        if (key == "name") {
            if (!v.is_string()) fail(file_, at, "name must be a string");
            o.name = v.get<std::string>();
        } else if (key == "tag") {
            if (!v.is_string()) fail(file_, at, "tag must be a string");
            o.tag = v.get<std::string>();
        } else if (key == "layer") {
            // Compared as 64-bit, so a huge number is not cut down to a valid layer before the
            // range test. A number written as 3.0 is refused too, since it is not stored as an
            // integer.
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 31)
                fail(file_, at, "layer must be a whole number from 0 to 31");
            o.setLayer(v.get<int>());
        } else if (key == "active") {
            if (!v.is_boolean()) fail(file_, at, "active must be true or false");
            o.setActive(v.get<bool>());
        } else if (key == "position") {
            Vec3 p = vector3(v, file_, at, 0);
            if (auto problem = limits::outside("position", p, limits::kMaxCoordinate))
                fail(file_, at, *problem);
            o.transform().setLocalPosition(p);
        } else if (key == "rotation") {
            o.transform().setLocalRotation(finiteNumber(v, file_, at));
        } else if (key == "scale") {
            Vec3 s = vector3(v, file_, at, 1);
            if (auto problem = limits::outside("scale", s, limits::kMaxScale)) fail(file_, at, *problem);
            o.transform().setLocalScale(s);
        }
    }
}

// Serves new components and overrides alike: it writes only the fields named in j, over whatever
// the component holds already.
void SceneBuilder::readComponent(Component& c, const json& j, const Where& where, const std::string& path) {
    auto fields = collectFields(c);
    FieldReader reader;
    reader.world = &world_;
    reader.content = &content_;
    // References cannot be set yet, since the object they name may come later in the file, so they
    // are only queued. The queue holds a pointer to the field inside the component, which
    // therefore has to stay alive until resolve() has run.
    reader.onRef = [&](HandleBase* field, const RefTraits* traits, const json& value, const std::string& at) {
        // A parameter's reference names a scene object, even from inside a template.
        bool intoScene = value.is_object() && value.contains("intoScene");
        // A null relativeTo makes resolve() search from the scene's roots. The value is stored as
        // a copy, because the JSON being read is often a temporary made by substitute().
        pending_.push_back({field, traits, value, intoScene ? Where{where.file, nullptr} : where, at});
    };
    for (auto& [key, v] : j.items()) {
        std::string at = path + "/" + key;
        if (key == "type") continue;
        if (key == "enabled") {
            if (!v.is_boolean()) fail(file_, at, "enabled must be true or false");
            c.setEnabled(v.get<bool>());
            continue;
        }
        const FieldRef* f = findField(fields, key);
        if (!f) fail(file_, at, fmt::format("unknown field '{}' of {}", key, c.className()));
        try {
            readField(*f, v, reader, at);
        } catch (const FieldError& e) {
            // FieldError carries a path but no file; adding file_ turns it into the failure type
            // that the entry points catch.
            fail(file_, e.jsonPath, e.what());
        }
    }
    // Checked after the loop, so the order of the keys does not matter. References queued by this
    // call are not set yet, so this check cannot rely on them.
    if (auto problem = c.fieldProblem()) fail(file_, path, *problem);
}

Component* SceneBuilder::addComponent(GameObject& o, const json& j, const Where& where,
                                      const std::string& path) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        fail(file_, path, "a component needs a \"type\" naming its class");
    std::string type = j["type"].get<std::string>();
    auto c = ClassRegistry::global().create(type);
    if (!c) fail(file_, path + "/type", "unknown class '" + type + "'");
    // Attached before its fields are read, so a failure in them leaves the component to be
    // destroyed along with its object by discard().
    Component* added = o.addComponent(std::move(c));
    // finish() calls onFieldsChanged() on each entry. The component is entered once here, however
    // many overrides change it later.
    built_.push_back(added);
    readComponent(*added, j, where, path);
    return added;
}

// Takes where by value, because a template root changes relativeTo for itself and everything below
// it but not for its caller. The path and depth grow with each level and serve the error messages
// and the nesting limit.
GameObject* SceneBuilder::buildObject(const json& j, GameObject* parent, Where where, const std::string& path,
                                      int depth, bool isTemplateRoot) {
    if (depth > kMaxDepth) fail(file_, path, fmt::format("objects are nested more than {} deep", kMaxDepth));
    if (!j.is_object()) fail(file_, path, "an object must be a JSON object, not " + jsonExcerpt(j));
    // Must come before the key check, since an instance allows other keys, such as overrides and
    // params.
    if (j.contains("template")) return buildInstance(j, parent, where, path, depth);
    for (auto& [key, v] : j.items())
        if (!isKey(key, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                         "children"}))
            fail(file_, path + "/" + key, "unknown object key '" + key + "'");
    GameObject* o = world_.createObject("GameObject", parent);
    // Only parentless objects are listed: discard() destroys these, and resolve() starts its scene
    // paths from them.
    if (!parent) roots_.push_back(o);
    // Set before the components are read, so that their references are already looked up from this
    // root.
    if (isTemplateRoot) where.relativeTo = o;
    applyObjectKeys(*o, j, path);
    if (j.contains("components")) {
        const json& cs = j["components"];
        if (!cs.is_array()) fail(file_, path + "/components", "components must be an array");
        for (size_t i = 0; i < cs.size(); ++i)
            addComponent(*o, cs[i], where, path + "/components/" + std::to_string(i));
    }
    if (j.contains("children")) {
        const json& ch = j["children"];
        if (!ch.is_array()) fail(file_, path + "/children", "children must be an array");
        for (size_t i = 0; i < ch.size(); ++i)
            buildObject(ch[i], o, where, path + "/children/" + std::to_string(i), depth + 1, false);
    }
    return o;
}

const json& SceneBuilder::templateJson(const std::string& name, const std::string& path) {
    // The name becomes a file name under templates/, and a slash or ".." would lead out of that
    // folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        fail(file_, path, "bad template name '" + name + "'");
    std::string rel = "templates/" + name + ".json", err;
    const json* t = content_.file(rel, err);
    if (!t) {
        // A missing template is blamed on the place that names it, a broken one on the template's
        // own file. This depends on the exact text that Content::file() gives, so the two must be
        // changed together, here and in defaultParams().
        if (err == "cannot open the file") fail(file_, path, "no template named '" + name + "'");
        fail(rel, "", err);
    }
    if (!t->is_object() || !t->contains("root")) fail(rel, "", "a template needs a \"root\" object");
    return *t;
}

// Builds the template's tree under parent, settles the references inside it, and then lays the
// instance's own keys and overrides on top. The order matters: overrides look up children that
// must exist by then.
GameObject* SceneBuilder::buildInstance(const json& j, GameObject* parent, const Where& where,
                                        const std::string& path, int depth) {
    if (!j["template"].is_string()) fail(file_, path + "/template", "template must be a name");
    std::string name = j["template"].get<std::string>();
    for (auto& [key, v] : j.items())
        if (!isKey(key, {"template", "name", "tag", "layer", "active", "position", "rotation", "scale",
                         "overrides", "params"}))
            fail(file_, path + "/" + key, "unknown instance key '" + key + "'");
    // including_ lists the templates still open, outermost first. Using one template twice side by
    // side is fine, as its name is taken off after each build; only a name that is still open
    // means a cycle.
    if (std::find(including_.begin(), including_.end(), name) != including_.end())
        fail(file_, path + "/template", "template '" + name + "' includes itself");
    const json& t = templateJson(name, path + "/template");

    // Parameters reach this template, the templates inside it and this instance's overrides.
    json outerParams = params_;
    if (j.contains("params")) {
        const json& given = j["params"].is_string()
                                ? paramSet(j["params"].get<std::string>(), path + "/params")
                                : j["params"];
        if (!given.is_object()) fail(file_, path + "/params", "params name a set or map names to values");
        // A given value may itself name an outer parameter, so it is filled in before it is
        // stored. With side = 1 outside, {"team": "$side"} adds team = 1, and side stays visible
        // to the template.
        for (auto& [key, v] : given.items()) params_[key] = substitute(v, path + "/params/" + key);
    }
    // Lasts until the function ends and not just until the template is built, because the
    // overrides below are filled in with the same parameters. As a destructor it also covers the
    // early return for groups and a throw.
    struct Restore {
        json& target;
        json saved;
        ~Restore() { target = std::move(saved); }
    } restoreParams{params_, std::move(outerParams)};

    std::string outerFile = file_;
    // From here errors name the template's file; outerFile is kept for those that concern the
    // instance itself.
    file_ = "templates/" + name + ".json";
    including_.push_back(name);
    // Entries of pending_ from this index on were queued by this instance.
    size_t mark = pending_.size();
    const json& rootJson = t["root"];
    if (rootJson.is_object() && rootJson.contains("group")) {
        // A group template adds its children to the instance's parent: a list, not an object.
        if (!parent) fail(file_, "/root", "a group template needs a parent");
        // Counts the keys: one for "template", two with "params". Others, such as a name or
        // position, would have no single object to apply to.
        if (j.size() != (j.contains("params") ? 2u : 1u))
            fail(outerFile, path, "a group template takes only \"template\" and \"params\"");
        // A group has no root object of its own, so relativeTo stays null below and its references
        // are looked up from the scene's roots.
        const json children = substitute(rootJson["group"], "/root/group");
        if (!children.is_array()) fail(file_, "/root/group", "group must be an array of objects");
        for (size_t i = 0; i < children.size(); ++i)
            buildObject(children[i], parent, {file_, nullptr}, "/root/group/" + std::to_string(i), depth + 1,
                        false);
        including_.pop_back();
        file_ = outerFile;
        // There is no new object to hand back, so the caller gets the parent that took the
        // children.
        return parent;
    }
    GameObject* o =
        buildObject(substitute(rootJson, "/root"), parent, {file_, nullptr}, "/root", depth + 1, true);
    // References inside the template are settled before overrides can rename what they point at;
    // references into the scene wait for the whole scene.
    size_t kept = mark;
    // Settles the template's own references and moves the others down over the gaps. With mark 2
    // and entries inner, scene, inner, the one at index 3 moves to 2, kept ends at 3 and the
    // resize drops the rest. Nested instances have settled theirs already, except for references
    // in their overrides, which belong to this template.
    for (size_t i = mark; i < pending_.size(); ++i) {
        if (pending_[i].where.relativeTo)
            resolve(pending_[i]);
        else
            pending_[kept++] = std::move(pending_[i]);
    }
    pending_.resize(kept);
    including_.pop_back();
    // Put back before the instance's keys are applied, since those come from the outer file and
    // errors in them must name it.
    file_ = outerFile;

    applyObjectKeys(*o, j, path);
    if (j.contains("overrides")) {
        const json& ov = j["overrides"];
        if (!ov.is_object()) fail(file_, path + "/overrides", "overrides map child paths to changes");
        for (auto& [childPath, change] : ov.items()) {
            std::string at = path + "/overrides/" + childPath;
            // An empty path means the instance's root. Paths are looked up as the loop goes, so an
            // override that renames a child changes the path that later entries need.
            GameObject* target = childPath.empty() ? o : o->findChild(childPath);
            if (!target) fail(file_, at, "template '" + name + "' has no child '" + childPath + "'");
            // Passes the where of the instance's surroundings, so a reference in an override is
            // looked up from where the instance stands, not from inside its template.
            applyOverride(*target, substitute(change, at), where, at, depth, name);
        }
    }
    return o;
}

// Changes an object that already exists. Here "components" maps class names to fields of
// components that must be present, while "addComponents" and "addChildren" take arrays as in
// buildObject() and append to what is there.
void SceneBuilder::applyOverride(GameObject& o, const json& j, const Where& where, const std::string& path,
                                 int depth, const std::string& templateName) {
    if (!j.is_object()) fail(file_, path, "an override must be a JSON object");
    for (auto& [key, v] : j.items())
        if (!isKey(key, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                         "addComponents", "addChildren"}))
            fail(file_, path + "/" + key, "unknown override key '" + key + "'");
    applyObjectKeys(o, j, path);
    if (j.contains("components")) {
        const json& cs = j["components"];
        if (!cs.is_object()) fail(file_, path + "/components", "components map class names to fields");
        for (auto& [key, fields] : cs.items()) {
            auto [cls, index] = classAndIndex(key);
            Component* target = nullptr;
            size_t seen = 0;
            for (auto& c : o.components())
                if (cls == c->className() && seen++ == index) target = c.get();
            if (!target)
                fail(file_, path + "/components/" + key,
                     fmt::format("'{}' in template '{}' has no {}", o.name, templateName, key));
            if (!fields.is_object()) fail(file_, path + "/components/" + key, "fields must be a JSON object");
            readComponent(*target, fields, where, path + "/components/" + key);
        }
    }
    if (j.contains("addComponents")) {
        const json& cs = j["addComponents"];
        if (!cs.is_array()) fail(file_, path + "/addComponents", "addComponents must be an array");
        for (size_t i = 0; i < cs.size(); ++i)
            addComponent(o, cs[i], where, path + "/addComponents/" + std::to_string(i));
    }
    if (j.contains("addChildren")) {
        const json& ch = j["addChildren"];
        if (!ch.is_array()) fail(file_, path + "/addChildren", "addChildren must be an array");
        for (size_t i = 0; i < ch.size(); ++i)
            buildObject(ch[i], &o, where, path + "/addChildren/" + std::to_string(i), depth + 1, false);
    }
}

// Named parameter sets live in content/params/NAME.json; "defaults" is under every build, so a
// template checked on its own still gets a side.
const json& SceneBuilder::paramSet(const std::string& name, const std::string& path) {
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        fail(file_, path, "bad parameter set name '" + name + "'");
    std::string rel = "params/" + name + ".json", err;
    const json* p = content_.file(rel, err);
    // Unlike a missing template, any trouble in opening or reading the set is reported at the
    // place that names it, with the reason added.
    if (!p) fail(file_, path, "parameter set '" + name + "': " + err);
    if (!p->is_object()) fail(rel, "", "a parameter set maps names to values");
    return *p;
}

json SceneBuilder::defaultParams() {
    std::string err;
    // The defaults file is optional and its absence gives an empty set. Any other error falls
    // through to paramSet(), which fails with the reason.
    if (!content_.file("params/defaults.json", err) && err == "cannot open the file") return json::object();
    return paramSet("defaults", "");
}

// Returns a copy of j with parameters filled in. A "$name" string is replaced by the whole value,
// which may be of any JSON type and is not searched for further parameters.
json SceneBuilder::substitute(const json& j, const std::string& path) const {
    auto param = [&](const std::string& text, const std::string& at) -> const json& {
        // The name ends at the first slash or colon: in "$enemy/hand:Foo" end is 6, so five
        // characters from index 1 give "enemy".
        size_t end = text.find_first_of("/:", 1);
        std::string key = text.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        // Tested first because params_ is const here, and operator[] on a const json must not be
        // given a missing key.
        if (!params_.contains(key)) fail(file_, at, "no parameter '" + key + "' is given here");
        return params_[key];
    };
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        // A lone "$" has no name after it and stays plain text.
        return text.size() > 1 && text[0] == '$' ? param(text, path) : j;
    }
    if (j.is_array()) {
        json out = json::array();
        for (size_t i = 0; i < j.size(); ++i) out.push_back(substitute(j[i], path + "/" + std::to_string(i)));
        return out;
    }
    if (!j.is_object()) return j;
    if (j.contains("ref") && j["ref"].is_string()) {
        const std::string& text = j["ref"].get_ref<const std::string&>();
        // A reference without a parameter keeps its form and gets no intoScene mark, so inside a
        // template it is still looked up from the template's root.
        if (text.size() < 2 || text[0] != '$') return j;
        const json& v = param(text, path + "/ref");
        if (!v.is_string()) fail(file_, path + "/ref", "a parameter used in a reference must be a path");
        size_t end = text.find_first_of("/:", 1);
        std::string rest = end == std::string::npos ? "" : text.substr(end);
        // With enemy = "Right/Body", "$enemy/hand:Foo" becomes "Right/Body/hand:Foo". The
        // intoScene mark tells readComponent() to drop the template root for this reference.
        return {{"ref", v.get<std::string>() + rest}, {"intoScene", true}};
    }
    // Nested instances read their own parameters when they are built.
    json out = json::object();
    // Three keys are copied as they stand, because filling them in now would fail on names that
    // only the nested instance provides. buildInstance() fills them in once its own parameters are
    // in place.
    for (auto& [key, v] : j.items())
        out[key] =
            (key == "params" || key == "overrides" || key == "group") ? v : substitute(v, path + "/" + key);
    return out;
}

// Finds what a queued reference names and stores it in the field. The value is {"template": name},
// {"ref": path} or a bare path string, and a path may end in ":Class" to ask for one component
// class.
void SceneBuilder::resolve(PendingRef& r) {
    const std::string& file = r.where.file;
    Identity* target = nullptr;
    if (r.value.is_object() && r.value.contains("template")) {
        if (!r.value["template"].is_string()) fail(file, r.jsonPath, "template must be a name");
        std::optional<LoadError> err;
        GameObject* t = content_.templateRoot(r.value["template"].get<std::string>(), world_, err);
        // This error already names the file at fault, so it is passed on unchanged.
        if (!t) throw LoadFailure{*err};
        target = r.traits->pick(t);
        if (!target)
            fail(file, r.jsonPath, fmt::format("template '{}' has no {}", t->name, r.traits->typeName));
    } else {
        // r is not const, so [] on an object without "ref" adds a null, which the check below then
        // reports.
        const json& ref = r.value.is_object() ? r.value["ref"] : r.value;
        if (!ref.is_string()) fail(file, r.jsonPath, "a reference is {\"ref\": \"path\"}");
        std::string text = ref.get<std::string>();
        std::string objPath = text, cls;
        // "Hand/Grip:Foo" splits into the path "Hand/Grip" and the class "Foo". ":Foo" leaves an
        // empty path, which inside a template means its root.
        if (size_t colon = text.rfind(':'); colon != std::string::npos) {
            objPath = text.substr(0, colon);
            cls = text.substr(colon + 1);
        }
        GameObject* obj = nullptr;
        if (r.where.relativeTo) {
            obj = (objPath.empty() || objPath == ".") ? r.where.relativeTo
                                                      : r.where.relativeTo->findChild(objPath);
        } else {
            // For "A/B/C" first is "A" and the search goes on in that root with "B/C". Several
            // roots may share a name, so the loop stops only when the rest of the path is found
            // too.
            std::string_view first = std::string_view(objPath).substr(0, objPath.find('/'));
            for (GameObject* root : roots_)
                if (root->name == first) {
                    obj = objPath.size() == first.size() ? root
                                                         : root->findChild(objPath.substr(first.size() + 1));
                    if (obj) break;
                }
            // This build's own roots have been tried first; the world is asked only when none of
            // them leads to the object.
            if (!obj) obj = world_.findPath(objPath);
        }
        if (!obj) fail(file, r.jsonPath, "reference to nothing: '" + text + "'");
        if (!cls.empty()) {
            target = obj->getByClass(cls);
            if (!target) fail(file, r.jsonPath, fmt::format("'{}' has no {}", objPath, cls));
            // The class was chosen by name in the JSON, so it still has to fit the type that the
            // field can hold.
            if (!r.traits->accepts(target))
                fail(file, r.jsonPath, fmt::format("'{}' is a {}, not a {}", text, cls, r.traits->typeName));
        } else {
            target = r.traits->pick(obj);
            if (!target) fail(file, r.jsonPath, fmt::format("'{}' has no {}", objPath, r.traits->typeName));
        }
    }
    r.field->reset(target);
}

void SceneBuilder::finish() {
    // Pending references may load templates, which use builders of their own.
    for (size_t i = 0; i < pending_.size(); ++i) resolve(pending_[i]);
    pending_.clear();
    // Starts only after the last reference is set, so a component can follow its references in
    // this call. If one fails to resolve, none of these calls is made.
    for (Component* c : built_) c->onFieldsChanged();
}

// Runs before endBuild() in both catch blocks. The destruction is flushed at once, and roots_ is
// emptied so that it keeps no pointers to destroyed objects.
void SceneBuilder::discard() {
    for (GameObject* r : roots_) world_.destroy(r);
    world_.flushDestroys();
    roots_.clear();
}

// Returns nothing on success. A file that cannot be read is reported before beginBuild(), so that
// return needs no matching endBuild().
std::optional<LoadError> SceneBuilder::buildScene(const std::string& name) {
    file_ = "scenes/" + name + ".json";
    std::string err;
    const json* j = content_.file(file_, err);
    if (!j) return LoadError{file_, "", err};
    world_.beginBuild();
    try {
        params_ = defaultParams();
        if (!j->is_object() || !j->contains("objects") || !(*j)["objects"].is_array())
            fail(file_, "", "a scene is {\"objects\": [...]}");
        for (auto& [key, v] : j->items())
            if (key != "objects" && key != "name") fail(file_, "/" + key, "unknown scene key '" + key + "'");
        const json& objs = (*j)["objects"];
        for (size_t i = 0; i < objs.size(); ++i)
            buildObject(objs[i], nullptr, {file_, nullptr}, "/objects/" + std::to_string(i), 0, false);
        finish();
    } catch (const LoadFailure& f) {
        discard();
        world_.endBuild();
        return f.error;
    }
    world_.endBuild();
    // Waking comes last, when every object exists and every reference is set. The loop walks a
    // copy, so it does not depend on roots_ while the objects wake.
    std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots) world_.wake(*r);
    return std::nullopt;
}

// Returns the template's root, or null with error set. Unlike buildScene() it wakes nothing.
GameObject* SceneBuilder::buildTemplateObject(const std::string& name, std::optional<LoadError>& error) {
    world_.beginBuild();
    try {
        file_ = "templates/" + name + ".json";
        const json& t = templateJson(name, "");
        including_.push_back(name);
        params_ = defaultParams();
        // A copy, since a group is rewritten below. Moving its list under "children" also lets
        // substitute() fill it in, which would leave a "group" key untouched.
        json rootJson = t["root"];
        // A group on its own is kept under one holder named after the template.
        if (rootJson.is_object() && rootJson.contains("group"))
            rootJson = {{"name", name}, {"children", rootJson["group"]}};
        GameObject* root =
            buildObject(substitute(rootJson, "/root"), nullptr, {file_, nullptr}, "/root", 0, true);
        including_.pop_back();
        // A template on its own has no scene: its references into one stay empty.
        std::erase_if(pending_, [](const PendingRef& r) { return !r.where.relativeTo; });
        world_.markTemplate(*root);
        // Templates are content, not scene: kept across loads, a fight scene that names thirty arenas
        // builds them once, not at every round.
        world_.keepAcrossLoads(root);
        // The key includes the world, so each world has its own object for a template.
        content_.templates_[{&world_, name}] = root;  // before references, so a template may name itself
        finish();
        world_.endBuild();
        return root;
    } catch (const LoadFailure& f) {
        // The root was entered before its references were settled, so a failure there must take
        // the entry out again, or it would point to a destroyed object.
        content_.templates_.erase({&world_, name});
        discard();
        world_.endBuild();
        error = f.error;
        return nullptr;
    }
}

}  // namespace rc
