/*
 * Hands out slots and takes them back for reuse. Raising the generation on release keeps old
 * handles empty: one holding generation 1 no longer matches an entry at 2.
 */
#include "platform/core/handle.h"

namespace rc {

std::vector<uint32_t>& Slots::freeList() {
    static std::vector<uint32_t> f;
    return f;
}

void Slots::acquire(Identity* owner, uint32_t& slot, uint32_t& generation) {
    auto& t = table();
    auto& f = freeList();
    if (!f.empty()) {
        slot = f.back();
        f.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.size());
        t.push_back({});
    }
    t[slot].owner = owner;
    generation = t[slot].generation;
}

void Slots::release(uint32_t slot) {
    auto& t = table();
    // Slot 0 must never reach the free list, because it marks an empty handle.
    if (slot == 0 || slot >= t.size()) return;
    t[slot].owner = nullptr;
    ++t[slot].generation;  // every outstanding handle now reads empty
    freeList().push_back(slot);
}

}  // namespace rc
