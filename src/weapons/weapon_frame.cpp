/*
 * Holds the steps that weapons share, as free functions that keep no state: flags, timers and
 * handles belong to the calling weapon and come in by reference. In a step, the aim is read from
 * the computer's steering or a stick and normalised, then goes through the cooldown gate to arming
 * and release. Look-ups fill the handles beforehand, and small helpers choose and paint the
 * indicator colours.
 */
#include "weapons/weapon_frame.h"

#include "combat/scene_refs.h"
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "game_state/scene_names.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc::weapon_frame {

void findSource(World& world, Handle<AudioSource>& source) {
    // A source that is already set is kept.
    if (!source) source = refs::sourceOn(world, scene_names::kSoundEffect);
}

void findManager(World& world, Handle<GameObject>& manager, Handle<GameManager>& gManag,
                 Handle<GameManager>& skinChoose) {
    manager = world.find(scene_names::kGameManager);
    gManag = refs::gameManager(world);
    skinChoose = refs::gameManager(world);
}

// Null is a valid result when the object or its steering is not found; readAim then falls through
// to the sticks.
PlayerDirection* findDirPlayer(World& world, bool playerOneOrTwo) {
    if (playerOneOrTwo) {
        GameObject* bout2 = world.find(scene_names::kRightSteering);
        return bout2 ? bout2->get<PlayerDirection>() : nullptr;
    }
    // The left fighter's own steering, which the aim follows only when a computer drives it.
    GameObject* perso = world.find(scene_names::kLeftFighter);
    return perso ? perso->getInChildren<PlayerDirection>() : nullptr;
}

namespace {
template <class Stick>
Vec2 readStick(Stick* stick, bool& joystickOnZero) {
    // With no stick the aim is zero and joystickOnZero keeps its earlier value.
    if (!stick) return {};
    joystickOnZero = stick->IsTouching;
    return stick->GetInputDirection().xy();
}
}  // namespace

Vec2 readAim(const GameManager* gm, bool playerOneOrTwo, const PlayerDirection* dirPlayer, Sticks sticks,
             bool& joystickOnZero) {
    // The computer aims with its steering direction, brought to the stick's scale.
    if (dirPlayer && dirPlayer->AI) return dirPlayer->direction / 4;
    if (playerOneOrTwo) return readStick(sticks.right, joystickOnZero);
    // A lone player who is not a left user aims with the right stick; with no game record the left
    // stick is used.
    bool rightHanded = gm && gm->OnePlayer && !gm->LeftUser;
    if (rightHanded) return readStick(sticks.right, joystickOnZero);
    return readStick(sticks.left, joystickOnZero);
}

bool armAndRelease(Vec2 direction, int timeFirsAtt, bool joystickOnZero, bool& powerhitReady,
                   bool& directionChosen) {
    // The comparison is strict, so with a warm-up of 100 the first step that can arm is 101. The
    // flag stays set between calls until a release uses it up.
    if (direction.length() > kArmLength && timeFirsAtt > kWarmUpSteps) powerhitReady = true;
    // An aim longer than 0.2 cannot also be zero, so arming and release fall on different calls.
    // The exact comparison relies on an untouched aim being exactly zero.
    if (direction == Vec2{} && powerhitReady && !joystickOnZero) {
        powerhitReady = false;
        directionChosen = true;
        return true;
    }
    return false;
}

void steer(Rigidbody2D* body, Vec2 direction, float maniment, float stepLength) {
    if (body) body->addForce(direction * maniment * stepLength);
}

Vec2 readNormalisedAim(const GameManager* gm, bool playerOneOrTwo, const PlayerDirection* dirPlayer,
                       Sticks sticks, bool& joystickOnZero) {
    return readAim(gm, playerOneOrTwo, dirPlayer, sticks, joystickOnZero).normalized();
}

bool readyStep(Vec2 aim, int cooldown, int timeFirsAtt, bool joystickOnZero, bool& powerhitReady,
               bool& directionChosen) {
    // During the cooldown nothing arms or releases, but a power armed earlier stays armed.
    if (cooldown > 0) return false;
    // The release result is dropped here because true means only that the cooldown is over;
    // callers learn of a release through directionChosen.
    armAndRelease(aim, timeFirsAtt, joystickOnZero, powerhitReady, directionChosen);
    return true;
}

void paint(SpriteRenderer* symbol, Color c) {
    if (symbol) symbol->color = c;
}

int drawState(World& world) { return world.random().range(0, 3); }

Color stateColor(int statePower) {
    switch (statePower) {
        case 0:
            return {1, 0, 0};
        case 1:
            return {0, 1, 0};
        // Takes state 2 and also any value outside the drawn range.
        default:
            return {1, 0, 1};
    }
}

Color sideReadyColor(bool isBlue) { return isBlue ? Color{0, 1, 1} : Color{1, 1, 0}; }

}  // namespace rc::weapon_frame
