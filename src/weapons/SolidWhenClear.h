#pragma once
// A solid effect that appears where the fighters are (the infinity gauntlet's protection) opens as a
// ghost while anything that moves is inside it, and closes into a wall once nothing is. Closed around
// a limb, a static wall would hold it inside while the joints pull it back to its fighter, which
// tears the fighter apart.
#include <vector>

#include "platform/core/behaviour.h"

namespace rc {

class Collider2D;

class SolidWhenClear : public Behaviour {
    RC_CLASS(SolidWhenClear)
  public:
    bool open() const { return open_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;

  private:
    void setOpen(bool open);
    void note(const Collider2D& other);

    std::vector<Handle<Collider2D>> solid_;  // the colliders the template made solid
    bool open_ = false;
    bool looked_ = false;    // a physics step has run since it opened
    bool occupied_ = false;  // something solid overlapped it in the last step
};

}  // namespace rc
