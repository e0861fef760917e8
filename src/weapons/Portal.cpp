#include "weapons/Portal.h"

#include <algorithm>

#include "fighters/Pied.h"
#include "game_state/scene_names.h"
#include "game_state/teleportable.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/weapon_frame.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace frame = weapon_frame;

namespace {

// Every object under `root`, `root` included, except the portals (they hang under the fighter too,
// with the gun) and what hangs under them.
bool isPortal(const GameObject& o) { return o.get<Portal>() != nullptr; }
template <class F>
void forEachCarried(GameObject& root, F&& f) {
    forEachKept(root, isPortal, f);
}

template <class F>
void forEachCarriedBody(GameObject& fighter, F&& f) {
    forEachCarried(fighter, [&](GameObject& o) {
        if (auto* body = o.get<Rigidbody2D>(); body && !o.get<teleportable>()) f(*body);
    });
}

bool roundOver(World& world) {
    GameObject* message = world.find(scene_names::kEndMessage);
    auto* sprite = message ? message->get<SpriteRenderer>() : nullptr;
    return sprite && sprite->enabled();
}

constexpr const char* kLeftLimit = "Limite Gauche";
constexpr const char* kRightLimit = "Limite Droite";
constexpr const char* kTopLimit = "Limite Haut";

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
// each body to the exit would fold the ragdoll into a knot. A fighter that went in head first is
// lifted until its lowest part is at the exit, so it never comes out with its legs in the ground.
void Portal::carryFighter(GameObject& fighter, const Rigidbody2D& entering) {
    Vec2 exit = exitPoint();
    Vec2 offset = exit - entering.position();
    std::vector<Rigidbody2D*> bodies;  // walked once for every try below
    forEachCarriedBody(fighter, [&](Rigidbody2D& body) { bodies.push_back(&body); });
    float lowest = entering.position().y;
    for (const Rigidbody2D* body : bodies) lowest = std::min(lowest, body->position().y);
    offset.y = std::max(offset.y, exit.y - lowest);
    // A part's box may still reach into the floor under the exit: the fighter comes out a little
    // higher. A pair shot against the ceiling, a wall or into the ground has no room: it stays.
    weapon_pose::PartsInGround inGround(fighter, isPortal);
    float lift = 0;
    while (!roomFor(inGround, bodies, offset + Vec2{0, lift}))
        if ((lift += weapon_pose::kLiftStep) > kExitLift) return;
    offset.y += lift;

    TimeRecup = kFighterLock;
    if (Portal* p = pair()) p->TimeRecup = kFighterLock;
    ParentStick = &fighter;
    for (int n = intangible_.apply(fighter, isPortal); n > 0; --n) world().log().info("transparent");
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

// Room means no part lands inside the arena's solids nor beyond the duel's limits (a portal pushed
// out past the ceiling would otherwise let a fighter leave the arena for good). The parts are tried
// where they would land, each over its whole shape.
bool Portal::roomFor(weapon_pose::PartsInGround& inGround, const std::vector<Rigidbody2D*>& bodies,
                     Vec2 offset) {
    GameObject* left = world().find(kLeftLimit);
    GameObject* right = world().find(kRightLimit);
    GameObject* top = world().find(kTopLimit);
    auto inside = [&](Vec2 p) {
        if (left && p.x <= left->transform().position().x) return false;
        if (right && p.x >= right->transform().position().x) return false;
        return !(top && p.y >= top->transform().position().y);
    };
    auto shift = [&](Vec2 by) {
        for (Rigidbody2D* body : bodies) body->setPosition(body->position() + by);
    };
    if (!std::all_of(bodies.begin(), bodies.end(),
                     [&](const Rigidbody2D* body) { return inside(body->position() + offset); }))
        return false;
    shift(offset);
    bool room = !inGround();
    shift(-offset);
    return room;
}

void Portal::release() {
    for (int n = intangible_.restore(); n > 0; --n) world().log().info("Solide");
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
