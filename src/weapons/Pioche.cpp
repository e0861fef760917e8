#include "weapons/Pioche.h"

#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void showSprite(SpriteRenderer* s, bool on) {
    if (s) s->setEnabled(on);
}
// The rock stands upright; the piston is drawn pushing along its own y, turned to push where the
// pickaxe (drawn along its own x) points.
constexpr float kUpright = 0;
constexpr float kPistonTurn = -90;
}  // namespace

void Pioche::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    StatePower = frame::drawState(world());
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
    StatePower = frame::drawState(world());  // the second draw is the one that counts
    show(Logo.get(), true);
}

GameObject* Pioche::stateLogo() const {
    switch (StatePower) {
        case 0:
            return TntLogo.get();
        case 1:
            return RockLogo.get();
        default:
            return PistonLogo.get();
    }
}

void Pioche::fixedUpdate() {
    timeFirsAtt += 1;
    Cooldown -= 1;
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        if (Cooldown == 0) drawNextPower();
        frame::armAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
        showSprite(symboleUlt.get(), false);  // the symbol marks a pickaxe that is not ready
    }
    if (directionChosen) strike();
}

void Pioche::drawNextPower() {
    StatePower = frame::drawState(world());
    show(Logo.get(), true);
    show(stateLogo(), true);
}

void Pioche::strike() {
    directionChosen = false;
    if (source) source->playOneShot(PowerAbility);
    Cooldown = kCooldown;
    show(Logo.get(), false);
    switch (StatePower) {
        case 0:
            throwDynamite();
            break;
        case 1:
            if (Rock) raise(*Rock, kUpright);
            break;
        default:
            if (Piston) raise(*Piston, transform().rotation() + kPistonTurn);
            break;
    }
    show(stateLogo(), false);
    showSprite(symboleUlt.get(), true);
}

void Pioche::throwDynamite() {
    if (!Tnt) return;
    weapon_pose::restartAt(*Tnt, transform().position(), Tnt->transform().rotation());
    weapon_pose::launch(*Tnt, Power * kThrow, weapon_pose::Axes::World);
}

// Beside the pickaxe, to the side its head swings to.
void Pioche::raise(GameObject& object, float angle) {
    Vec2 side = -transform().up();
    Vec3 at = transform().position() + Vec3(side * kBeside);
    weapon_pose::restartAt(object, at, angle);
}

}  // namespace rc
