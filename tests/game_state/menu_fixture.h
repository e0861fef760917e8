#pragma once
// Small menu worlds built in code: the record with editor values, the camera with its menu sound
// source, sprite objects named as the menu names them, and the sounds they play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_state/GameManager.h"
#include "monetization/AdsManager.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/content.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_fixture.h"

namespace rc::test {

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Scenes "Menu" and "duel" from tests/game_state/content, for the tests that change scenes.
    void useMenuContent();

    GameObject* make(const std::string& name, GameObject* parent = nullptr, bool active = true);
    GameObject* sprite(const std::string& name, GameObject* parent = nullptr, bool active = true);
    // "Main Camera", with the audio source the menu plays its sounds on.
    GameObject* camera();
    // The record on "GameManager"; `edit` sets editor values before its creation step runs.
    GameManager& record(const std::function<void(GameManager&)>& edit = {});

    void steps(int n);
    std::vector<std::string> logTexts();  // written since the last call
    bool logged(const std::string& text);

    // A one-second test tone, so a sound played is still playing when the test looks.
    static Asset<AudioClip> tone(const std::string& name);
    // The level of the latest sound started since the last call (0 when none).
    float lastSoundGain();
    int soundsStarted();

    std::unique_ptr<Content> content;
    std::unique_ptr<World> world;
    AudioDevice::VoiceId seenVoices_ = 0;
};

inline void MenuTest::SetUp() {
    registerGameClassesOnce();
    GameManager::instance = nullptr;
    AdsManager::adcontrol = nullptr;
    seenVoices_ = 0;
    world = std::make_unique<World>(7);
    world->log().setEcho(false);
}

inline void MenuTest::TearDown() {
    world.reset();
    GameManager::instance = nullptr;
    AdsManager::adcontrol = nullptr;
}

inline void MenuTest::useMenuContent() {
    content = std::make_unique<Content>(sourcePath("tests/game_state/content"));
    Project p;
    auto err = content->loadProject(p);
    ASSERT_FALSE(err) << err->text();
    world->setProject(p);
    world->setContent(content.get());
}

inline GameObject* MenuTest::make(const std::string& name, GameObject* parent, bool active) {
    GameObject* o = world->createObject(name, parent);
    o->setActive(active);
    return o;
}

inline GameObject* MenuTest::sprite(const std::string& name, GameObject* parent, bool active) {
    GameObject* o = make(name, parent, active);
    o->add<SpriteRenderer>();
    return o;
}

inline GameObject* MenuTest::camera() {
    if (GameObject* c = world->find("Main Camera")) return c;
    GameObject* c = make("Main Camera");
    c->add<Camera>();
    c->add<AudioSource>()->playOnAwake = false;
    return c;
}

inline GameManager& MenuTest::record(const std::function<void(GameManager&)>& edit) {
    world->beginBuild();
    GameObject* o = world->createObject("GameManager");
    auto* gm = o->add<GameManager>();
    gm->clickSound = tone("click");
    gm->ButtonPress1 = tone("press");
    gm->wrongSound = tone("wrong");
    gm->successSound = tone("success");
    if (edit) edit(*gm);
    world->endBuild();
    world->wake(*o);
    return *gm;
}

inline void MenuTest::steps(int n) {
    for (int i = 0; i < n; ++i) world->frame(world->time().fixedDeltaTime);
}

inline std::vector<std::string> MenuTest::logTexts() {
    std::vector<std::string> out;
    for (auto& l : world->log().take()) out.push_back(l.text);
    return out;
}

inline bool MenuTest::logged(const std::string& text) {
    for (auto& t : logTexts())
        if (t == text) return true;
    return false;
}

inline Asset<AudioClip> MenuTest::tone(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(AudioClip::kSampleRate, 1000);
    return {clip, name};
}

inline float MenuTest::lastSoundGain() {
    AudioDevice& d = world->service<AudioDevice>();
    float gain = 0;
    while (d.isPlaying(seenVoices_ + 1)) gain = d.gain(++seenVoices_);
    return gain;
}

inline int MenuTest::soundsStarted() {
    AudioDevice& d = world->service<AudioDevice>();
    int n = 0;
    while (d.isPlaying(seenVoices_ + 1)) {
        ++seenVoices_;
        ++n;
    }
    return n;
}

}  // namespace rc::test
