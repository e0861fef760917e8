#pragma once
// A fighter side for weapon tests: both sticks (driven by setting their output), the computer's
// steering on "bout2", two legs and the "SoundEffect" source.
#include "combat/combat_fixture.h"
#include "fighters/Jambe.h"
#include "fighters/LeftJoystick.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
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

    GameManager* gm = nullptr;
    LeftJoystick* left = nullptr;
    RightJoystick* right = nullptr;
    Jambe *leg1 = nullptr, *leg2 = nullptr;
    PlayerDirection* bout2 = nullptr;
};

}  // namespace rc::test
