#pragma once
// Field reflection. Every behaviour and component lists its fields once, in declaration order, with
// RC_FIELDS; the content loader, template cloning and the driver's dump and set all walk that one list.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace rc {

class GameObject;
class FieldVisitor;
struct FieldRef;

enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Color, Enum, Ref, Asset, Struct, List };

// What a handle field may point at: a scene object, or a component of a given class on one.
struct RefTraits {
    const char* typeName;                   // "GameObject" or the component's class name
    Identity* (*pick)(GameObject* object);  // the object itself, or its first component of the type
    bool (*accepts)(Identity* target);
};

struct ListOps {
    size_t (*size)(void* list);
    void (*resize)(void* list, size_t n);
    FieldRef (*at)(void* list, size_t i);
};

// Assets (sprites, sound clips) are shared, immutable and named; content names them by string.
struct AssetOps {
    const char* kind;
    const std::string& (*name)(const void* field);
    std::shared_ptr<const void> (*value)(const void* field);
    void (*assign)(void* field, std::shared_ptr<const void> value, const std::string& name);
};

struct FieldRef {
    const char* name = "";
    FieldKind kind = FieldKind::Int;
    void* ptr = nullptr;
    const RefTraits* ref = nullptr;
    const ListOps* list = nullptr;
    const AssetOps* asset = nullptr;
    const std::vector<std::string>* enumNames = nullptr;
    void (*visitStruct)(void* ptr, FieldVisitor& v) = nullptr;
};

template <class T>
struct Asset {
    using element_type = T;
    std::shared_ptr<const T> ptr;
    std::string name;
    const T* get() const { return ptr.get(); }
    const T* operator->() const { return ptr.get(); }
    explicit operator bool() const { return ptr != nullptr; }
};

// Enums give their names once with RC_ENUM_NAMES; content and dumps use the names.
#define RC_ENUM_NAMES(Enum, ...)                                      \
    inline const std::vector<std::string>& rcEnumNames(const Enum*) { \
        static const std::vector<std::string> names{__VA_ARGS__};     \
        return names;                                                 \
    }

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.visitFields(v);
};
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(const T* e) {
    rcEnumNames(e);
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class T>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<Asset<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
const RefTraits* refTraitsFor();  // defined in object.h, where GameObject is complete

template <class T>
FieldRef makeFieldRef(const char* name, T& v);

namespace detail {
template <class T>
const ListOps* listOpsFor() {
    using E = typename T::value_type;
    static const ListOps ops{
        [](void* l) { return static_cast<T*>(l)->size(); },
        [](void* l, size_t n) { static_cast<T*>(l)->resize(n); },
        [](void* l, size_t i) { return makeFieldRef<E>("", (*static_cast<T*>(l))[i]); },
    };
    return &ops;
}
template <class T>
const AssetOps* assetOpsFor() {
    using A = typename T::element_type;
    static const AssetOps ops{
        A::kAssetKind,
        [](const void* f) -> const std::string& { return static_cast<const T*>(f)->name; },
        [](const void* f) -> std::shared_ptr<const void> { return static_cast<const T*>(f)->ptr; },
        [](void* f, std::shared_ptr<const void> value, const std::string& n) {
            auto* a = static_cast<T*>(f);
            a->ptr = std::static_pointer_cast<const A>(value);
            a->name = n;
        },
    };
    return &ops;
}
}  // namespace detail

template <class T>
FieldRef makeFieldRef(const char* name, T& v) {
    FieldRef f;
    f.name = name;
    f.ptr = &v;
    if constexpr (std::is_same_v<T, bool>) {
        f.kind = FieldKind::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
        f.kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        f.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<T, std::string>) {
        f.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        f.kind = FieldKind::Vec2;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        f.kind = FieldKind::Vec3;
    } else if constexpr (std::is_same_v<T, Color>) {
        f.kind = FieldKind::Color;
    } else if constexpr (NamedEnum<T>) {
        static_assert(sizeof(T) == sizeof(int), "reflected enums are int-sized");
        f.kind = FieldKind::Enum;
        f.enumNames = &rcEnumNames(static_cast<const T*>(nullptr));
    } else if constexpr (IsHandle<T>::value) {
        f.kind = FieldKind::Ref;
        f.ptr = static_cast<HandleBase*>(&v);  // field code works on the base
        f.ref = refTraitsFor<typename T::element_type>();
    } else if constexpr (IsAsset<T>::value) {
        f.kind = FieldKind::Asset;
        f.asset = detail::assetOpsFor<T>();
    } else if constexpr (IsVector<T>::value) {
        f.kind = FieldKind::List;
        f.list = detail::listOpsFor<T>();
    } else if constexpr (HasFields<T>) {
        f.kind = FieldKind::Struct;
        f.visitStruct = [](void* p, FieldVisitor& fv) { static_cast<T*>(p)->visitFields(fv); };
    } else {
        static_assert(sizeof(T) == 0, "type cannot be a reflected field");
    }
    return f;
}

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void visit(const FieldRef& f) = 0;
    template <class T>
    void operator()(const char* name, T& v) {
        visit(makeFieldRef(name, v));
    }
};

// The names of a macro argument list, split once: "a, b, c" or "&Cls::a, &Cls::b".
class NameList {
  public:
    explicit NameList(const char* list);
    size_t size() const { return names_.size(); }
    const char* operator[](size_t i) const { return names_[i].c_str(); }

  private:
    std::vector<std::string> names_;
};

namespace detail {
template <size_t... I, class... T>
void visitEachAt(FieldVisitor& v, const NameList& names, std::index_sequence<I...>, T&... fields) {
    (v(names[I], fields), ...);
}
template <class... T>
void visitEach(FieldVisitor& v, const NameList& names, T&... fields) {
    visitEachAt(v, names, std::index_sequence_for<T...>{}, fields...);
}
template <class C>
bool invokeByName(C* self, std::string_view name, const NameList& names,
                  const std::vector<void (C::*)()>& fns) {
    for (size_t i = 0; i < fns.size() && i < names.size(); ++i)
        if (name == names[i]) {
            (self->*fns[i])();
            return true;
        }
    return false;
}
}  // namespace detail

}  // namespace rc

// Inside a class derived from Component: its own fields, in declaration order.
#define RC_FIELDS(...)                                            \
    void visitFields(::rc::FieldVisitor& rcVisitor) override {    \
        static const ::rc::NameList rcNames(#__VA_ARGS__);        \
        ::rc::detail::visitEach(rcVisitor, rcNames, __VA_ARGS__); \
    }

// Inside a plain struct used as a field (table rows and the like).
#define RC_STRUCT_FIELDS(...)                                     \
    void visitFields(::rc::FieldVisitor& rcVisitor) {             \
        static const ::rc::NameList rcNames(#__VA_ARGS__);        \
        ::rc::detail::visitEach(rcVisitor, rcNames, __VA_ARGS__); \
    }

// Methods that delayed calls, repeating calls and the driver's "call" can reach by name:
// RC_METHODS(&Cls::fire, &Cls::recupstate).
#define RC_METHODS(...)                                                  \
    bool invokeMethod(std::string_view rcName) override {                \
        using rcSelf = std::remove_reference_t<decltype(*this)>;         \
        static const ::rc::NameList rcNames(#__VA_ARGS__);               \
        static const std::vector<void (rcSelf::*)()> rcFns{__VA_ARGS__}; \
        return ::rc::detail::invokeByName(this, rcName, rcNames, rcFns); \
    }
