#pragma once
// A fighter carried by a power passes through both fighters and their weapons but keeps to the ground:
// its parts go to the intangible layer and come back to their own. With its colliders off it would
// sink into the floor while carried and be let go with its legs in it. A part already on that layer
// (cooling off after a tangle) is left to whoever put it there, and a part something else takes off
// it meanwhile keeps the layer it was given.
#include <vector>

#include "platform/core/world.h"
#include "weapons/for_each_below.h"

namespace rc {

class IntangibleHolder {
  public:
    // Returns how many colliders became intangible. A second call while intangible changes nothing.
    int apply(GameObject& root, SkipBelow skip = nullptr);
    // Returns how many came back; safe when nothing is intangible and on objects destroyed meanwhile.
    int restore();
    bool intangible() const { return !moved_.empty(); }

  private:
    struct Moved {
        Handle<GameObject> object;
        int layer;
    };
    std::vector<Moved> moved_;
};

}  // namespace rc
