// Content names: every physics class is registered and reads its documented fields from JSON.
#include <nlohmann/json.hpp>

#include "physics_fixture.h"
#include "platform/core/fields.h"
#include "platform/core/registry.h"

namespace rc::test {
namespace {

// Writes each key of `j` into the component's field of that name, as the loader does.
void readAll(Component& c, const nlohmann::json& j) {
    // `findField` returns a pointer into this list, so the list has to live until the loop is
    // done.
    auto fields = collectFields(c);
    FieldReader reader;
    for (auto& [key, value] : j.items()) {
        const FieldRef* f = findField(fields, key);
        // A key with no matching field stops here and skips `onFieldsChanged`. The assertion
        // leaves only this helper, so the calling test goes on.
        ASSERT_NE(f, nullptr) << c.className() << "." << key;
        readField(*f, value, reader, key);
    }
    // Called once after the last key, so the component sees its fields together and not half
    // written.
    c.onFieldsChanged();
}

TEST(PhysicsContent, ClassesReadTheirFieldsByName) {
    // A registry of its own, so the test proves that this one call registers every class in the
    // table.
    ClassRegistry r;
    registerPhysicsClasses(r);
    struct Case {
        const char* type;
        const char* json;
    };
    const Case cases[] = {
        {"Rigidbody2D", R"({"bodyType": "Kinematic", "mass": 2, "useAutoMass": false, "gravityScale": 0.5,
            "drag": 0.1, "angularDrag": 0.2, "constraints": 5, "isBullet": true, "velocity": [1, 2],
            "angularVelocity": 30})"},
        {"BoxCollider2D", R"({"size": [2, 3], "offset": [0.5, 0], "isTrigger": true, "friction": 0.1,
            "bounciness": 0.5, "density": 2})"},
        {"CircleCollider2D", R"({"radius": 0.3, "offset": [0, 1]})"},
        {"PolygonCollider2D", R"({"points": [[0, 0], [1, 0], [0, 1]]})"},
        {"CapsuleCollider2D", R"({"size": [0.2, 1], "direction": "Horizontal"})"},
        {"EdgeCollider2D", R"({"points": [[0, 0], [1, 0], [2, 1]]})"},
        {"HingeJoint2D",
         R"({"anchor": [0, 0.5], "connectedAnchor": [0, -0.5], "autoConfigureConnectedAnchor": false,
            "useLimits": true, "limits": {"min": -45, "max": 90}, "useMotor": true,
            "motor": {"motorSpeed": 30, "maxMotorTorque": 50}, "enableCollision": true})"},
        {"DistanceJoint2D", R"({"distance": 1.5, "maxDistanceOnly": true, "autoConfigureDistance": false})"},
        {"FixedJoint2D", R"({"frequency": 2, "dampingRatio": 0.5})"},
        {"PointEffector2D", R"({"forceMagnitude": -5, "distanceScale": 2, "forceMode": "InverseSquared",
            "colliderMask": 256})"},
        {"AreaEffector2D",
         R"({"forceAngle": 90, "forceMagnitude": 3, "useGlobalAngle": true, "colliderMask": 1})"},
    };
    for (const Case& c : cases) {
        // Made straight from the registry and attached to no object, so reading fields must work
        // without a world.
        std::unique_ptr<Component> comp = r.create(c.type);
        ASSERT_NE(comp, nullptr) << c.type;
        readAll(*comp, nlohmann::json::parse(c.json));
    }
    // The loop above shows only that the names exist. From here on the stored values are checked
    // as well.
    auto rb = r.create("Rigidbody2D");
    readAll(*rb, nlohmann::json::parse(cases[0].json));
    auto* body = static_cast<Rigidbody2D*>(rb.get());
    EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->constraints, 5);
    EXPECT_EQ(body->velocity, (Vec2{1, 2}));
    auto hinge = r.create("HingeJoint2D");
    // Index 6 is the hinge row and index 0 above is the rigid body, so new rows belong at the end
    // of the table.
    readAll(*hinge, nlohmann::json::parse(cases[6].json));
    EXPECT_EQ(static_cast<HingeJoint2D*>(hinge.get())->limits, (JointAngleLimits2D{-45, 90}));
    EXPECT_EQ(static_cast<HingeJoint2D*>(hinge.get())->motor.maxMotorTorque, 50.0f);
}

// Authored velocity and spin are there from the body's first step.
class PhysicsAuthored : public PhysicsFixture {};

TEST_F(PhysicsAuthored, VelocityStartsTheBody) {
    world.beginBuild();
    GameObject* o = world.createObject("Thrown");
    auto* rb = o->add<Rigidbody2D>();
    // The fields are read before the build ends and the object wakes, as for authored content.
    readAll(*rb, nlohmann::json::parse(R"({"velocity": [3, 0], "angularVelocity": 90, "gravityScale": 0})"));
    o->add<CircleCollider2D>();
    world.endBuild();
    world.wake(*o);
    step(50);
    // 50 steps of 0.02 s make 1 s, at 3 m/s.
    EXPECT_NEAR(rb->position().x, 3.0f, 1e-3f);
    // Drag takes 0.05 * 0.02 of the spin per step. Averaged over the run that is about 25 steps'
    // worth, so 90 * 0.975 = 87.75 degrees.
    EXPECT_NEAR(rb->rotation(), 90 * (1 - 0.05f * 0.02f * 25), 2.0f);  // angularDrag slows it a little
}

}  // namespace
}  // namespace rc::test
