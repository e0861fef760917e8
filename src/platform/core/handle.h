#pragma once
// Weak handles: a slot index plus a generation. A handle to something destroyed reads as empty.
#include <cstdint>
#include <vector>

namespace rc {

class Identity;

// Process-wide slot table behind every handle. Slot 0 is never used, so a zero handle is empty.
class Slots {
  public:
    static void acquire(Identity* owner, uint32_t& slot, uint32_t& generation);
    static void release(uint32_t slot);
    static Identity* resolve(uint32_t slot, uint32_t generation) {
        auto& t = table();
        if (slot == 0 || slot >= t.size()) return nullptr;
        const Entry& e = t[slot];
        return e.generation == generation ? e.owner : nullptr;
    }

  private:
    struct Entry {
        Identity* owner = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Entry>& table() {  // here, so that every handle read is inlined
        static std::vector<Entry> t(1);
        return t;
    }
    static std::vector<uint32_t>& freeList();
};

// Base of everything a handle can point at: scene objects and their components.
class Identity {
  public:
    Identity() { Slots::acquire(this, slot_, generation_); }
    Identity(const Identity&) = delete;
    Identity& operator=(const Identity&) = delete;
    virtual ~Identity() { Slots::release(slot_); }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

  private:
    uint32_t slot_ = 0, generation_ = 0;
};

class HandleBase {
  public:
    HandleBase() = default;
    explicit HandleBase(const Identity* p) { reset(p); }
    void reset(const Identity* p = nullptr) {
        slot_ = p ? p->slot() : 0;
        generation_ = p ? p->generation() : 0;
    }
    Identity* identity() const { return Slots::resolve(slot_, generation_); }
    bool operator==(const HandleBase& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

  protected:
    uint32_t slot_ = 0, generation_ = 0;
};

// A typed weak handle. Only ever set from a T*, so the cast on the way out is safe.
template <class T>
class Handle : public HandleBase {
  public:
    using element_type = T;
    Handle() = default;
    Handle(T* p) : HandleBase(p) {}
    Handle& operator=(T* p) {
        reset(p);
        return *this;
    }
    T* get() const { return static_cast<T*>(identity()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }
};

}  // namespace rc
