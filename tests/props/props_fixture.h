#pragma once
// Small arena worlds for the props: static and moving bodies, fighter parts that touch them, and the
// shared sound source with a clip long enough to still be playing when a test looks.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_fixture.h"

namespace rc::test {

class PropsTest : public GameWorldTest {
  protected:
    // A new empty world, for each row of a table of cases.
    void fresh() {
        sound_ = nullptr;
        world = std::make_unique<World>(7);
        world->log().setEcho(false);
    }

    // A static box at `at`, or a body of the given type.
    GameObject* solid(const std::string& name, Vec2 at, Vec2 size, int layer = 10,
                      const std::string& tag = "sol", std::optional<RigidbodyType2D> body = {}) {
        GameObject* o = world->createObject(name);
        o->setLayer(layer);
        o->tag = tag;
        o->transform().setPosition(Vec3(at));
        if (body) o->add<Rigidbody2D>()->bodyType = *body;
        o->add<BoxCollider2D>()->size = size;
        return o;
    }

    // Something that touches a prop: a fighter part on a body layer, a weapon, the floor.
    GameObject* toucher(const std::string& name, int layer, const std::string& tag = "Untagged") {
        GameObject* o = world->createObject(name);
        o->setLayer(layer);
        o->tag = tag;
        return o;
    }

    using GameWorldTest::contact;
    // A report touching at the other object's own position.
    static Collision2D contact(GameObject& other) {
        return contact(other, {other.transform().position().xy()});
    }

    AudioSource* soundEffect() {
        if (!sound_) sound_ = world->createObject("SoundEffect")->add<AudioSource>();
        return sound_;
    }
    static Asset<AudioClip> clip(const std::string& name) {
        std::string error;
        nlohmann::json j = {{"layers", {{{"wave", "sine"}, {"duration", 2.0}}}}};
        Asset<AudioClip> a;
        a.ptr = synthesizeClip(j, name, name + ".json", error);
        a.name = name;
        EXPECT_TRUE(a.ptr) << error;
        return a;
    }
    // Gains of the voices playing now, oldest first (voice ids count up from 1 in a fresh world).
    std::vector<float> playingGains() {
        std::vector<float> out;
        AudioDevice& d = world->service<AudioDevice>();
        for (AudioDevice::VoiceId id = 1; id < 64; ++id)
            if (d.isPlaying(id)) out.push_back(d.gain(id));
        return out;
    }

    Color colorOf(GameObject* o) { return o->get<SpriteRenderer>()->color; }
    std::vector<std::string> warnings() {
        std::vector<std::string> out;
        for (auto& l : world->log().take())
            if (l.level == LogLevel::Warning) out.push_back(l.text);
        return out;
    }

  private:
    AudioSource* sound_ = nullptr;
};

}  // namespace rc::test
