#include "props/SwordPair.h"

#include "combat/scene_refs.h"
#include "fighters/ai_duel.h"
#include "game_state/GameManager.h"
#include "weapons/EpeDoublePlayer.h"

namespace rc {

namespace {
template <class Stick>
Stick* stickNamed(World& world, const char* name) {
    GameObject* o = world.find(name);
    return o ? o->get<Stick>() : nullptr;
}
}  // namespace

void SwordPair::awake() {
    const GameManager* gm = refs::gameManager(world());
    bool twoPeople = gm && !gm->OnePlayer && !gm->Survival && !world().service<AiDuel>().on;
    if (!twoPeople) return;
    auto* left = stickNamed<LeftJoystick>(world(), "Left Joystick");
    auto* right = stickNamed<RightJoystick>(world(), "Right Joystick");
    // The swords are stored asleep, so their own set-up runs when they are first woken, after the flag.
    for (GameObject* child : gameObject().children()) {
        for (EpeDoublePlayer* sword : child->getAll<EpeDoublePlayer>()) {
            sword->active = true;
            if (!sword->leftJoystick) sword->leftJoystick = left;
            if (!sword->rightJoystick) sword->rightJoystick = right;
        }
        child->setActive(true);
    }
}

}  // namespace rc
