/*
 * Holds bodies, colliders, joints and effectors as raw, non-owning pointers and moves them
 * together through one Box2D world. In a step, beforeStep carries game-side changes in,
 * b2World::Step runs while the recorder listens, and writeBack carries poses out before the
 * reports are delivered. Colliders waiting for a body sit in pendingAttach_ until
 * flushAttachments, which syncTransforms runs first. overlapPoint and overlapPointAll sync before
 * they look, while the AsSynced queries see whatever the last sync left.
 */
#include "platform/physics/physics_world.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/effector2d.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/joint_projection.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      recorder_(std::make_unique<ContactRecorder>(world)),
      b2_(std::make_unique<b2World>(toB2(world.project().gravity))) {
    // Box2D keeps these as raw pointers. recorder_ is declared before b2_, so it is destroyed
    // after it and outlives every callback.
    b2_->SetContactListener(recorder_.get());
    b2_->SetContactFilter(recorder_.get());
    b2_->SetDestructionListener(recorder_.get());
    b2BodyDef def;
    // A default b2BodyDef gives a static body at the origin, and with no fixtures it touches
    // nothing.
    ground_ = b2_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // The world tears objects down first; anything left forgets its Box2D parts, which go with b2_.
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->freezeJoint_ = nullptr;
        rb->phys_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->detach(false);
        c->phys_ = nullptr;
        c->registered_ = false;
    }
    for (Joint2D* j : joints_) {
        j->nativeGone();
        j->phys_ = nullptr;
        j->registered_ = false;
    }
    for (Effector2D* e : effectors_) e->phys_ = nullptr;
    b2_->SetDestructionListener(nullptr);
}

void PhysicsWorld::warn(const Component& c, std::string_view what) {
    // Warnings that differ only in their numbers are the same warning.
    std::string kind(what.substr(0, what.find_first_of("0123456789")));
    // The key is the text before the first digit, so "mass 12" and "mass 15" share "mass ", and
    // whatever follows the number is ignored too. Text without digits is kept whole.
    Repeats& r = warned_[{&c, std::move(kind)}];
    const bool fresh = r.from.get() != &c;
    // A warning logged at step 100 is only counted through step 349 and is logged again from step
    // 350.
    if (!fresh && stepIndex_ < r.loggedAt + kWarnQuietSteps) {
        ++r.quiet;
        return;
    }
    std::string text = fmt::format("{} on '{}': {}", c.className(), c.gameObject().path(), what);
    if (!fresh && r.quiet > 0)
        text +=
            fmt::format(" (and {} more like it in the {} steps before)", r.quiet, stepIndex_ - r.loggedAt);
    world_.log().warning(text);
    r = {Handle<Component>(const_cast<Component*>(&c)), stepIndex_, 0};
}

// ---------------------------------------------------------------- registries

void PhysicsWorld::addBody(Rigidbody2D* rb) {
    bodies_.push_back(rb);
    // The new body goes to the end whatever its depth; the next writeBack sorts.
    bodiesSorted_ = false;
}

// Erasing keeps the rest in order, so bodiesSorted_ stays as it was.
void PhysicsWorld::removeBody(Rigidbody2D* rb) { std::erase(bodies_, rb); }

void PhysicsWorld::addCollider(Collider2D* c) { colliders_.push_back(c); }

void PhysicsWorld::removeCollider(Collider2D* c) { std::erase(colliders_, c); }

// Kept as a handle, because the collider may be destroyed before the queue is flushed.
void PhysicsWorld::queueAttach(Collider2D* c) { pendingAttach_.emplace_back(c); }

void PhysicsWorld::addJoint(Joint2D* j) { joints_.push_back(j); }

void PhysicsWorld::removeJoint(Joint2D* j) { std::erase(joints_, j); }

void PhysicsWorld::addEffector(Effector2D* e) { effectors_.push_back(e); }

void PhysicsWorld::removeEffector(Effector2D* e) { std::erase(effectors_, e); }

void PhysicsWorld::releaseBody(Rigidbody2D& rb) {
    // Must run while the body still exists: joints and colliders are matched by its pointer, and
    // Box2D destroys a body's joints and fixtures along with it, so the components have to let go
    // first.
    b2Body* b = rb.native();
    for (Joint2D* j : joints_) {
        b2Joint* nj = j->joint_;
        if (nj && (nj->GetBodyA() == b || nj->GetBodyB() == b)) j->destroyNative();  // re-made when possible
    }
    for (Collider2D* c : colliders_) {
        if (c->host() != b) continue;
        c->detach(false);
        if (c->isActiveAndEnabled() && !c->gameObject().isPendingDestroy())
            queueAttach(c);  // to a body further up, or static
    }
}

// Walks rb's object and its descendants, rebuilding attached, active colliders that report another
// body or none. A child with an active body of its own ends the descent there, with its whole
// subtree; a disabled body is walked through.
void PhysicsWorld::claimColliders(Rigidbody2D& rb) {
    auto walk = [&](auto& self, GameObject& o) -> void {
        for (size_t i = 0; i < o.components().size(); ++i)
            if (auto* c = dynamic_cast<Collider2D*>(o.components()[i].get());
                c && c->attached() && c->attachedRigidbody() != &rb && c->isActiveAndEnabled())
                c->rebuild();
        for (GameObject* child : o.children()) {
            auto* own = child->get<Rigidbody2D>();
            if (!own || !own->isActiveAndEnabled()) self(self, *child);  // a body below keeps its own
        }
    };
    walk(walk, rb.gameObject());
}

void PhysicsWorld::flushAttachments() {
    if (pendingAttach_.empty()) return;
    // Taking the list first lets attach() queue more without disturbing the loop; those wait for
    // the next flush. Dead, disabled and already attached entries are dropped, so a collider
    // queued twice attaches once.
    auto pending = std::move(pendingAttach_);
    pendingAttach_.clear();
    for (auto& h : pending)
        if (Collider2D* c = h.get(); c && !c->attached() && c->isActiveAndEnabled()) c->attach();
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::syncTransforms() {
    flushAttachments();
    for (Rigidbody2D* rb : bodies_) rb->syncFromTransform();
    // Indexed, with the size read again each round, so the loop survives colliders_ growing under
    // it.
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->preStep();
}

void PhysicsWorld::beforeStep(float dt) {
    b2Vec2 g = toB2(world_.project().gravity);
    // A non-finite gravity is passed over and the previous one stays in force.
    if (!(g == b2_->GetGravity()) && finite(g)) b2_->SetGravity(g);
    syncTransforms();
    for (Rigidbody2D* rb : bodies_) {
        rb->pushFields();
        rb->startMoves(dt);
    }
    for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->preStep();
}

void PhysicsWorld::physicsStep(float dt) {
    // The negated test turns away NaN as well as zero and negatives, and isfinite stops infinity.
    // stepIndex_ stands still then, so the quiet time in warn() does not run out during a pause.
    if (!(dt > 0) || !std::isfinite(dt)) return;  // paused
    beforeStep(dt);
    // Numbered before Step, so callbacks during it already belong to this step; the first step is
    // 1.
    recorder_->setStep(++stepIndex_);
    JointLinks& links = jointLinks();
    // Taken after beforeStep, which may teleport bodies, and before Step moves them; sweepBack
    // needs these starts afterwards.
    recordStarts(links.bodies, links.starts);
    b2_->Step(dt, velocityIterations, positionIterations);
    sweepBack(*b2_, links.bodies, links.starts);
    projectJoints();
    recorder_->afterStep();
    for (Rigidbody2D* rb : bodies_) rb->afterStep();
    // Box2D has finished this step, so forces added here act in the next one.
    applyEffectors();
    writeBack();
    // Last, so that report handlers find the transforms already at their new poses.
    deliverReports();
}

void PhysicsWorld::applyEffectors() {
    if (effectors_.empty()) return;
    const auto& pairs = recorder_->triggerPairs();
    std::vector<Rigidbody2D*> bodies;
    for (Effector2D* e : effectors_) {  // pushing bodies adds or removes no effector
        if (!e->isActiveAndEnabled()) continue;
        bodies.clear();
        for (const auto& p : pairs) {
            Collider2D* a = p.a.get();
            Collider2D* b = p.b.get();
            if (!a || !b) continue;
            // The effector's own trigger on one side, a solid collider on a dynamic body on the other.
            Collider2D* other = nullptr;
            if (&a->gameObject() == &e->gameObject() && a->isTrigger)
                other = b;
            else if (&b->gameObject() == &e->gameObject() && b->isTrigger)
                other = a;
            if (!other || other->isTrigger || !e->acts(other->gameObject().layer())) continue;
            Rigidbody2D* rb = other->attachedRigidbody();
            if (!rb || !rb->native() || rb->native()->GetType() != b2_dynamicBody) continue;
            // A body with two colliders in the trigger appears in two pairs but is pushed once.
            if (std::find(bodies.begin(), bodies.end(), rb) == bodies.end()) bodies.push_back(rb);
        }
        if (!bodies.empty()) e->apply(bodies);
    }
}

void PhysicsWorld::writeBack() {
    if (!bodiesSorted_) {
        // Depths 2, 0, 1, 0 become 0, 0, 1, 2. A parent written after its child would carry the
        // child away from the pose just written.
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
        bodiesSorted_ = true;
    }
    for (Rigidbody2D* rb : bodies_) rb->writeBack();
    // Only after every write: a parent's write moves its children's transforms too.
    for (Rigidbody2D* rb : bodies_) rb->recordVersion();
    for (Collider2D* c : colliders_) c->recordVersion();
}

void PhysicsWorld::sceneUnloaded() {
    recorder_->forgetDead();
    // The key is a bare address; an entry goes once its handle no longer leads to that component.
    std::erase_if(warned_, [](const auto& w) { return w.second.from.get() != w.first.first; });
    std::erase_if(pendingAttach_, [](const Handle<Collider2D>& h) { return !h; });
}

// Covers the colliders on this object alone, not those on its children. Refilter also touches the
// broad-phase proxies, so pairs the old layer kept apart can form.
void PhysicsWorld::layerChanged(GameObject& object) {
    // Existing contacts are filtered again at the start of the next step, before the solver sees them.
    for (auto& c : object.components())
        if (auto* col = dynamic_cast<Collider2D*>(c.get()))
            for (b2Fixture* f : col->fixtures()) f->Refilter();
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point, int layerMask) {
    syncTransforms();
    return overlapPointAllAsSynced(point, layerMask);
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAllAsSynced(Vec2 point, int layerMask) {
    std::vector<Collider2D*> hits;
    if (!mathf::isFinite(point)) return hits;
    struct Query : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = colliderOf(f);
            // Layer 3 passes a mask of 8, since 8 >> 3 is 1. The tree reports by bounding box, so
            // TestPoint decides, and a collider with several fixtures is listed once.
            if (c && ((mask >> c->gameObject().layer()) & 1u) && f->TestPoint(p) &&
                std::find(out->begin(), out->end(), c) == out->end())
                out->push_back(c);
            return true;
        }
    } q;
    q.p = toB2(point);
    // The default of -1 becomes 32 set bits, which lets every layer from 0 to 31 through.
    q.mask = static_cast<uint32_t>(layerMask);
    q.out = &hits;
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    b2_->QueryAABB(&q, box);
    // The tree's order depends on history; enabling order does not.
    std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->order() < b->order(); });
    return hits;
}

std::vector<Collider2D*> PhysicsWorld::linecastAllAsSynced(Vec2 from, Vec2 to, int layerMask) {
    std::vector<Collider2D*> hits;
    // Box2D asserts that a ray has length, so a segment of zero length ends here with no hits.
    if (!mathf::isFinite(from) || !mathf::isFinite(to) || (to - from).sqrLength() <= 0) return hits;
    struct Ray : b2RayCastCallback {
        uint32_t mask;
        std::vector<Collider2D*>* out;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
            Collider2D* c = colliderOf(f);
            if (c && ((mask >> c->gameObject().layer()) & 1u) &&
                std::find(out->begin(), out->end(), c) == out->end())
                out->push_back(c);
            return 1;  // go on to the segment's end
        }
    } ray;
    ray.mask = static_cast<uint32_t>(layerMask);
    ray.out = &hits;
    b2_->RayCast(&ray, toB2(from), toB2(to));
    // Sorted by enabling order and not along the segment, so the first hit need not be the
    // nearest.
    std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->order() < b->order(); });
    return hits;
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, int layerMask) {
    auto hits = overlapPointAll(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace rc
