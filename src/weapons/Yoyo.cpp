/*
 * Steers a ball by the player's aim, draws its string to the hand and runs its burst. Each physics
 * step moves the counters, reads the aim, arms or fires, then freezes or pushes the body. The
 * order matters: a shot must set Cooldown before the freeze and the ready colour are decided in
 * the same step. Collisions feed in through stopCounter, which the following steps use up as
 * braking.
 */
#include "weapons/Yoyo.h"

#include "platform/physics/collision2d.h"
#include "weapons/LineBetween.h"
#include "weapons/power_effects.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace frame = weapon_frame;

namespace {
constexpr Color kSpent{0.7f, 0.7f, 0.7f};
constexpr float kStringDepth = 0;
}  // namespace

void Yoyo::awake() {
    power_effects::setKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBackForce, kKnockBackRadius);
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
    TrailYOYO = YOYO ? YOYO->get<ParticleSystem>() : nullptr;
}

void Yoyo::fixedUpdate() {
    drawString();
    timeFirsAtt += 1;
    yoyoPower -= 1;
    Cooldown -= 1;
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    YoyoMoove =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    // While the burst holds the ball the aim neither steers nor arms.
    bool held = YoyoMoove != Vec2{} && Cooldown >= frame::kYoyoPowerFrom;
    if (!held) {
        frame::holdYoyoPower(YoyoMoove, Cooldown, YoyoPower);
        if (Cooldown <= 0)
            frame::armAndRelease(YoyoMoove, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    }
    if (directionChosen) fire();
    // Lifts the pin before holdOrSteer() decides again. yoyoPower runs out 30 steps after a shot,
    // while Cooldown still reads 170, so the ball is frozen anew until Cooldown falls to 150. With
    // the two swapped, the ball would come loose 20 steps early.
    if (yoyoPower <= 0 && rb) rb->constraints = RigidbodyConstraints2D::None;
    holdOrSteer();
    if (Cooldown <= 0) showReady();
    if (stopCounter > 0 && rb) {
        stopCounter -= 1;
        rb->velocity = rb->velocity / kFollowBrake;
    }
}

void Yoyo::drawString() {
    if (!Bras) return;
    Vec2 ball = transform().position().xy();
    Vec2 hand = Bras->transform().position().xy();
    distance = Vec2::distance(ball, hand);
    LineBetween::span(filDuYoyo.get(), ball, hand, kStringDepth);
}

void Yoyo::fire() {
    if (source) source->playOneShot(PowerAbility);
    directionChosen = false;
    if (ExplosionYoyo) {
        // Off, then on, because switching on an object that is already active would not restart
        // it.
        ExplosionYoyo->setActive(false);
        ExplosionYoyo->setActive(true);
    }
    if (ExplosionYoyoCollider) {
        ExplosionYoyoCollider->transform().setPosition(transform().position());
        ExplosionYoyoCollider->setActive(false);
        ExplosionYoyoCollider->setActive(true);
    }
    yoyoPower = kFreezeSteps;
    Cooldown = kCooldown;
    frame::paint(ImageIsReady.get(), kSpent);
}

void Yoyo::holdOrSteer() {
    if (!rb) return;
    if (Cooldown >= kFrozenFrom)
        rb->constraints = RigidbodyConstraints2D::FreezeAll;
    else
        rb->addForce(YoyoMoove * speed * kSteerFactor * world().time().fixedDeltaTime);
}

void Yoyo::showReady() {
    if (TrailYOYO) TrailYOYO->trailColorOverLifetime = frame::sideReadyColor(IsBlue);
    frame::paint(ImageIsReady.get(), IsBlue ? Color{0, 0.3f, 1} : Color{1, 0.3f, 0});
}

void Yoyo::onCollisionEnter(const Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->tag != "arme" || !rb) return;
    // A hit at speed 10 leaves about 7.7, and the three braking steps bring it to 5.5, 3.9 and
    // 2.8, steering aside. A new hit sets the count back to three.
    rb->velocity = rb->velocity / kStrikeBrake;
    stopCounter = kBrakeSteps;
}

// Put away during the burst, the ball must not stay pinned in the air.
void Yoyo::onDisable() {
    if (rb) rb->constraints = RigidbodyConstraints2D::None;
}

}  // namespace rc
