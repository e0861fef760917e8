#include "weapons/Portal.h"

#include "fighters/Pied.h"
#include "game_state/scene_names.h"
#include "game_state/teleportable.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace frame = weapon_frame;

namespace {

// Every object under `root`, `root` included, except the portals (they hang under the fighter too,
// with the gun) and what hangs under them.
template <class F>
void forEachCarried(GameObject& root, F&& f) {
    if (root.get<Portal>()) return;
    f(root);
    for (GameObject* c : root.children()) forEachCarried(*c, f);
}

bool roundOver(World& world) {
    GameObject* message = world.find(scene_names::kEndMessage);
    auto* sprite = message ? message->get<SpriteRenderer>() : nullptr;
    return sprite && sprite->enabled();
}

void stopLift(Rigidbody2D& body) {
    if (auto* foot = body.gameObject().get<Pied>()) foot->haut = false;
}

}  // namespace

void Portal::awake() {
    frame::findSource(world(), source);
    Handle<GameManager> unused;
    frame::findManager(world(), Manager, gManag, unused);
}

void Portal::onEnable() {
    TimeRecup = 0;
    frame::findSource(world(), source);
    time = 0;
}

void Portal::onDisable() {
    TimeRecup = 0;
    // Closed mid-carry (a round reload), the fighter must not stay intangible.
    if (TimeUndoRotation > 0) {
        TimeUndoRotation = 0;
        release();
    }
}

Portal* Portal::pair() const { return AutrePortal ? AutrePortal->get<Portal>() : nullptr; }
bool Portal::pairOpen() const { return AutrePortal && AutrePortal->activeInHierarchy(); }

Vec2 Portal::exitPoint() const {
    if (!AutrePortal) return transform().position().xy();
    const Portal* p = pair();
    Vec3 offset = p ? p->DistanceToTeleport : Vec3{};
    return (AutrePortal->transform().position() + offset).xy();
}

void Portal::fixedUpdate() {
    if (PortalFermer) PortalFermer->setActive(!pairOpen());
    if (TimeRecup > 0) TimeRecup -= 1;
    time += 1;
    // A portal still carrying a fighter stays open until it has let go.
    if (time >= timeToDesactive && TimeUndoRotation == 0) {
        time = 0;
        gameObject().setActive(false);
        return;
    }
    if (TimeUndoRotation > 0) {
        TimeUndoRotation -= 1;
        if (TimeUndoRotation == kSolidAt) release();
    }
}

void Portal::onTriggerEnter(Collider2D& other) {
    if (TimeRecup != 0 || TimeUndoRotation != 0 || !pairOpen()) return;
    Rigidbody2D* body = other.attachedRigidbody();
    GameObject& entering = body ? body->gameObject() : other.gameObject();
    if (entering.get<teleportable>() && body) {
        carryObject(*body);
        return;
    }
    int layer = other.gameObject().layer();
    if ((layer == layers::kLeftBody || layer == layers::kRightBody) && other.gameObject().parent() && body)
        carryFighter(*other.gameObject().parent(), *body);
}

void Portal::carryObject(Rigidbody2D& body) {
    ContraitePortail = body.constraints;
    body.constraints = RigidbodyConstraints2D::FreezeRotation;
    body.setPosition(exitPoint());
    body.constraints = ContraitePortail;
    if (Portal* p = pair()) p->TimeRecup = kObjectLock;
}

// The whole fighter moves by one offset, so that the part that entered comes out at the exit: moving
// each body to the exit would fold the ragdoll into a knot.
void Portal::carryFighter(GameObject& fighter, const Rigidbody2D& entering) {
    TimeRecup = kFighterLock;
    if (Portal* p = pair()) p->TimeRecup = kFighterLock;
    ParentStick = &fighter;
    Vec2 offset = exitPoint() - entering.position();
    madeIntangible_.clear();
    forEachCarried(fighter, [&](GameObject& o) {
        for (Collider2D* c : o.getAll<Collider2D>()) {
            if (!c->enabled()) continue;
            c->setEnabled(false);
            madeIntangible_.push_back(c);
            world().log().info("transparent");
        }
    });
    forEachCarried(fighter, [&](GameObject& o) {
        auto* body = o.get<Rigidbody2D>();
        if (!body || o.get<teleportable>()) return;
        stopLift(*body);
        body->constraints = RigidbodyConstraints2D::FreezeRotation;
        body->setPosition(body->position() + offset);
    });
    if (source) source->playOneShot(PowerAbility1);
    TimeUndoRotation = kCarrySteps;
}

void Portal::release() {
    for (auto& c : madeIntangible_)
        if (c) {
            c->setEnabled(true);
            world().log().info("Solide");
        }
    madeIntangible_.clear();
    if (!ParentStick) return;
    int constraints = roundOver(world()) ? RigidbodyConstraints2D::FreezeAll : RigidbodyConstraints2D::None;
    forEachCarried(*ParentStick, [&](GameObject& o) {
        auto* body = o.get<Rigidbody2D>();
        if (!body) return;
        stopLift(*body);
        body->constraints = constraints;
    });
}

}  // namespace rc
