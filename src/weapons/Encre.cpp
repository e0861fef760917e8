/*
 * Carries an ink blob from its throw to what it turns into, and readies the same object for the
 * next throw. fixedUpdate counts steps and makes the crate; onCollisionEnter makes the rope or the
 * bar, after which Col shuts out further contacts. The stroke runs from encreOrigin to traitFin,
 * which is the blob itself until makeRope points it at the caught object, so drawing, measuring
 * and placing all use the same two ends.
 */
#include "weapons/Encre.h"

#include <algorithm>

#include "combat/DestroyInTime.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/LineBetween.h"
#include "weapons/solidEncre.h"
#include "weapons/weapon_frame.h"

namespace rc {

namespace {

constexpr int kRopeLayers[] = {8, 9, 11, 12, 16, 18, 19};
constexpr int kGroundLayer = 10;
constexpr float kStrokeDepth = 0;
constexpr float kShortestPiece = 0.2f;

bool ropes(int layer) {
    for (int l : kRopeLayers)
        if (l == layer) return true;
    return false;
}

// Null without a brush or without a joint on it, so callers test the result. The joint belongs to
// the brush, not the blob, so it has to be let go explicitly.
DistanceJoint2D* brushRope(const Handle<GameObject>& brush) {
    return brush ? brush->get<DistanceJoint2D>() : nullptr;
}

}  // namespace

void Encre::awake() {
    weapon_frame::findSource(world(), source);
    Handle<GameManager> unused;
    weapon_frame::findManager(world(), Manager, gManag, unused);
    TraitEncre = gameObject().get<LineRenderer>();
    traitFin = &gameObject();
    state = Flying;
    count = 0;
    Col = false;
}

// Undoes what the last throw left: setInto and makeRope hide the blob, and makeRope moves traitFin
// to the caught object.
void Encre::onEnable() {
    showBlob(true);
    if (auto* rope = brushRope(Pinceau)) {
        rope->setEnabled(false);
        rope->connectedBody = nullptr;
    }
    traitFin = &gameObject();
    state = Flying;
    count = 0;
    Col = false;
}

void Encre::onDisable() {
    if (state == Linked) releaseRope();
    count = 0;
    Col = false;
}

void Encre::releaseRope() {
    if (auto* rope = brushRope(Pinceau)) {
        rope->setEnabled(false);
        rope->connectedBody = nullptr;
    }
    CorpsGrab = nullptr;
}

float Encre::strokeLength() const {
    if (!encreOrigin || !traitFin) return 0;
    return Vec2::distance(encreOrigin->transform().position().xy(), traitFin->transform().position().xy());
}

void Encre::lateUpdate() {
    if (!encreOrigin || !traitFin) return;
    LineBetween::span(TraitEncre.get(), encreOrigin->transform().position().xy(),
                      traitFin->transform().position().xy(), kStrokeDepth);
}

void Encre::fixedUpdate() {
    count += 1;
    // The count goes on while Linked, so without the state test a rope still held at step 30 would
    // turn into a crate.
    if (count == kCrateAt && state == Flying) {
        Color side = Isblue ? Color{0, 1, 1} : Color{1, 1, 0};
        setInto(Crate, PowerAbilityCaisse, {true, true, side, "arme", kCrateExtraLife});
        return;
    }
    if (state == Linked) {
        if (traitFin && traitFin->activeInHierarchy()) {
            if (CorpsGrab && Dir) CorpsGrab->addForce(Dir->direction * (Dist * kRopePull));
        } else {
            // The caught object is gone or switched off. Disabling the blob runs onDisable, which
            // frees the joint because state is still Linked.
            gameObject().setActive(false);
        }
    }
}

void Encre::onCollisionEnter(const Collision2D& collision) {
    if (Col || count < kArmedFrom || state == Crate || !collision.gameObject) return;
    GameObject& other = *collision.gameObject;
    if (ropes(other.layer())) {
        // Another blob changes nothing, nor does an object without a body in makeRope: Col stays
        // false and this blob flies on.
        if (!other.get<Encre>()) makeRope(other);
        return;
    }
    if (other.tag == "Untagged" && other.layer() == kGroundLayer) return;
    setInto(Bar, PowerAbilitySolid, {false, false, Color{0, 0, 0}, "rebond", kBarExtraLife});
}

void Encre::makeRope(GameObject& other) {
    auto* body = other.get<Rigidbody2D>();
    if (!body) return;
    if (source) source->playOneShot(PowerAbilityLink);
    state = Linked;
    showBlob(false);
    if (auto* rope = brushRope(Pinceau)) {
        // Body before enabling, so the joint is not switched on with nothing to hold.
        rope->connectedBody = body;
        rope->setEnabled(true);
    }
    CorpsGrab = body;
    traitFin = &other;
    // traitFin must already be the caught object here. A length of 7.8 takes 14 off the life
    // counter (7.8 is cut to 7), while Dist keeps 7.8 for the whole hold, a pull of about 111
    // times Dir->direction.
    float length = strokeLength();
    // Longer ropes last longer.
    if (auto* life = gameObject().get<DestroyInTime>()) life->time -= 2 * static_cast<int>(length);
    Dist = length;
    Col = true;
}

void Encre::setInto(int newState, const Asset<AudioClip>& sound, const Piece& piece) {
    state = newState;
    Col = true;
    showBlob(false);
    if (source) source->playOneShot(sound);
    place(piece);
    // The blob goes even when place() found no free piece.
    gameObject().setActive(false);
}

void Encre::showBlob(bool on) {
    if (auto* c = gameObject().get<Collider2D>()) c->setEnabled(on);
    if (auto* s = gameObject().get<SpriteRenderer>()) s->setEnabled(on);
}

// The first free piece of the pool takes the stroke's place, length and angle; with none free,
// nothing is placed.
void Encre::place(const Piece& piece) {
    GameObject* free = nullptr;
    for (auto& h : Solid)
        if (h && !h->activeInHierarchy()) {
            free = h.get();
            break;
        }
    if (!free || !encreOrigin || !traitFin) return;
    // A stroke from (0, 0) to (3, 4) gives a piece centred on (1.5, 2), 5 long, at about 53.1
    // degrees less angleRot.
    Vec2 from = encreOrigin->transform().position().xy();
    Vec2 to = traitFin->transform().position().xy();
    Vec2 d = to - from;
    Vec2 mid = (from + to) / 2;
    float angle = mathf::atan2Deg(d.y, d.x) - angleRot;
    free->transform().setPose({mid.x, mid.y, 0}, angle);
    // A stroke of no length must still make a piece with a size.
    free->transform().setLocalScale({std::max(d.length(), kShortestPiece), 1, 1});
    if (auto* rb = free->get<Rigidbody2D>()) {
        // The body gets the same pose as the transform, and loses any speed left from the piece's
        // last use.
        rb->setPosition(mid);
        rb->setRotation(angle);
        rb->velocity = {};
        rb->angularVelocity = 0;
        rb->constraints = piece.falls ? RigidbodyConstraints2D::None : RigidbodyConstraints2D::FreezeAll;
    }
    if (auto* shape = free->get<solidEncre>()) {
        shape->setEnabled(piece.shaped);
        if (shape->Box) shape->Box->setEnabled(piece.shaped);
        if (shape->barAcier) shape->barAcier->setEnabled(!piece.shaped);
    }
    if (auto* s = free->get<SpriteRenderer>()) s->color = piece.color;
    free->tag = piece.tag;
    free->setActive(true);
    if (auto* life = free->get<DestroyInTime>()) life->time = -piece.extraLife;
}

}  // namespace rc
