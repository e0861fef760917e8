#include "weapons/Gauntlet.h"

#include <cmath>
#include <numbers>

#include "combat/BombExplosion.h"
#include "platform/physics/collider2d.h"
#include "weapons/power_effects.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// A punch jet is drawn flying along its own -y, so it is turned a quarter past the aim.
float jetAngle(Vec2 aim) { return std::atan2(aim.y, aim.x) * kDegrees + 90; }

void showGlove(GameObject* glove, bool on) {
    if (!glove) return;
    if (auto* sprite = glove->get<SpriteRenderer>()) sprite->setEnabled(on);
    for (Collider2D* c : glove->getAll<Collider2D>()) c->setEnabled(on);
}

// The burst a punch jet leaves where it goes away, with the knock-back around it.
GameObject* impactOf(GameObject* jet) {
    auto* blast = jet ? jet->get<BombExplosion>() : nullptr;
    return blast ? blast->Explosion.get() : nullptr;
}
}  // namespace

void Gauntlet::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    power_effects::setKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockForce, kKnockRadius);
    // The second jet has a burst of its own, set the same way.
    if (GameObject* second = impactOf(PunchJet2.get()))
        power_effects::setKnockBack(second->get<PointEffector2D>(), second->get<CircleCollider2D>(),
                                    kKnockForce, kKnockRadius);
    if (BoomGrab) BoomGrab->setEnabled(true);
    rb = gameObject().get<Rigidbody2D>();
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void Gauntlet::fixedUpdate() {
    timeFirsAtt += 1;
    steerOtherHand();
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    if (direction != Vec2{}) power = direction;
    armAndRelease();
    if (directionChosen)
        fire();
    else
        countDown();
    powerPhases();
}

// The free hand follows the aim of the step before, only while the holder's feet are near the
// ground.
void Gauntlet::steerOtherHand() {
    if (!Directionplayer || Directionplayer->ColTime < 1 || !AutreMain) return;
    auto* hand = AutreMain->get<Rigidbody2D>();
    if (!hand) return;
    float dt = world().time().fixedDeltaTime;
    hand->movePosition(hand->position() + direction * (speedMain / kOtherHandDivisor) * dt);
}

// Arming waits for the cooldown's last two counts; a release is taken whenever it comes.
void Gauntlet::armAndRelease() {
    if (direction.length() > frame::kArmLength && timeFirsAtt > frame::kWarmUpSteps && Cooldown < kArmBelow)
        PowerhitReady = true;
    if (direction == Vec2{} && PowerhitReady && !JoystickOnZero) {
        directionChosen = true;
        PowerhitReady = false;
        paintGloves(Color::black());
    }
}

void Gauntlet::countDown() {
    if (Cooldown <= 0) return;
    Cooldown -= 1;
    if (Cooldown == 1) paintGloves(Color::white());
}

void Gauntlet::fire() {
    if (source) source->playOneShot(PowerAbility);
    directionChosen = false;
    UltTime = kUltTime;
    Cooldown = kCooldown;
}

void Gauntlet::powerPhases() {
    if (UltTime <= 0) return;
    UltTime -= 1;
    if (UltTime > kFlightAbove) fly();
    if (UltTime == kPunchAt) punch();
    if (UltTime == kBackAt) showGloves(true);
}

// Both gloves rocket along the aim, dragging the holder's arms behind them.
void Gauntlet::fly() {
    float dt = world().time().fixedDeltaTime;
    if (Rigidbody2D* other = otherGloveBody()) other->movePosition(other->position() + power * speed * dt);
    if (rb) rb->movePosition(rb->position() + power * (speed / kOtherGloveShare) * dt);
    showFlames(true);
}

// The gloves vanish and their punches fly on as two jets.
void Gauntlet::punch() {
    showGloves(false);
    showFlames(false);
    for (GameObject* jet : {PunchJet1.get(), PunchJet2.get()})
        if (jet) jet->setActive(false);
    float angle = jetAngle(power);
    auto launchFrom = [&](GameObject* jet, const GameObject* glove) {
        if (!jet || !glove) return;
        weapon_pose::restartAt(*jet, glove->transform().position(), angle);
        weapon_pose::launch(*jet, power * kPunchImpulse, weapon_pose::Axes::World);
    };
    launchFrom(PunchJet1.get(), &gameObject());
    launchFrom(PunchJet2.get(), AutreGloves.get());
}

void Gauntlet::showGloves(bool on) {
    glovesShown_ = on;
    showGlove(&gameObject(), on);
    showGlove(AutreGloves.get(), on);
}

void Gauntlet::showFlames(bool on) {
    for (GameObject* flame : {Propulse1.get(), Propulse2.get()})
        if (flame) flame->setActive(on);
}

void Gauntlet::paintGloves(Color c) {
    frame::paint(imageGant.get(), c);
    frame::paint(autreImageGant.get(), c);
}

Rigidbody2D* Gauntlet::otherGloveBody() const {
    return AutreGloves ? AutreGloves->get<Rigidbody2D>() : nullptr;
}

// A round that ends mid-power puts the gloves back in the hands, visible and solid, with the flames
// and the punches away; the power does not carry on when the gloves are taken up again.
void Gauntlet::onDisable() {
    if (UltTime <= 0 && glovesShown_) return;
    UltTime = 0;
    showGloves(true);
    showFlames(false);
    for (GameObject* jet : {PunchJet1.get(), PunchJet2.get()}) {
        if (!jet) continue;
        jet->setActive(false);
        if (GameObject* impact = impactOf(jet)) impact->setActive(false);
    }
}

}  // namespace rc
