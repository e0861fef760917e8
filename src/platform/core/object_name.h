/*
 * Makes a name read like a string while each change of its text is reported. The assignment forms
 * all end in operator=(std::string), which ignores an equal name and otherwise passes the old and
 * new text to the owner's World. The owner must therefore have its World set before the first
 * assignment.
 */
#pragma once
// An object's name. Renaming goes through the world, so name lookups it already answered for the old
// or the new name are asked again; reading it is reading a string.
#include <ostream>
#include <string>
#include <string_view>

namespace rc {

class GameObject;

class ObjectName {
  public:
    ObjectName(GameObject& owner, std::string value) : owner_(owner), value_(std::move(value)) {}
    ObjectName(const ObjectName&) = delete;
    // Copies the text only; the name stays bound to its own object.
    ObjectName& operator=(const ObjectName& other) { return *this = other.value_; }
    ObjectName& operator=(std::string value);
    ObjectName& operator=(const char* value) { return *this = std::string(value); }

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    // The view points into value_, so a rename can leave it dangling. Copy the text to keep it
    // longer; the same goes for c_str().
    operator std::string_view() const { return value_; }
    bool empty() const { return value_.empty(); }
    size_t size() const { return value_.size(); }
    size_t find(std::string_view s, size_t from = 0) const { return value_.find(s, from); }
    size_t rfind(std::string_view s, size_t from = std::string::npos) const { return value_.rfind(s, from); }
    bool starts_with(std::string_view s) const { return value_.starts_with(s); }
    const char* c_str() const { return value_.c_str(); }

    friend bool operator==(const ObjectName& a, std::string_view b) { return a.value_ == b; }
    friend bool operator==(const ObjectName& a, const std::string& b) { return a.value_ == b; }
    // Without this overload a literal would convert equally well to string_view and std::string,
    // and the comparison would be ambiguous.
    friend bool operator==(const ObjectName& a, const char* b) { return a.value_ == b; }
    friend std::string operator+(const ObjectName& a, std::string_view b) {
        return a.value_ + std::string(b);
    }
    friend std::string operator+(std::string a, const ObjectName& b) { return a + b.value_; }
    friend std::string operator+(const char* a, const ObjectName& b) { return a + b.value_; }
    friend std::string operator+(const ObjectName& a, const char* b) { return a.value_ + b; }
    friend std::ostream& operator<<(std::ostream& out, const ObjectName& n) { return out << n.value_; }

  private:
    GameObject& owner_;
    std::string value_;
};

}  // namespace rc
