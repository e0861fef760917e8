#pragma once
// Working with reflected fields: listing, copying (for clones) and converting to and from JSON (for
// content files and the driver's dump and set).
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/reflect.h"
#include "platform/core/world.h"

namespace rc {

class Content;

// A content or script error on its way to the caller; never escapes the loader or the driver.
struct FieldError : std::runtime_error {
    std::string jsonPath;
    FieldError(std::string path, const std::string& message)
        : std::runtime_error(message), jsonPath(std::move(path)) {}
};

std::vector<FieldRef> collectFields(Component& c);
std::vector<FieldRef> collectStructFields(const FieldRef& f);
const FieldRef* findField(const std::vector<FieldRef>& fields, std::string_view name);

// Copies every field from a component to another of the same class; references to anything in
// `remap` are pointed at its counterpart.
void copyFields(Component& from, Component& to, const std::map<Identity*, Identity*>& remap);

// How references and assets in a JSON value are resolved.
struct FieldReader {
    World* world = nullptr;
    Content* content = nullptr;
    // A reference found in the value: a path (relative to `relativeTo` if set) or a template name.
    // The loader collects these to resolve once the whole scene exists; the driver resolves at once.
    std::function<void(HandleBase* field, const RefTraits* traits, const nlohmann::json& value,
                       const std::string& jsonPath)>
        onRef;
};

void readField(const FieldRef& f, const nlohmann::json& value, FieldReader& reader,
               const std::string& jsonPath);
nlohmann::json writeField(const FieldRef& f);
nlohmann::json floatJson(float v);  // shortest text that reads back as the same float
// The path a reference is written as: "Root/Child" or "Root/Child:Class"; null when empty.
nlohmann::json refJson(Identity* target);

}  // namespace rc
