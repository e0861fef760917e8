/*
 * Turns the stick aim into a steering force on the gun's body on each fixed step and, once
 * directionChosen is set, sends out one of two portals from the gun's own pose. TimePortal picks
 * the portal and flips with the shot, while Cooldown, counted down from 20, spaces the shots.
 */
#include "weapons/PortalGun.h"

#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

void PortalGun::awake() {
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

void PortalGun::fixedUpdate() {
    CoolDownShoot += 1;
    Cooldown -= 1;
    timeFirsAtt += 1;
    float dt = world().time().fixedDeltaTime;
    if (rb) {
        // A shot sets Cooldown to 20, well below 221, so firing does not lead into this push.
        // Below 221 the constraints are cleared on each step, so a freeze put on this body
        // elsewhere lasts until the next step here.
        if (Cooldown >= kRecoilFrom)
            rb->movePosition(rb->position() + Power * speed * dt);
        else
            rb->constraints = RigidbodyConstraints2D::None;
    }
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    // Pulled at a point ahead of the gun, so the gun turns toward the aim as it moves.
    if (rb)
        rb->addForceAtPosition(direction * maniment, transform().position().xy() + direction * kSteerReach);
    if (direction != Vec2{}) Power = direction;
    if (Cooldown <= 0)
        frame::armAndRelease(direction, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen);
    if (directionChosen) shoot();
}

void PortalGun::shoot() {
    directionChosen = false;
    BulletSpeed.x = -Speed;
    Cooldown = kShotGap;
    GameObject* portal = nullptr;
    if (TimePortal != 0) {
        if (source) source->playOneShot(PowerAbility2);
        portal = SuperBullet1.get();
        TimePortal = 0;
    } else {
        if (source) source->playOneShot(PowerAbility1);
        portal = SuperBullet2.get();
        TimePortal = 1;
    }
    if (portal) {
        weapon_pose::placeAt(*portal, transform());
        weapon_pose::launch(*portal, BulletSpeed, weapon_pose::Axes::Own);
    }
    // TimePortal has already flipped, so it indexes the portal that comes next; an index past the
    // end of the list keeps the old picture.
    if (gunsprite && TimePortal < static_cast<int>(spGunSprite.size()))
        gunsprite->sprite = spGunSprite[static_cast<size_t>(TimePortal)];
}

}  // namespace rc
