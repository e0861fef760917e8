/*
 * Decides a round from what touches a round-end object, then runs the countdown to a scene reload.
 * Collision and trigger callbacks both go through decisiveContact; a match calls endRound, which
 * stops further contacts, dresses the end message, freezes both heads and updates the
 * GameManager's counts. endRound also starts timeToReset, which fixedUpdate counts down while
 * passing new touches to checkTouch for the rating prompt. STOP belongs to one object, while the
 * switched-off colliders tell the other endgame objects that the round is over.
 */
#include "match/endgame.h"

#include <string>

#include "combat/scene_refs.h"
#include "game_state/GameManager.h"
#include "game_state/scene_names.h"
#include "match/round_end.h"
#include "monetization/StoreLink.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

namespace {

constexpr const char* kSliceName = "Slice Teleportation";

bool carriesBoot(const GameObject& x) { return x.getByClass("Boot") != nullptr; }

void setSpriteShown(GameObject* o, bool shown) {
    if (auto* s = o ? o->get<SpriteRenderer>() : nullptr) s->setEnabled(shown);
}

void setColliderOn(BoxCollider2D* c, bool on) {
    if (c) c->setEnabled(on);
}

}  // namespace

void endgame::awake() {
    GameManag = refs::gameManager(world());
    EndMessage = world().find(scene_names::kEndMessage);
    RateButton = world().find("Rate");
    GameObject* yes = world().find("Yes");
    GameObject* no = world().find("No");
    Yes = yes ? yes->get<BoxCollider2D>() : nullptr;
    No = no ? no->get<BoxCollider2D>() : nullptr;
    RightJoy = world().find("Right Joystick");
    LeftJoy = world().find("Left Joystick");
    rbjoueur1 = refs::bodyOn(world(), scene_names::kLeftHead);
    rbjoueur2 = refs::bodyOn(world(), scene_names::kRightHead);
}

// The order of the tests matters for a boot. On the left weapon layer it gives the right side the
// round; on any other layer except left power it gives the left side the round; on left power it
// falls through to the last test and the right side wins. The slice object is exempt only from the
// two body-layer tests.
bool endgame::decisiveContact(GameObject& x) {
    bool slice = x.name == kSliceName;
    bool boot = carriesBoot(x);
    // A boot is part of its holder: the left fighter's own boot on a hazard loses the round for it.
    if (boot && x.layer() == layers::kLeftWeapon) {
        endRound(Side::Right, false);
        return true;
    }
    if ((x.layer() == layers::kRightBody && !slice) || (boot && x.layer() != layers::kLeftPower)) {
        endRound(Side::Left, false);
        return true;
    }
    if ((x.layer() == layers::kLeftBody && !slice) || (boot && x.layer() != layers::kRightPower)) {
        endRound(Side::Right, false);
        return true;
    }
    return false;
}

// Contacts found in the same step as the round end still arrive after it; a switched-off collider
// must not decide a second round.
bool endgame::collidersOff() const {
    auto colliders = gameObject().getAll<Collider2D>();
    for (Collider2D* c : colliders)
        if (c->enabled()) return false;
    // Without the empty check, an object that has no Collider2D would count as switched off and
    // ignore its contacts.
    return !colliders.empty();
}

void endgame::onCollisionEnter(const Collision2D& c) {
    if (STOP || !c.gameObject || collidersOff()) return;
    decisiveContact(*c.gameObject);
}

void endgame::onTriggerEnter(Collider2D& other) {
    world().log().info("bomb coll");
    if (STOP || collidersOff()) return;
    GameObject& x = other.gameObject();
    if (decisiveContact(x)) return;
    // Only a Bomb object also reacts to the ghost layer. The name of the part's direct parent
    // tells whose it is, and that fighter loses. Passing true for the right fighter raises the
    // game count needed for the rating prompt from 7 to 20.
    if (!Bomb || x.layer() != layers::kGhost || !x.parent()) return;
    if (x.parent()->name == scene_names::kLeftFighter)
        endRound(Side::Right, false);
    else if (x.parent()->name == scene_names::kRightFighter)
        endRound(Side::Left, true);
}

void endgame::endRound(Side winner, bool fromIntangiblePart) {
    round_end::disableDecisiveContacts(world());
    round_end::showEndMessage(EndMessage.get());
    round_end::requestLimitedInterstitial(world());
    round_end::paintEndMessage(
        EndMessage.get(),
        world().find(winner == Side::Left ? scene_names::kLeftHead : scene_names::kRightHead));
    round_end::wordEndMessage(EndMessage.get(), winner == Side::Left);
    STOP = true;
    round_end::freezeCompletely(rbjoueur1.get());
    round_end::freezeCompletely(rbjoueur2.get());
    // fixedUpdate reloads when the count reaches 2, so 200 leaves the end message up for 198
    // steps. It is set before the GameManager check, so the scene reloads even without one.
    timeToReset = 200;

    GameManager* gm = GameManag.get();
    if (!gm) return;
    gm->nombreParty += 1;
    if (winner == Side::Left)
        gm->GaucheVictory += 1;
    else
        gm->DroiteVictory += 1;
    gm->AddSkinRandom();

    // nombreParty was raised above, so the round just ended counts and the seventh can already
    // prompt. Only a left win asks, and a nonzero hasRated blocks it.
    int needed = fromIntangiblePart ? 20 : 7;
    if (winner == Side::Left && gm->nombreParty >= needed && world().prefs().getInt("hasRated", 0) == 0)
        showRatingPrompt();
}

// The colliders go on together with the sprite because checkTouch finds the answers by collider.
void endgame::showRatingPrompt() {
    setColliderOn(Yes.get(), true);
    setColliderOn(No.get(), true);
    setSpriteShown(RateButton.get(), true);
    if (RightJoy) RightJoy->setActive(false);
    if (LeftJoy) LeftJoy->setActive(false);
}

// Storing hasRated makes No final: later rounds skip the prompt, just as after Yes.
void endgame::answerNo() {
    world().prefs().setInt("hasRated", 1);
    setColliderOn(Yes.get(), false);
    setColliderOn(No.get(), false);
    setSpriteShown(RateButton.get(), false);
    if (RightJoy) RightJoy->setActive(true);
    if (LeftJoy) LeftJoy->setActive(true);
}

void endgame::fixedUpdate() {
    // The resting value 1 means no countdown. After the reload step the count can only drop to 1
    // and stop, so the reload is requested once.
    if (timeToReset < 2) return;
    timeToReset -= 1;
    if (timeToReset == 2) round_end::reloadActiveScene(world());

    if (auto* input = world().findService<Input>())
        for (const Touch& t : input->touches())
            if (t.phase == TouchPhase::Began) checkTouch(Vec3(t.position));

    // The fade-out of the last round must not cover the next one.
    if (timeToReset == 40)
        for (auto& o : world().objects())
            if (!o->isTemplate() && o->getByClass("TransisionScene")) o->setActive(false);
}

void endgame::checkTouch(Vec3 screenPosition) {
    Camera* cam = Camera::main(world());
    if (!cam) return;
    Vec3 p = cam->screenToWorldPoint(screenPosition);
    // The arena's own colliders lie under the prompt too: look for its buttons among every hit.
    for (Collider2D* hit : world().service<PhysicsWorld>().overlapPointAll(p.xy())) {
        const GameObject& o = hit->gameObject();
        if (o.name == "Yes") {
            world().prefs().setInt("hasRated", 1);
            StoreLink::open(world());
            return;
        }
        if (o.name == "No") return answerNo();
    }
}

}  // namespace rc
