#pragma once
// The weapon frame every weapon class shares: creation look-ups, the aim rule, arming and release,
// and the indicator colours. Weapons call these pieces from their own steps, so each weapon's
// differences (order, gates, what it steers) stay visible in its class.
#include "platform/core/world.h"

namespace rc {

class AudioSource;
class GameManager;
class LeftJoystick;
class PlayerDirection;
class RightJoystick;
class Rigidbody2D;
class SpriteRenderer;

namespace weapon_frame {

// No power can be armed before this many steps have passed since creation.
constexpr int kWarmUpSteps = 100;
// A normalised aim is 0 or 1 long, so any push arms.
constexpr float kArmLength = 0.2f;

// Creation step 1: the shared "SoundEffect" source when the weapon has none of its own.
void findSource(World& world, Handle<AudioSource>& source);
// Creation step 2: the object "GameManager" and its record (twice, as the classes keep it twice).
void findManager(World& world, Handle<GameObject>& manager, Handle<GameManager>& gManag,
                 Handle<GameManager>& skinChoose);
// Creation step 5: the steering behaviour whose computer flag and direction the aim may follow.
// Player 2's is on "bout2"; player 1's is the one under "Perso", followed only while a computer
// drives it (--ai-vs-ai), so a human left player always aims with a stick.
PlayerDirection* findDirPlayer(World& world, bool playerOneOrTwo);

struct Sticks {
    LeftJoystick* left = nullptr;
    RightJoystick* right = nullptr;
};

// The aim rule. Returns the raw aim (at most about 0.25 long); `joystickOnZero` takes the stick's
// touch flag when a stick was read, and is left alone when the computer aims.
Vec2 readAim(const GameManager* gm, bool playerOneOrTwo, const PlayerDirection* dirPlayer, Sticks sticks,
             bool& joystickOnZero);

// Arming and release on a normalised aim. Returns true on the step a release is detected.
// A human must lift the finger: a stick held at its centre still reads as touching.
bool armAndRelease(Vec2 direction, int timeFirsAtt, bool joystickOnZero, bool& powerhitReady,
                   bool& directionChosen);

// Families A and T, step 2: the steering force along the aim of the previous step.
void steer(Rigidbody2D* body, Vec2 direction, float maniment, float stepLength);

// Families A and T, steps 3 and 4: the aim rule, normalised (0 or 1 long).
Vec2 readNormalisedAim(const GameManager* gm, bool playerOneOrTwo, const PlayerDirection* dirPlayer,
                       Sticks sticks, bool& joystickOnZero);

// Family T keeps the power's direction fixed during the first part of its cooldown.
constexpr int kYoyoPowerFrom = 150;
inline void holdYoyoPower(Vec2 yoyoMoove, int cooldown, Vec2& yoyoPower) {
    if (yoyoMoove != Vec2{} && cooldown < kYoyoPowerFrom) yoyoPower = yoyoMoove;
}

// Families A and T, step 6: arming and release behind the cooldown gate. Returns true while ready,
// so the weapon repaints its ready colour.
bool readyStep(Vec2 aim, int cooldown, int timeFirsAtt, bool joystickOnZero, bool& powerhitReady,
               bool& directionChosen);

// Paints an indicator sprite, if there is one.
void paint(SpriteRenderer* symbol, Color c);

// A power-state draw from {0, 1, 2}.
int drawState(World& world);

// Power-state colours (state 0, 1, 2) and the side ready colours of one-power weapons.
Color stateColor(int statePower);
Color sideReadyColor(bool isBlue);

}  // namespace weapon_frame
}  // namespace rc
