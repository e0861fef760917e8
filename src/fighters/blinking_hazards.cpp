/*
 * Remembers deadly pieces by id and keeps returning the last box of one that has vanished.
 */
#include "fighters/blinking_hazards.h"

#include <algorithm>

namespace rc {

std::vector<Bounds2D> BlinkingHazards::update(const std::vector<HazardMotion::Piece>& pieces) {
    // Raised first, then reset for pieces present, so a vanished one is returned at counts 1 to
    // 100 and erased at 101.
    for (Seen& s : seen_) s.missing += 1;
    for (const HazardMotion::Piece& p : pieces) {
        auto it = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.id == p.id; });
        if (it == seen_.end())
            seen_.push_back({p.id, p.box, 0});
        else
            *it = {p.id, p.box, 0};
    }
    std::erase_if(seen_, [](const Seen& s) { return s.missing > kRememberSteps; });
    std::vector<Bounds2D> out;
    for (const Seen& s : seen_)
        if (s.missing > 0) out.push_back(s.box);
    return out;
}

}  // namespace rc
