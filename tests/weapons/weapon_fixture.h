#pragma once
// A fighter side for weapon tests: both sticks (driven by setting their output), the computer's
// steering on "bout2", two legs and the "SoundEffect" source.
#include "combat/combat_fixture.h"
#include "fighters/Jambe.h"
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"

namespace rc::test {

class WeaponTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        gm = addGameManager();
        world->createObject("SoundEffect")->add<AudioSource>();
        // The pads and the steering stay dormant: the tests set what they would output.
        GameObject* ui = inactive("Canvas");
        left = world->createObject("Left Joystick", ui)->add<LeftJoystick>();
        right = world->createObject("Right Joystick", ui)->add<RightJoystick>();
        GameObject* legs = inactive("Legs");
        leg1 = world->createObject("Jambe", legs)->add<Jambe>();
        leg2 = world->createObject("Jambe 2", legs)->add<Jambe>();
        // The right fighter's steering object must be findable by name; its behaviour stays off.
        GameObject* bout2Object = inactive("bout2");
        bout2 = bout2Object->add<PlayerDirection>();
        bout2->PlayerOneOrTwo = true;
        bout2->setEnabled(false);
        bout2Object->setActive(true);
    }

    template <class Stick>
    static void push(Stick* s, Vec2 v) {
        s->IsTouching = true;
        s->inputVector = Vec3(v);
    }
    template <class Stick>
    static void lift(Stick* s) {
        s->IsTouching = false;
        s->inputVector = {};
    }

    // A clip long enough to still be playing when a test looks.
    static Asset<AudioClip> clip(const std::string& name) {
        std::string error;
        nlohmann::json j = {{"layers", {{{"wave", "sine"}, {"duration", 2.0}}}}};
        Asset<AudioClip> a;
        a.ptr = synthesizeClip(j, name, name + ".json", error);
        a.name = name;
        EXPECT_TRUE(a.ptr) << error;
        return a;
    }
    // Voices playing now (voice ids count up from 1 in a fresh world).
    int playingVoices() {
        AudioDevice& d = world->service<AudioDevice>();
        int n = 0;
        for (AudioDevice::VoiceId id = 1; id < 64; ++id) n += d.isPlaying(id) ? 1 : 0;
        return n;
    }

    GameManager* gm = nullptr;
    LeftJoystick* left = nullptr;
    RightJoystick* right = nullptr;
    Jambe *leg1 = nullptr, *leg2 = nullptr;
    PlayerDirection* bout2 = nullptr;
};

}  // namespace rc::test
