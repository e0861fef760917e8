#pragma once
// Worlds for the weapons that shoot by themselves: a weapon body without gravity, pools of
// projectiles, clips long enough to still be playing when a test counts them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/project.h"
#include "platform/physics/circle_collider2d.h"
#include "weapons/arrow.h"
#include "weapons/weapon_fixture.h"

namespace rc::test {

class ShooterTest : public WeaponTest {
  protected:
    void SetUp() override {
        WeaponTest::SetUp();
        // As in the game: shots of one side pass through each other and through their weapon.
        Project p;
        p.collides[9] &= ~(1u << 9);
        world->setProject(p);
    }

    // The weapon's object, inactive, on its side's layer, with a body that only moves when pushed.
    GameObject* weaponObject(const std::string& name, bool player2) {
        GameObject* o = inactive(name);
        o->setLayer(player2 ? 12 : 9);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->angularDrag = 0;
        o->add<SpriteRenderer>();
        return o;
    }

    // A free projectile of the left side: a body of mass 1 without gravity or drag, carrying `arrow`
    // if asked. On the weapon layer it passes through its weapon and the other shots.
    GameObject* projectile(const std::string& name, bool withArrow = true) {
        GameObject* o = inactive(name);
        o->setLayer(9);
        auto* rb = o->add<Rigidbody2D>();
        rb->gravityScale = 0;
        rb->angularDrag = 0;
        o->add<CircleCollider2D>()->radius = 0.05f;
        if (withArrow) o->add<arrow>();
        return o;
    }
    std::vector<Handle<GameObject>> pool(const std::string& name, int n) {
        std::vector<Handle<GameObject>> out;
        for (int i = 0; i < n; ++i) out.push_back(projectile(name + " " + std::to_string(i)));
        return out;
    }
    static int activeCount(const std::vector<Handle<GameObject>>& p) {
        int n = 0;
        for (auto& h : p) n += h->activeSelf() ? 1 : 0;
        return n;
    }

    static Asset<AudioClip> clip(const std::string& name) {
        std::string error;
        nlohmann::json j = {{"layers", {{{"wave", "sine"}, {"duration", 30.0}}}}};
        Asset<AudioClip> a;
        a.ptr = synthesizeClip(j, name, name + ".json", error);
        a.name = name;
        EXPECT_TRUE(a.ptr) << error;
        return a;
    }
    // Sounds started so far (the test clips outlast any test).
    int soundsPlayed() {
        AudioDevice& d = world->service<AudioDevice>();
        int n = 0;
        for (AudioDevice::VoiceId id = 1; id < 256; ++id) n += d.isPlaying(id) ? 1 : 0;
        return n;
    }

    // Runs until the weapon may arm, with the stick free.
    template <class W>
    void warmUp(W* w) {
        while (w->timeFirsAtt <= 101) steps(1);
    }
    // Push, then lift: the power fires on the step of the lift.
    template <class Stick>
    void pushAndRelease(Stick* s, Vec2 aim) {
        push(s, aim);
        steps(2);
        lift(s);
        steps(1);
    }
};

}  // namespace rc::test
