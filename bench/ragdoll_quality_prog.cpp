// Ragdoll quality of a level-9 computer duel over ten minutes of game time, once with no weapon and
// once with Swords, sampled after every physics step of play:
//   - how long each trunk ("Corps", "Corps d") lies tilted more than 45 degrees from upright;
//   - body parts sunk into the ground: a part's centre inside a solid arena piece, or a contact with
//     one deeper than kGroundSlop, the shapes taken where they stand after the step (the count by the
//     manifolds the step's start made, which the joint correction's moves leave stale, is given too);
//   - how far the two anchors of every pin joint of the fighters and of the weapons they hold are apart.
// Steps after a round's end froze the heads (until the scene reloads) are counted apart: the bodies
// then hang from pinned heads, which is not the rig at play.
//
// Diagnostics on stderr: --worst K lists the K worst joints with the step where each was worst, and
// what the worst joint's bodies touched on the steps it was over 0.1 m, the K longest stays of a part
// in the ground (part, piece, first step, depth), how the tilted steps split
// between stunned and balancing trunks, and how much lying time long knock-downs hold; --trace STEP prints,
// from that step on, the worst joint of each step with its anchors, bodies and contacts. --steps N (default
// 30000), --seed N, --arena N, --content DIR, --only unarmed|sword, --weapon K (that weapon's figures
// alone), and --vel N / --pos N to try other solver iteration counts.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

#include "app/driver.h"
#include "duel_session.h"
#include "fighters/Equilibre.h"
#include "match/weapon_index.h"
#include "platform/core/world.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "stats.h"

namespace {

using namespace rc;

constexpr float kTiltLimit = 45;      // degrees from upright
constexpr float kGroundSlop = 0.05f;  // m: a quarter of a limb's thickness
constexpr float kApart = 0.1f;        // m: the most two joint anchors may be apart
constexpr int kGroundLayer = 10;

struct RunConfig {
    long steps = 30000;
    uint64_t seed = 1;
    std::optional<int> arena;
    std::string content;
    int worst = 0;
    long traceFrom = -1;
    int velocityIterations = 0, positionIterations = 0;  // 0: as the game has them
    bool unarmed = true, sword = true;
    int weapon = 0;  // --weapon K: only that weapon's figures
};

bool parseNumber(std::string_view text, long min, long max, long& out) {
    std::string s(text);
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != 0 || v < min || v > max) return false;
    out = v;
    return true;
}

// Returns false after saying what is wrong with the command line.
bool parseArgs(int argc, char** argv, RunConfig& c) {
    for (int i = 1; i < argc; i += 2) {
        std::string_view opt = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "ragdoll_quality: %s needs a value\n", argv[i]);
            return false;
        }
        std::string_view value = argv[i + 1];
        long v = 0;
        bool ok = true;
        if (opt == "--steps")
            ok = parseNumber(value, 1, 10'000'000, v) && (c.steps = v, true);
        else if (opt == "--seed")
            ok = parseNumber(value, 0, 1L << 31, v) && (c.seed = static_cast<uint64_t>(v), true);
        else if (opt == "--arena")
            ok = parseNumber(value, 0, 31, v) && (c.arena = static_cast<int>(v), true);
        else if (opt == "--content")
            c.content = value;
        else if (opt == "--worst")
            ok = parseNumber(value, 0, 1000, v) && (c.worst = static_cast<int>(v), true);
        else if (opt == "--trace")
            ok = parseNumber(value, 0, 10'000'000, v) && (c.traceFrom = v, true);
        else if (opt == "--vel")
            ok = parseNumber(value, 1, 100, v) && (c.velocityIterations = static_cast<int>(v), true);
        else if (opt == "--pos")
            ok = parseNumber(value, 1, 100, v) && (c.positionIterations = static_cast<int>(v), true);
        else if (opt == "--weapon")
            ok = parseNumber(value, 1, weapon_index::kCount, v) && (c.weapon = static_cast<int>(v), true);
        else if (opt == "--only")
            ok = (value == "unarmed" || value == "sword") &&
                 (c.unarmed = value == "unarmed", c.sword = !c.unarmed, true);
        else {
            std::fprintf(stderr, "ragdoll_quality: unknown option %s\n", argv[i]);
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "ragdoll_quality: bad value '%s' for %s\n", argv[i + 1], argv[i]);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- what the world holds

bool isFighterRoot(const GameObject* root) {
    return root && (root->name == "Perso" || root->name == "Perso 2");
}

GameObject* objectOf(b2Body* b) {
    Rigidbody2D* rb = rigidbodyOf(b);
    return rb ? &rb->gameObject() : nullptr;
}

bool isBodyPart(const GameObject& o) {
    return o.compareTag("tete") || o.compareTag("membre") || o.compareTag("pointfaible");
}

// A solid arena piece a fighter stands on or bumps into.
bool isGround(b2Fixture* f) {
    if (f->IsSensor() || f->GetBody()->GetType() == b2_dynamicBody) return false;
    Collider2D* c = colliderOf(f);
    return c && (c->gameObject().layer() == kGroundLayer || c->gameObject().compareTag("sol"));
}

// The solid arena piece holding the point, if any.
b2Fixture* groundAt(b2World& w, b2Vec2 p) {
    struct Query : b2QueryCallback {
        b2Vec2 p;
        b2Fixture* hit = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (isGround(f) && f->TestPoint(p)) hit = f;
            return !hit;
        }
    } q;
    q.p = p;
    b2AABB box{p - b2Vec2(0.01f, 0.01f), p + b2Vec2(0.01f, 0.01f)};
    w.QueryAABB(&q, box);
    return q.hit;
}

// How deep the contact's shapes overlap where they stand now, not where the step's start found them.
float freshDepth(b2Contact* c) {
    b2Manifold m;
    c->Evaluate(&m, c->GetFixtureA()->GetBody()->GetTransform(), c->GetFixtureB()->GetBody()->GetTransform());
    b2WorldManifold w;
    w.Initialize(&m, c->GetFixtureA()->GetBody()->GetTransform(), c->GetFixtureA()->GetShape()->m_radius,
                 c->GetFixtureB()->GetBody()->GetTransform(), c->GetFixtureB()->GetShape()->m_radius);
    float depth = 0;
    for (int i = 0; i < m.pointCount; ++i) depth = std::max(depth, -w.separations[i]);
    return depth;
}

// Deepest overlap of a body with the ground as the shapes stand after the step (0 when none), and the
// piece it is with. `asFound` gets the deepest by the touching contacts' manifolds, which the step's
// start made: after a body has been moved those can tell of an overlap that is no longer there.
float groundDepth(b2Body* b, b2Fixture*& piece, float& asFound) {
    float depth = 0;
    asFound = 0;
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (!c->IsEnabled()) continue;
        b2Fixture* other = c->GetFixtureA()->GetBody() == b ? c->GetFixtureB() : c->GetFixtureA();
        if (!isGround(other)) continue;
        if (float now = freshDepth(c); now > depth) depth = now, piece = other;
        if (!c->IsTouching()) continue;
        b2WorldManifold m;
        c->GetWorldManifold(&m);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) asFound = std::max(asFound, -m.separations[i]);
    }
    return depth;
}

float tiltDegrees(const GameObject& trunk) {
    float a = std::fmod(trunk.transform().rotation(), 360.0f);
    if (a > 180) a -= 360;
    return std::fabs(a);
}

// Joints that pin a point of one body to a point of another, on a fighter or a weapon it holds.
template <class F>
void forEachPin(b2World& w, F&& f) {
    for (b2Joint* j = w.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != e_revoluteJoint && j->GetType() != e_weldJoint) continue;
        Joint2D* joint = jointOf(j);
        if (joint && isFighterRoot(joint->gameObject().root()))
            f(*j, *joint, (j->GetAnchorA() - j->GetAnchorB()).Length());
    }
}

b2Joint* worstPin(b2World& w, float& apart) {
    b2Joint* worst = nullptr;
    apart = 0;
    forEachPin(w, [&](b2Joint& j, Joint2D&, float d) {
        if (d > apart) apart = d, worst = &j;
    });
    return worst;
}

// The round is over once its end froze the heads; the scene reloads soon after.
bool roundOver(World& world) {
    for (const char* head : {"Tete", "Tete (3)"})
        if (GameObject* h = world.find(head))
            if (auto* rb = h->get<Rigidbody2D>(); rb && rb->constraints == RigidbodyConstraints2D::FreezeAll)
                return true;
    return false;
}

// What a body touches, by kind.
void touchedKinds(b2Body* b, GameObject* own, std::set<std::string>& kinds) {
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
        if (!e->contact->IsTouching()) continue;
        b2Fixture* f =
            e->contact->GetFixtureA()->GetBody() == b ? e->contact->GetFixtureB() : e->contact->GetFixtureA();
        Collider2D* c = colliderOf(f);
        GameObject* o = c ? &c->gameObject() : nullptr;
        if (f->IsSensor())
            kinds.insert("trigger");
        else if (o && own && o->root() == own->root())
            kinds.insert("own fighter");
        else if (o && isFighterRoot(o->root()))
            kinds.insert("opponent");
        else if (f->GetBody()->GetType() == b2_kinematicBody)
            kinds.insert("kinematic prop");
        else if (f->GetBody()->GetType() == b2_dynamicBody)
            kinds.insert("dynamic prop");
        else if (f->GetRestitution() > 0.3f)
            kinds.insert("bouncy surface");
        else
            kinds.insert("static ground");
    }
}

void trace(b2World& w, long step) {
    float apart = 0;
    b2Joint* j = worstPin(w, apart);
    if (!j) return;
    std::string line = fmt::format("{} {:.3f} {}", step, apart, jointOf(j)->gameObject().path());
    for (b2Body* b : {j->GetBodyA(), j->GetBodyB()}) {
        const GameObject* o = objectOf(b);
        b2Vec2 p = b == j->GetBodyA() ? j->GetAnchorA() : j->GetAnchorB();
        b2Vec2 v = b->GetLinearVelocityFromWorldPoint(p);
        line +=
            fmt::format(" [{} anchor ({:.2f},{:.2f}) moving ({:.1f},{:.1f}) turning {:.0f} deg/s, touching:",
                        o ? o->name.c_str() : "?", p.x, p.y, v.x, v.y, b->GetAngularVelocity() * 57.2958f);
        for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
            if (e->contact->IsTouching()) {
                Collider2D* c =
                    colliderOf(e->contact->GetFixtureA()->GetBody() == b ? e->contact->GetFixtureB()
                                                                         : e->contact->GetFixtureA());
                line += ' ';
                line += c ? c->gameObject().path() : std::string("?");
            }
        line += "]";
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

// ---------------------------------------------------------------- the figures

struct JointWorst {
    float apart = 0;
    long step = 0;
    std::string bodies;
};

// One body part's stay in the ground, from the step it went in.
struct Sinking {
    std::string part, piece;
    long step = 0, steps = 0;
    float deepest = 0, deepestAsFound = 0;  // as the shapes stand, and by the step's start's manifolds
    bool centreInside = false;
};

std::string pieceName(b2Fixture* f) {
    Collider2D* c = f ? colliderOf(f) : nullptr;
    return c ? c->gameObject().path() : std::string("?");
}

struct Quality {
    long steps = 0, trunkSteps[2] = {}, tiltedSteps[2] = {}, stunnedSteps[2] = {};
    long tiltRun[2] = {};
    std::vector<double> knockdowns;  // steps each trunk stayed past the tilt limit, once it got up
    long partStepsInGround = 0, sinkings = 0, partStepsAsFound = 0;
    float deepestContact = 0;
    float jointMax = 0;
    long stepsApart = 0;
    long roundEndSteps = 0;
    float roundEndJointMax = 0;
    std::map<std::string, JointWorst> joints;
    std::map<std::string, long> apartWhileTouching;
    std::map<std::string, long> tiltedWhy;         // tilted trunk-steps by the trunk's state
    std::map<const GameObject*, size_t> inGround;  // part -> its sinking in `sinkingList`
    std::vector<Sinking> sinkingList;

    void sample(World& world, long step) {
        b2World& w = world.service<PhysicsWorld>().box2d();
        if (roundOver(world)) {
            ++roundEndSteps;
            float apart = 0;
            worstPin(w, apart);
            roundEndJointMax = std::max(roundEndJointMax, apart);
            return;
        }
        ++steps;
        trunks(world);
        ground(w, step);
        pins(w, step);
    }

    void trunks(World& world) {
        const char* names[2] = {"Corps", "Corps d"};
        for (int s = 0; s < 2; ++s)
            if (GameObject* t = world.find(names[s])) {
                ++trunkSteps[s];
                if (tiltDegrees(*t) > kTiltLimit) {
                    ++tiltedSteps[s];
                    auto* e = t->get<Equilibre>();
                    bool stunned = e && e->stun >= 1;
                    std::set<std::string> kinds;
                    if (auto* rb = t->get<Rigidbody2D>(); rb && rb->native())
                        touchedKinds(rb->native(), t, kinds);
                    ++tiltedWhy[std::string(stunned ? "stunned" : "balancing") +
                                (kinds.count("opponent") ? ", trunk touching opponent" : "")];
                    ++tiltRun[s];
                } else if (tiltRun[s] > 0) {
                    knockdowns.push_back(static_cast<double>(tiltRun[s]));
                    tiltRun[s] = 0;
                }
                if (auto* e = t->get<Equilibre>(); e && e->stun >= 1) ++stunnedSteps[s];
            }
    }

    void ground(b2World& w, long step) {
        std::map<const GameObject*, size_t> now;
        for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
            GameObject* o = objectOf(b);
            if (!o || !isBodyPart(*o) || !isFighterRoot(o->root())) continue;
            b2Fixture* piece = nullptr;
            float asFound = 0;
            float depth = groundDepth(b, piece, asFound);
            deepestContact = std::max(deepestContact, depth);
            b2Fixture* holding = groundAt(w, b->GetWorldCenter());
            if (asFound > kGroundSlop || holding) ++partStepsAsFound;
            if (depth <= kGroundSlop && !holding) continue;
            ++partStepsInGround;
            auto was = inGround.find(o);
            if (was == inGround.end()) {
                ++sinkings;
                sinkingList.push_back({o->path(), pieceName(holding ? holding : piece), step, 0, 0, false});
            }
            size_t at = was == inGround.end() ? sinkingList.size() - 1 : was->second;
            Sinking& s = sinkingList[at];
            ++s.steps;
            s.deepest = std::max(s.deepest, depth);
            s.deepestAsFound = std::max(s.deepestAsFound, asFound);
            s.centreInside = s.centreInside || holding;
            now[o] = at;
        }
        inGround = std::move(now);
    }

    void pins(b2World& w, long step) {
        forEachPin(w, [&](b2Joint& j, Joint2D& joint, float d) {
            jointMax = std::max(jointMax, d);
            JointWorst& worst = joints[joint.gameObject().path()];
            if (d <= worst.apart) return;
            const GameObject* a = objectOf(j.GetBodyA());
            worst = {d, step, (a ? a->path() : std::string("world")) + " - " + joint.gameObject().path()};
        });
        float apart = 0;
        b2Joint* j = worstPin(w, apart);
        if (j && apart > kApart) {
            ++stepsApart;
            std::set<std::string> kinds;
            GameObject* own = &jointOf(j)->gameObject();
            touchedKinds(j->GetBodyA(), own, kinds);
            touchedKinds(j->GetBodyB(), own, kinds);
            std::string key;
            for (const std::string& k : kinds) key += (key.empty() ? "" : " + ") + k;
            ++apartWhileTouching[key.empty() ? "nothing" : key];
        }
    }

    // Of the worse fighter, in per cent.
    double tiltedShare() const {
        double share = 0;
        for (int s = 0; s < 2; ++s)
            if (trunkSteps[s]) share = std::max(share, 100.0 * tiltedSteps[s] / trunkSteps[s]);
        return share;
    }

    void print(const char* run, int worst) const {
        double share = tiltedShare();
        std::printf(
            "ragdoll_trunk_tilted_share_%s: %.1f %% (target <= 20; worse fighter, %ld steps of play)\n", run,
            share, steps);
        std::printf(
            "ragdoll_limbs_in_ground_%s: %ld (target 0; part-steps, %ld sinkings, deepest contact %.3f m; "
            "%ld "
            "by the step's start's manifolds)\n",
            run, partStepsInGround, sinkings, deepestContact, partStepsAsFound);
        std::printf("ragdoll_joint_separation_max_%s: %.3f m (target <= 0.1; %ld steps over)\n", run,
                    jointMax, stepsApart);
        std::printf("ragdoll_knockdown_median_%s: %.2f s (target <= 1; %zu knock-downs, longest %.1f s)\n",
                    run, bench::median(knockdowns) * 0.02, knockdowns.size(),
                    bench::maxOf(knockdowns) * 0.02);
        if (worst <= 0) return;
        auto pct = [](long n, long of) {
            return 100.0 * static_cast<double>(n) / static_cast<double>(std::max(1L, of));
        };
        std::fprintf(stderr,
                     "  [%s] trunks stunned %.1f %% / %.1f %% of the steps, tilted %.1f %% / %.1f %%\n", run,
                     pct(stunnedSteps[0], trunkSteps[0]), pct(stunnedSteps[1], trunkSteps[1]),
                     pct(tiltedSteps[0], trunkSteps[0]), pct(tiltedSteps[1], trunkSteps[1]));
        std::fprintf(stderr, "  [%s] after round ends: %ld steps, joints apart up to %.3f m\n", run,
                     roundEndSteps, roundEndJointMax);
        // Where the lying time goes: long knock-downs are fighters kept down, short ones are falls.
        double all = 0, overOne = 0, overThree = 0;
        for (double k : knockdowns) {
            all += k;
            if (k > 50) overOne += k;
            if (k > 150) overThree += k;
        }
        std::fprintf(stderr, "  [%s] knock-down time in knock-downs over 1 s: %.0f %%, over 3 s: %.0f %%\n",
                     run, 100 * overOne / std::max(1.0, all), 100 * overThree / std::max(1.0, all));
        for (const auto& [why, n] : tiltedWhy)
            std::fprintf(stderr, "  [%s] trunk tilted while %s: %ld steps\n", run, why.c_str(), n);
        for (const auto& [kinds, n] : apartWhileTouching)
            std::fprintf(stderr, "  [%s] worst joint over 0.1 m while touching %s: %ld steps\n", run,
                         kinds.c_str(), n);
        std::vector<Sinking> sunk = sinkingList;
        std::sort(sunk.begin(), sunk.end(),
                  [](const Sinking& a, const Sinking& b) { return a.steps > b.steps; });
        for (int i = 0; i < worst && i < static_cast<int>(sunk.size()); ++i)
            std::fprintf(stderr,
                         "  [%s] in the ground %ld steps from step %ld: %s in %s (contact %.3f m, %.3f m by "
                         "the step's start's manifolds%s)\n",
                         run, sunk[i].steps, sunk[i].step, sunk[i].part.c_str(), sunk[i].piece.c_str(),
                         sunk[i].deepest, sunk[i].deepestAsFound,
                         sunk[i].centreInside ? ", centre inside" : "");
        std::vector<JointWorst> list;
        for (const auto& [path, jw] : joints) list.push_back(jw);
        std::sort(list.begin(), list.end(),
                  [](const JointWorst& a, const JointWorst& b) { return a.apart > b.apart; });
        for (int i = 0; i < worst && i < static_cast<int>(list.size()); ++i)
            std::fprintf(stderr, "  [%s] %.3f m at step %ld: %s\n", run, list[i].apart, list[i].step,
                         list[i].bodies.c_str());
    }
};

// ---------------------------------------------------------------- the runs

// Every index now hands out a weapon, so an unarmed duel puts the fighters' weapons away each step (the
// assignment hands them out again at every round start).
void putWeaponsAway(World& w) {
    for (Effacable* e : w.findAll<Effacable>(true, false))
        if (e->gameObject().activeSelf()) e->gameObject().setActive(false);
}

// The duel as the headless driver runs it: one frame of one fixed step at a time.
Quality runDuel(const RunConfig& c, int weapon, bool unarmed) {
    Session s;
    s.options.headless = true;
    s.options.seed = c.seed;
    s.options.aiVsAi = std::make_pair(9, 9);
    s.options.weapons = std::make_pair(weapon, weapon);
    s.options.arena = c.arena;
    s.options.content = c.content;
    if (auto err = startSession(s)) {
        std::fprintf(stderr, "ragdoll_quality: the duel does not start: %s\n", err->message.c_str());
        std::exit(1);
    }
    World& w = *s.world;
    w.log().setEcho(false);
    auto& physics = w.service<PhysicsWorld>();
    if (c.velocityIterations) physics.velocityIterations = c.velocityIterations;
    if (c.positionIterations) physics.positionIterations = c.positionIterations;
    Quality q;
    for (long step = 1; step <= c.steps; ++step) {
        w.frame(w.time().fixedDeltaTime);
        if (w.loadError()) {
            std::fprintf(stderr, "ragdoll_quality: content error: %s\n", w.loadError()->text().c_str());
            std::exit(1);
        }
        applyMenuChoices(s);
        if (unarmed) putWeaponsAway(w);
        q.sample(w, step);
        if (c.traceFrom >= 0 && step >= c.traceFrom) trace(physics.box2d(), step);
    }
    return q;
}

// The same figures for every built weapon, each figure's worst with the weapon that gave it.
void worstWeapon(const RunConfig& c) {
    struct Worst {
        double value = -1;
        int weapon = 0;
        void offer(double v, int k) {
            if (v > value) value = v, weapon = k;
        }
    } tilt, ground, joint;
    std::vector<int> built = bench::builtWeapons();
    for (int k : built) {
        Quality q = runDuel(c, k, false);
        tilt.offer(q.tiltedShare(), k);
        ground.offer(static_cast<double>(q.partStepsInGround), k);
        joint.offer(q.jointMax, k);
    }
    std::printf("ragdoll_trunk_tilted_share_worst_weapon: %.1f %% (target <= 20; weapon %d of %zu built)\n",
                tilt.value, tilt.weapon, built.size());
    std::printf("ragdoll_limbs_in_ground_worst_weapon: %.0f (target 0; part-steps, weapon %d)\n",
                ground.value, ground.weapon);
    std::printf("ragdoll_joint_separation_max_worst_weapon: %.3f m (target <= 0.1; weapon %d)\n", joint.value,
                joint.weapon);
}

}  // namespace

int main(int argc, char** argv) {
    RunConfig c;
    if (!parseArgs(argc, argv, c)) return 2;
    spdlog::set_level(spdlog::level::warn);
    if (c.weapon) {
        runDuel(c, c.weapon, false).print(fmt::format("weapon_{}", c.weapon).c_str(), c.worst);
        return 0;
    }
    if (c.unarmed) runDuel(c, 1, true).print("no_weapon", c.worst);
    if (c.sword) {
        runDuel(c, 1, false).print("sword", c.worst);
        worstWeapon(c);
    }
    return 0;
}
