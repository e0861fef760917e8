#pragma once
// What the weapons that shoot by themselves (gun, rifle, bow, rocket launcher, bomb thrower) do
// alike: their creation look-ups, an aim that steers with this step's reading, the clock of the
// ordinary shot, and shots that fly free of the weapon. Templates over the weapon class, because
// the classes share these field names but no base.
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"
#include "weapons/weapon_frame.h"

namespace rc::shooter {

// Creation steps 1, 2, 3 and 5 of the frame.
template <class W>
void create(W& w) {
    weapon_frame::findSource(w.world(), w.source);
    weapon_frame::findManager(w.world(), w.Manager, w.gManag, w.SkinChoose);
    w.rb = w.template getComponent<Rigidbody2D>();
    w.DirPlayer = weapon_frame::findDirPlayer(w.world(), w.PlayerOneOrTwo);
}

// Aim by the frame's rule, normalised; unlike the frame, the steering force uses this step's aim.
// `Power` keeps the last aim that was not zero.
template <class W>
void aimAndSteer(W& w) {
    weapon_frame::Sticks sticks{w.leftJoystick.get(), w.rightJoystick.get()};
    w.direction = weapon_frame::readNormalisedAim(w.SkinChoose.get(), w.PlayerOneOrTwo, w.DirPlayer.get(),
                                                  sticks, w.JoystickOnZero);
    weapon_frame::steer(w.rb.get(), w.direction, w.maniment, w.world().time().fixedDeltaTime);
    if (w.direction != Vec2{}) w.Power = w.direction;
}

// The ready colour of the gun and the bow: light blue on the left, red on the right.
inline Color sideReady(bool playerOneOrTwo) { return playerOneOrTwo ? Color{1, 0, 0} : Color{0, 0.7f, 1}; }

// The ordinary shot's gate: past the warm-up, the stick pushed and the interval run out.
inline bool shotDue(int timeFirsAtt, Vec2 direction, int coolDownShoot, int interval) {
    return timeFirsAtt > weapon_frame::kWarmUpSteps && direction != Vec2{} && coolDownShoot >= interval;
}

// A weapon's shots wait under it in its template. Once the weapon is in play, each shot's branch
// below the weapon goes to the weapon's parent (the fighter's root, which does not move), so shots
// fly free of the swinging weapon. Call it from start(), outside any walk over the children.
void freeShots(GameObject& weapon, const std::vector<Handle<GameObject>>& shots);

// Moves `body`'s object by `delta` within the next step (the recoils).
void nudge(Rigidbody2D* body, Vec2 delta);

}  // namespace rc::shooter
