#pragma once
// Box2D's callbacks land here. During the step they only record: contacts are counted per collider
// pair (a capsule or a split polygon has several fixtures) and turned into enter and exit events,
// which PhysicsWorld delivers once the step is over. The layer matrix filters pairs here too.
// A solid pair that Box2D ends stays touching until its shapes are kContactOffset apart (or its
// layers stop colliding): a bullet's sub-steps and bounces of a few millimetres would otherwise
// report a new collision for what is still the same contact.
#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/collision2d.h"

namespace rc {

class World;

class ContactRecorder final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
  public:
    enum class Kind : uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind;
        Handle<Collider2D> a, b;
        Handle<Rigidbody2D> bodyA, bodyB;
        std::vector<ContactPoint2D> points;  // normals from a towards b
        Vec2 relativeVelocity;               // b's velocity minus a's
    };
    struct TriggerPair {
        Handle<Collider2D> a, b;
        uint64_t since;  // the step it began in
    };

    explicit ContactRecorder(World& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // A fixture rebuild (new scale, shape or body type) drops and re-makes contacts. While one runs, a
    // pair that stops touching waits for the next step before it counts as ended, so touching
    // things do not see a spurious exit and enter.
    void beginRebuild() { ++rebuilding_; }
    void endRebuild() { --rebuilding_; }

    static constexpr float kContactOffset = 0.05f;  // m between the shapes' surfaces

    void setStep(uint64_t step) { step_ = step; }
    // Ends the pairs a rebuild dropped that the step did not bring back, and the parting pairs now
    // further apart than kContactOffset.
    void afterStep();
    std::vector<Event> takeEvents();
    const std::vector<TriggerPair>& triggerPairs() const { return triggers_; }
    bool touching(const Collider2D& a, const Collider2D& b) const;
    void forgetDead();  // after a scene unload

  private:
    struct Key {
        uint64_t lo, hi;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi);
        }
    };
    struct Pair {
        int count = 0;
        bool trigger = false;
        bool limbo = false;
        bool parting = false;  // Box2D ended it; reported once the shapes are apart
        Handle<Collider2D> a, b;
        Handle<Rigidbody2D> bodyA, bodyB;
    };
    static Key keyOf(const Collider2D& a, const Collider2D& b);
    void finish(std::unordered_map<Key, Pair, KeyHash>::iterator it, Vec2 relativeVelocity);
    void settleParting();

    World& world_;
    std::unordered_map<Key, Pair, KeyHash> pairs_;  // looked up only, never walked: order stays deterministic
    std::vector<Event> events_;
    std::vector<TriggerPair> triggers_;
    std::vector<Key> limbo_;
    std::vector<Key> parting_;  // in the order they parted, so exits stay deterministic
    int rebuilding_ = 0;
    uint64_t step_ = 0;
};

}  // namespace rc
