/*
 * Turns a collider's fields and transform into Box2D fixtures and keeps the two in step. attach
 * picks a host, either the nearest active rigidbody or a static body the collider owns, and
 * buildFixtures fills it with shapes in the host's frame; detach undoes both. Before a step,
 * preStep compares the fields and transform with the values remembered at build time and either
 * patches the fixtures or rebuilds them. The geometric queries first push pending transform
 * changes into the simulation, then read the fixtures.
 */
#include "platform/physics/collider2d.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/value_limits.h"
#include "platform/core/world.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_geometry.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/rounded_polygon.h"

namespace rc {

namespace {

Vec2 rotateDeg(Vec2 v, float deg) {
    float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Circles and edges smaller than these are dropped by buildFixtures and reported as degenerate.
constexpr float kMinRadius = 0.5f * b2_linearSlop;
constexpr float kMinEdge = b2_linearSlop;

bool finiteNonNegative(float v) { return std::isfinite(v) && v >= 0; }

// Box2D asserts on shapes whose mass or bounds overflow; finite is not enough.
bool withinReach(Vec2 p) {
    // NaN fails both comparisons, so this rejects non-finite points as well as distant ones.
    return std::fabs(p.x) <= limits::kMaxLength && std::fabs(p.y) <= limits::kMaxLength;
}

}  // namespace

Collider2D::~Collider2D() {
    // No mass refresh here, unlike onDisable: the destructor only removes the fixtures and the
    // registration.
    detach(false);
    if (registered_ && phys_) phys_->removeCollider(this);
}

void Collider2D::onEnable() { attach(); }

void Collider2D::onDisable() {
    detach(true);
    if (registered_ && phys_) phys_->removeCollider(this);
    // Clearing this makes the next attach register again and take a new order number, whereas a
    // rebuild keeps the old one.
    registered_ = false;
}

void Collider2D::onDestroy() { onDisable(); }

void Collider2D::onFieldsChanged() {
    // Applies an edit at once, but only while attached; otherwise the next attach reads the fields
    // anyway.
    if (host_) preStep();
}

std::optional<std::string> Collider2D::fieldProblem() const {
    if (auto p = limits::outside("friction", friction, 0, limits::kMaxFactor)) return p;
    if (auto p = limits::outside("bounciness", bounciness, -limits::kMaxFactor, limits::kMaxFactor)) return p;
    if (auto p = limits::outside("density", density, 0, limits::kMaxDensity)) return p;
    return limits::outside("offset", offset, limits::kMaxLength);
}

Rigidbody2D* Collider2D::findBody() const {
    // The search starts at the collider's own object and goes up, so the nearest body wins.
    // Disabled bodies are passed over, which lets a collider fall through to a body higher up.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider2D::attach() {
    // Detaching first makes attach repeatable: rebuild relies on it to replace the old fixtures,
    // and the former body gets its mass refreshed even if this collider now ends up elsewhere.
    detach(true);
    if (!isActiveAndEnabled()) return;
    phys_ = &world().service<PhysicsWorld>();
    if (!registered_) {
        phys_->addCollider(this);
        registered_ = true;
        order_ = phys_->nextColliderOrder();
    }
    rb_ = findBody();
    if (rb_ && rb_->ensureBody()) {
        host_ = rb_->native();
    } else {
        // A body that cannot be created counts as no body at all, so from here on a null rb_ means
        // that the collider owns a static host.
        rb_ = nullptr;
        Transform& t = transform();
        Vec3 p = t.position();
        float deg = t.rotation();
        if (!mathf::isFinite(p) || !std::isfinite(deg)) {
            phys_->warn(*this, "its transform is not finite; placed at the origin");
            p = {};
            deg = 0;
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x, p.y};
        def.angle = deg * kDeg2Rad;
        host_ = phys_->box2d().CreateBody(&def);
        ownsHost_ = true;
    }
    buildFixtures();
    // The fixtures must exist before the body can take their mass into account.
    if (rb_) rb_->refreshMass();
    recordVersion();
}

void Collider2D::buildFixtures() {
    Transform& t = transform();
    Vec3 ls = t.lossyScale();
    scale_ = {ls.x, ls.y};
    // preStep's geometryChanged compares against what is remembered here, so this has to happen on
    // each build.
    rememberGeometry();

    if (!finiteNonNegative(friction) || !finiteNonNegative(density) || !std::isfinite(bounciness)) {
        phys_->warn(*this,
                    fmt::format("friction {}, bounciness {} and density {} must be finite and not negative; "
                                "using 0.4, 0 and 1",
                                friction, bounciness, density));
        friction = 0.4f;
        bounciness = 0;
        density = 1;
    }
    // Taken after the replacements above, so preStep compares with the values really in use and
    // does not rebuild for a bad value already replaced.
    built_ = {isTrigger, friction, bounciness, density, offset};

    ShapeList list;
    buildShapes(scale_, list);

    // Shapes go into the host body's frame. On the body's own object (or a static host) that is the
    // object's axes with its scale; on a child object, through the child's transform.
    bool sameFrame = !rb_ || &rb_->gameObject() == &gameObject();
    Vec2 bodyPos;
    float bodyRot = 0;
    if (!sameFrame) {
        Transform& bt = rb_->transform();
        bodyPos = bt.position().xy();
        bodyRot = bt.rotation();
        // The child's pose in the body's axes, kept so that preStep can tell a shifted child from
        // one merely carried along. With the body at (2, 0) turned 90 degrees and the child at (2,
        // 3), the offset (0, 3) turns back to (3, 0).
        relPosition_ = rotateDeg(t.position().xy() - bodyPos, -bodyRot);
        relRotation_ = mathf::deltaAngle(bodyRot, t.rotation());
    }
    auto toBody = [&](Vec2 p) -> Vec2 {
        // The host already carries position and rotation, so only the scale is left to apply.
        if (sameFrame) return {p.x * scale_.x, p.y * scale_.y};
        return rotateDeg(t.transformPoint(Vec3(p)).xy() - bodyPos, -bodyRot);
    };

    b2FixtureDef def;
    def.friction = friction;
    def.restitution = bounciness;
    def.density = isTrigger ? 0.0f : density;  // triggers add no weight
    def.isSensor = isTrigger;
    // This is the link that colliderOf follows from a fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);

    bool degenerate = false, usedHull = false;
    for (const ShapeList::Shape& s : list.shapes) {
        switch (s.kind) {
            case ShapeList::Kind::Polygon: {
                std::vector<Vec2> mapped;
                for (Vec2 p : s.points) mapped.push_back(toBody(p));
                // Written as a negated comparison so that a NaN radius is rejected too.
                if (!(s.radius <= limits::kMaxLength) ||
                    !std::all_of(mapped.begin(), mapped.end(), withinReach)) {
                    degenerate = true;
                    break;
                }
                bool hull = false;
                // Box2D polygons are convex, so one outline may become several fixtures, all
                // pointing to this collider. Each piece must fit b2_maxPolygonVertices, the size
                // of the corner array below.
                auto pieces = geom::convexPieces(std::move(mapped), &hull);
                usedHull |= hull;
                if (pieces.empty()) degenerate = true;
                for (auto& piece : pieces) {
                    b2Vec2 corners[b2_maxPolygonVertices];
                    for (size_t i = 0; i < piece.size(); ++i) corners[i] = toB2(piece[i]);
                    auto count = static_cast<int32>(piece.size());
                    if (s.radius > 0) {
                        RoundedPolygonShape shape(corners, count, s.radius);
                        def.shape = &shape;
                        // CreateFixture clones the shape, so a local one that dies at the end of
                        // the block is enough.
                        fixtures_.push_back(host_->CreateFixture(&def));
                        continue;
                    }
                    b2PolygonShape shape;
                    shape.Set(corners, count);
                    def.shape = &shape;
                    fixtures_.push_back(host_->CreateFixture(&def));
                }
                break;
            }
            case ShapeList::Kind::Circle: {
                Vec2 c = toBody(s.points[0]);
                // Only the centre goes through toBody. The radius is used as it comes, because
                // buildShapes was given the scale and must already have applied it.
                if (!(s.radius >= kMinRadius && s.radius <= limits::kMaxLength) || !withinReach(c)) {
                    degenerate = true;
                    break;
                }
                b2CircleShape shape;
                shape.m_p = toB2(c);
                shape.m_radius = s.radius;
                def.shape = &shape;
                fixtures_.push_back(host_->CreateFixture(&def));
                break;
            }
            case ShapeList::Kind::Edge: {
                Vec2 a = toBody(s.points[0]), b = toBody(s.points[1]);
                if (!withinReach(a) || !withinReach(b) || !(Vec2::distance(a, b) >= kMinEdge)) {
                    degenerate = true;
                    break;
                }
                b2EdgeShape shape;
                // Two-sided edges collide from either side, so the order of the end points does
                // not matter.
                shape.SetTwoSided(toB2(a), toB2(b));
                def.shape = &shape;
                fixtures_.push_back(host_->CreateFixture(&def));
                break;
            }
        }
    }
    if (usedHull) phys_->warn(*this, "its outline crosses itself; using its convex hull");
    if (degenerate)
        phys_->warn(
            *this,
            fmt::format("a shape is too small, too large or not finite at scale ({}, {}); that part collides "
                        "with nothing",
                        scale_.x, scale_.y));
}

void Collider2D::detach(bool refreshBodyMass) {
    if (!host_) return;
    b2Body* host = host_;
    bool owns = ownsHost_;
    // The members are emptied before Box2D destroys anything, because destroying fixtures can end
    // contacts and call back; by then this collider already counts as detached.
    std::vector<b2Fixture*> fixtures = std::move(fixtures_);
    host_ = nullptr;
    ownsHost_ = false;
    fixtures_.clear();
    Rigidbody2D* old = rb_;
    rb_ = nullptr;
    if (!phys_) return;  // the simulation is gone with everything in it
    if (owns) {
        // Destroying the body takes its fixtures with it, so they are not destroyed one by one.
        phys_->box2d().DestroyBody(host);
    } else {
        for (b2Fixture* f : fixtures) host->DestroyFixture(f);
        if (refreshBodyMass && old) old->refreshMass();
    }
}

void Collider2D::rebuild() {
    if (!phys_) return;
    ContactRecorder& rec = phys_->contacts();
    // The recorder is told where the rebuild begins and ends, so both the removal and the new
    // fixtures have to fall between the two calls.
    rec.beginRebuild();
    attach();
    rec.endRebuild();
}

void Collider2D::fixtureGone(b2Fixture* f) {
    // The fixture is already going away, so it is only forgotten; keeping the pointer would make
    // detach destroy it a second time. Once the last one on a rigidbody is gone, the host is
    // forgotten too, while an owned static host stays for detach to destroy.
    std::erase(fixtures_, f);
    if (fixtures_.empty() && !ownsHost_) {
        host_ = nullptr;
        rb_ = nullptr;
    }
}

void Collider2D::preStep() {
    if (!host_) return;
    // These affect the shapes, the mass or the sensor flag, so the fixtures are made anew. The
    // rebuild also picks up the current surface values and transform, which is why nothing further
    // down needs to run.
    if (isTrigger != built_.isTrigger || density != built_.density || offset != built_.offset ||
        geometryChanged())
        return rebuild();
    if (friction != built_.friction || bounciness != built_.bounciness) {
        if (!finiteNonNegative(friction) || !std::isfinite(bounciness)) {
            phys_->warn(*this,
                        fmt::format("friction {} and bounciness {} must be finite, friction not negative; "
                                    "kept {} and {}",
                                    friction, bounciness, built_.friction, built_.bounciness));
            // Restoring the built values stops the same warning from repeating on the next step.
            friction = built_.friction;
            bounciness = built_.bounciness;
        } else {
            for (b2Fixture* f : fixtures_) {
                f->SetFriction(friction);
                f->SetRestitution(bounciness);
            }
            // Touching contacts mixed the old values when they began.
            for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next) {
                Collider2D* a = colliderOf(e->contact->GetFixtureA());
                Collider2D* b = colliderOf(e->contact->GetFixtureB());
                // A rigidbody host may carry fixtures of several colliders, so its contact list
                // includes contacts that are not this collider's.
                if (a != this && b != this) continue;
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
            built_.friction = friction;
            built_.bounciness = bounciness;
        }
    }

    Transform& t = transform();
    // The cheap way out for colliders that did not move; the checks below walk parents and
    // transforms.
    if (t.version() == version_) return;
    // The governing body changes when the object is reparented or when a body on the way up is
    // enabled or disabled.
    if (findBody() != rb_) return rebuild();
    Vec3 ls = t.lossyScale();
    if (Vec2{ls.x, ls.y} != scale_) return rebuild();
    if (rb_ && &rb_->gameObject() != &gameObject()) {
        Transform& bt = rb_->transform();
        float bodyRot = bt.rotation();
        Vec2 rel = rotateDeg(t.position().xy() - bt.position().xy(), -bodyRot);
        // A child carried by its body keeps the same relative pose, give or take rounding, and the
        // tolerances absorb that. If the body turns to 90 degrees and the child to 120, the
        // difference is still 30 and nothing is rebuilt; a real shift of the child changes the
        // fixtures' place in the body.
        if (Vec2::distance(rel, relPosition_) > 1e-5f ||
            std::fabs(mathf::deltaAngle(relRotation_, mathf::deltaAngle(bodyRot, t.rotation()))) > 1e-3f)
            return rebuild();
    } else if (!rb_) {
        // A static collider moved by game code follows its transform.
        Vec3 p = t.position();
        float a = t.rotation() * kDeg2Rad;
        if (mathf::isFinite(p) && std::isfinite(a) &&
            (p.x != host_->GetPosition().x || p.y != host_->GetPosition().y || a != host_->GetAngle())) {
            host_->SetTransform({p.x, p.y}, a);
            // SetTransform does not wake the neighbours, so a body asleep on this collider would
            // otherwise stay where it was after its support moved.
            for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        }
    }
    // Reached only without a rebuild, since attach records the version itself.
    version_ = t.version();
}

void Collider2D::recordVersion() {
    if (host_) version_ = transform().version();
}

void Collider2D::syncNow() {
    if (!phys_) return;
    phys_->syncTransforms();
}

Bounds2D Collider2D::bounds() {
    syncNow();
    return boundsAsSimulated();
}

Bounds2D Collider2D::bounds(bool& synced) {
    // The flag belongs to the caller, so a loop over many colliders syncs the transforms once
    // instead of once per collider.
    if (!synced && phys_) {
        syncNow();
        synced = true;
    }
    return boundsAsSimulated();
}

Bounds2D Collider2D::boundsAsSimulated() const {
    if (fixtures_.empty()) {
        // Without fixtures the result is an empty box at the object's position, not an inverted
        // one.
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    const b2Transform& xf = host_->GetTransform();
    // Starting inverted lets the first point set both corners.
    b2Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    auto grow = [&](b2Vec2 p, float r) {
        lo = b2Min(lo, p - b2Vec2(r, r));
        hi = b2Max(hi, p + b2Vec2(r, r));
    };
    for (b2Fixture* f : fixtures_) {
        b2Shape* s = f->GetShape();
        switch (s->GetType()) {
            case b2Shape::e_circle: {
                auto* c = static_cast<b2CircleShape*>(s);
                grow(b2Mul(xf, c->m_p), c->m_radius);
                break;
            }
            case b2Shape::e_polygon: {
                auto* p = static_cast<b2PolygonShape*>(s);
                // A plain polygon's m_radius is Box2D's collision skin and is left out, but a
                // rounded polygon's is part of its outline. Corners spanning 0 to 1 with radius
                // 0.25 give bounds from -0.25 to 1.25.
                float grownBy = dynamic_cast<RoundedPolygonShape*>(s) ? p->m_radius : 0;  // else a skin
                for (int32 i = 0; i < p->m_count; ++i) grow(b2Mul(xf, p->m_vertices[i]), grownBy);
                break;
            }
            case b2Shape::e_edge: {
                auto* e = static_cast<b2EdgeShape*>(s);
                grow(b2Mul(xf, e->m_vertex1), 0);
                grow(b2Mul(xf, e->m_vertex2), 0);
                break;
            }
            default:
                break;
        }
    }
    return {fromB2(lo), fromB2(hi)};
}

bool Collider2D::overlapPoint(Vec2 worldPoint) {
    bool synced = false;
    return overlapPoint(worldPoint, synced);
}

bool Collider2D::overlapPoint(Vec2 worldPoint, bool& synced) {
    if (!synced && phys_) {
        syncNow();
        synced = true;
    }
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(toB2(worldPoint))) return true;
    return false;
}

ColliderDistance2D Collider2D::distance(Collider2D& other) {
    syncNow();
    ColliderDistance2D best;
    // With nothing to measure, the result goes back as constructed, so callers need to check
    // isValid.
    if (fixtures_.empty() || other.fixtures_.empty()) return best;
    for (b2Fixture* fa : fixtures_)
        for (b2Fixture* fb : other.fixtures_) {
            b2DistanceInput in;
            // Child 0 is enough because the circles, polygons and edges built here have a single
            // child each.
            in.proxyA.Set(fa->GetShape(), 0);
            in.proxyB.Set(fb->GetShape(), 0);
            in.transformA = host_->GetTransform();
            in.transformB = other.host_->GetTransform();
            in.useRadii = false;  // polygons carry a collision skin that is not part of the shape
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            // Round shapes: only circles count their radius.
            auto roundness = [](b2Fixture* f) {
                return f->GetType() == b2Shape::e_circle ? f->GetShape()->m_radius : 0.0f;
            };
            float ra = roundness(fa), rb = roundness(fb);
            b2Vec2 pa = out.pointA, pb = out.pointB;
            float d = out.distance;
            // Moves each point from the centre to the rim. Circles of radius 0.5 and 0.25 with
            // centres 2 apart give a distance of 1.25, with the points shifted 0.5 and 0.25
            // towards each other. When they touch or overlap, both points become the midpoint and
            // the distance is 0, so depth is not reported.
            if (d > ra + rb && d > b2_epsilon) {
                b2Vec2 n = (1.0f / d) * (pb - pa);
                pa += ra * n;
                pb -= rb * n;
                d -= ra + rb;
            } else {
                pa = pb = 0.5f * (pa + pb);
                d = 0;
            }
            // Keeps the closest pair over all fixture combinations; on a tie the earlier pair
            // stays.
            if (!best.isValid || d < best.distance) {
                best.isValid = true;
                best.distance = d;
                best.pointA = fromB2(pa);
                best.pointB = fromB2(pb);
            }
        }
    return best;
}

bool Collider2D::isTouching(const Collider2D& other) const {
    // Answers from the recorded contacts without syncing transforms, so a move made since then
    // does not show yet.
    return phys_ && host_ && phys_->contacts().touching(*this, other);
}

}  // namespace rc
