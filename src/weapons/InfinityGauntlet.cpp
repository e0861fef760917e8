/*
 * Fires one of six powers, picked at random beforehand, and sees the lasting ones through to their
 * end. The aim and the shared readiness check set directionChosen; fire() then acts on StatePower,
 * restarts Cooldown at 200 and draws the next power. The meteor shower and the confusion outlive
 * the firing step, so timedPhases() ends them at set values of Cooldown, and onDisable() ends them
 * early if the gauntlet goes away.
 */
#include "weapons/InfinityGauntlet.h"

#include "weapons/shooter.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
// Starts the effect 0.6 out along the glove's x; the turn of -90 brings the effect's own y onto
// that x.
constexpr weapon_pose::Offset kAlongTheGlove{{0.6f, 0}, -90};
}  // namespace

namespace frame = weapon_frame;

// The table is indexed by the Powers enum, so the two orders must match. States 1 and 3 share the
// same green, and a state out of range gives white.
Color InfinityGauntlet::drawnColor(int state) {
    static constexpr Color kColors[kPowers] = {{1, 0, 0}, {0, 1, 0}, {1, 0, 1},
                                               {0, 1, 0}, {1, 1, 0}, {1, 0.5f, 0}};
    return state >= 0 && state < kPowers ? kColors[state] : Color::white();
}

// Cyan sets the black hole apart from the time stop, which is drawn in the same green.
Color InfinityGauntlet::readyColor(int state) {
    return state == kBlackHole ? Color{0, 1, 1} : drawnColor(state);
}

void InfinityGauntlet::awake() {
    Bigger = false;
    frame::findSource(world(), source);
    frame::findManager(world(), Manager, gManag, SkinChoose);
    rb = gameObject().get<Rigidbody2D>();
    drawState();
    DirPlayer = frame::findDirPlayer(world(), PlayerOneOrTwo);
}

// The effects go off where the gauntlet is and stay there while it moves on.
void InfinityGauntlet::start() {
    shooter::freeShots(gameObject(), {Ralentissement, TrouNoir, Protection, Rayon});
}

void InfinityGauntlet::drawState() {
    StatePower = world().random().range(0, kPowers);
    frame::paint(ImageCrystale.get(), drawnColor(StatePower));
}

void InfinityGauntlet::fixedUpdate() {
    if (SpriteRenderer* glow = ImageReflet.get()) {
        Color c = ImageCrystale ? ImageCrystale->color : Color::white();
        // Tested before this step's decrement, so the glow lights one step after Cooldown first
        // drops below zero. It borrows the crystal's colour at 0.3 opacity and is fully clear
        // otherwise.
        glow->color = Cooldown < 0 ? Color{c.r, c.g, c.b, 0.3f} : Color{0, 0, 0, 0};
    }
    timeFirsAtt += 1;
    Cooldown -= 1;
    frame::steer(rb.get(), direction, maniment, world().time().fixedDeltaTime);
    frame::Sticks sticks{leftJoystick.get(), rightJoystick.get()};
    direction =
        frame::readNormalisedAim(SkinChoose.get(), PlayerOneOrTwo, DirPlayer.get(), sticks, JoystickOnZero);
    // Keeps the last aim that wasn't zero, so a power fired as the stick is let go still has a
    // direction.
    if (direction != Vec2{}) Power = direction;
    if (frame::readyStep(direction, Cooldown, timeFirsAtt, JoystickOnZero, PowerhitReady, directionChosen))
        frame::paint(ImageCrystale.get(), readyColor(StatePower));

    if (directionChosen) fire();
    timedPhases();
}

void InfinityGauntlet::fire() {
    directionChosen = false;
    if (source) source->playOneShot(PowerAbility, 0.4f);
    Cooldown = kCooldown;
    switch (StatePower) {
        case kProtection:
            place(Protection.get());
            break;
        case kBlackHole:
            place(TrouNoir.get());
            if (GameObject* hole = TrouNoir.get())
                weapon_pose::launch(*hole, {0, kBlackHoleImpulse}, weapon_pose::Axes::Own);
            break;
        case kMeteors:
            // The first meteor drops at once: the shower is far shorter than any drop interval.
            if (MeteoreApparition* sky = MeteorLOL.get()) {
                sky->Enable = true;
                sky->CreaBlocs();
            }
            break;
        case kTimeStop:
            place(Ralentissement.get());
            world().log().info("ARRET TEMPS");
            break;
        case kConfusion:
            // Drawn once per firing and stored, so the others drift one steady way instead of
            // jittering with a new value each step.
            DirxLol = world().random().range(-kDrift, kDrift);
            DiryLol = world().random().range(-kDrift, kDrift);
            confuseOthers(DirxLol, DiryLol);
            ChangePlayer = true;
            break;
        case kBeam:
            // The bouncing laser is drawn along its own y: turned to leave along the glove.
            if (GameObject* beam = Rayon.get()) {
                weapon_pose::placeAt(*beam, transform(), kAlongTheGlove);
                // Power is in world axes and already has the aim's direction, so the impulse must
                // not be turned with the beam.
                weapon_pose::launch(*beam, Power * kBeamImpulse, weapon_pose::Axes::World);
            }
            break;
        default:
            break;
    }
    // Comes after the switch, which still needs the old StatePower. Drawing also paints the new
    // power's colour, so the white has to follow it to hide the next power until it is ready.
    drawState();
    frame::paint(ImageCrystale.get(), Color::white());
}

void InfinityGauntlet::place(GameObject* effect) {
    if (effect) weapon_pose::placeAt(*effect, transform());
}

// Counted from 200 at firing: the confusion is lifted after 100 steps, the meteors stop after 170.
void InfinityGauntlet::timedPhases() {
    if (Cooldown == kMeteorsUntil)
        if (MeteoreApparition* sky = MeteorLOL.get()) sky->Enable = false;
    if (!ChangePlayer) return;
    if (Cooldown > kConfusionUntil) {
        // Written again each step with a fresh search, so a fighter who turns up during the
        // confusion is caught too.
        confuseOthers(DirxLol, DiryLol);
    } else if (Cooldown == kConfusionUntil) {
        confuseOthers(0, 0);
        ChangePlayer = false;
    }
}

void InfinityGauntlet::confuseOthers(float dx, float dy) {
    for (PlayerDirection* d : world().findAll<PlayerDirection>()) {
        // Spares the one held in DirCode, not DirPlayer; with DirCode empty everyone found drifts.
        if (d == DirCode.get()) continue;
        d->Devx = dx;
        d->Devy = dy;
    }
}

// A round that ends mid-power leaves no one drifting and no sky raining.
void InfinityGauntlet::onDisable() {
    // Only a gauntlet whose own confusion is running clears the drift, so disabling another one
    // leaves it alone.
    if (ChangePlayer) confuseOthers(0, 0);
    ChangePlayer = false;
    if (MeteoreApparition* sky = MeteorLOL.get()) sky->Enable = false;
}

}  // namespace rc
