#pragma once
// The ice cream: steered by its own body. Its power throws the scoop off the cone; where the scoop
// lands a mound of cream swells out of the ground. Three states are drawn as on the other power
// weapons, but every firing throws the same scoop.
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

class IceCream : public Behaviour {
    RC_CLASS(IceCream)
  public:
    static constexpr int kCooldown = 150;
    static constexpr float kThrow = 30;  // impulse along the scoop's own −y

    Handle<GameManager> SkinChoose;
    Handle<GameObject> Montagne;  // the scoop
    int StatePower = 0;           // drawn, never read
    Handle<LeftJoystick> leftJoystick;
    Handle<RightJoystick> rightJoystick;
    float speed = 0;  // not used
    Vec2 direction;
    Vec2 Power;
    int timeFirsAtt = 0;
    int Cooldown = 0;
    Handle<Rigidbody2D> rb;
    bool PlayerOneOrTwo = false;
    bool PowerhitReady = false;
    bool directionChosen = false;
    float maniment = 0;
    Handle<PlayerDirection> DirPlayer;
    bool JoystickOnZero = false;
    Handle<SpriteRenderer> symboleUlt;
    bool isBlue = false;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    Handle<GameObject> Camera;  // not used
    RC_FIELDS(SkinChoose, Montagne, StatePower, leftJoystick, rightJoystick, speed, direction, Power,
              timeFirsAtt, Cooldown, rb, PlayerOneOrTwo, PowerhitReady, directionChosen, maniment, DirPlayer,
              JoystickOnZero, symboleUlt, isBlue, source, PowerAbility, gManag, Manager, Camera)

    void awake() override;
    void fixedUpdate() override;

    // Cyan on the blue fighter's cone, red (not the usual yellow) on the red fighter's.
    static Color readyColor(bool isBlue);

  private:
    void throwScoop();
};

}  // namespace rc
