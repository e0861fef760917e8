#include "game_state/GameManager.h"

#include <fmt/format.h>

#include "game_state/MenuButtons.h"
#include "game_state/MenuModes.h"
#include "game_state/MenuRefresh.h"
#include "game_state/SceneLookup.h"
#include "monetization/ConsentCheck.h"
#include "platform/input/input.h"
#include "platform/input/modal_scope.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/preferences.h"
#include "platform/services/platform_info.h"

namespace rc {

Handle<GameManager> GameManager::instance;

namespace {
// Players who had a good survival run before unlocks existed keep accessories 13 to 22.
constexpr int kVeteranMask = 8380417;  // bits 0 and 13..22
constexpr float kVeteranScore = 5.0f;
}  // namespace

void GameManager::awake() {
    isRate = false;
    Preferences& prefs = world().prefs();
    SkinNumber = prefs.getInt("skin", 1);
    // The first accessory is always owned; a mask without it, or negative, is no mask any unlock can
    // grow from.
    if (SkinNumber < 0 || (SkinNumber & 1) == 0) {
        world().log().warning(
            fmt::format("The stored accessory mask {} is impossible; treating it as absent", SkinNumber));
        SkinNumber = 1;
    }
    if (SkinNumber == 1) {
        ScoreSurvival = prefs.getFloat("HighScore", 0);
        if (ScoreSurvival > kVeteranScore)
            SkinNumber = kVeteranMask;  // reaches the store with the next unlock
    }
    pointScreenAtMainCamera();
    lookup::setActive(home.get(), false);
    if (!instance) {
        instance = this;
        world().keepAcrossLoads(&gameObject());
        AffichageGdp();
    } else if (instance.get() != this) {
        // The home scene was loaded again: the first record keeps the player's choices.
        duplicate_ = true;
        world().destroy(&gameObject());
    }
    isEditor = world().service<PlatformInfo>().isEditor();
}

void GameManager::pointScreenAtMainCamera() {
    Camera* cam = Camera::main(world());
    CameNewScene = cam;
    if (screen) screen->worldCamera = cam;
}

// ---------------------------------------------------------------- per frame: touches

void GameManager::update() {
    if (duplicate_ || isRate) return;
    Input& input = world().service<Input>();
    // The touch count is read again after each touch: a touch may change what is on screen.
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.getTouch(i);
        if (t.phase == TouchPhase::Began) checkTouch({t.position.x, t.position.y, 0});
    }
    // The back key (Escape, a gamepad's back button) is the home button.
    if (input.backPressed()) MenuModes::goHome(*this);
}

void GameManager::checkTouch(Vec3 pos) {
    Camera* cam = Camera::main(world());
    if (!cam) return;  // no main camera in this scene: nothing can be under the finger
    Vec3 p = cam->screenToWorldPoint(pos);
    // Under a dialog only its own buttons answer, whichever collider was enabled first.
    for (Collider2D* hit : world().service<PhysicsWorld>().overlapPointAll({p.x, p.y}))
        if (ModalScope::admits(world(), hit->gameObject())) return touched(hit->gameObject());
}

void GameManager::touched(GameObject& hit) { MenuButtons::apply(*this, hit); }

// ---------------------------------------------------------------- per physics step

void GameManager::fixedUpdate() {
    if (duplicate_ || isRate) return;
    if (ActiveAd) ActiveAd = false;
    const std::string scene = world().activeScene();  // a load requested below happens after the frame

    if (TransitionTimerHome >= 1) {
        --TransitionTimerHome;
        if (TransitionTimerHome == 1) world().loadScene(0);
    }
    if (TransitionTimerFight >= 1) {
        --TransitionTimerFight;
        if (TransitionTimerFight == 1) {
            world().loadScene(1);
            nombreParty = GaucheVictory = DroiteVictory = 0;
        }
    }
    if ((scene == "game" || scene == "duel") && !CameNewScene) pointScreenAtMainCamera();
    if (scene == "Menu") {
        pointScreenAtMainCamera();
        if (!CharCustomize) {
            ResetMenuScreen = true;
            if (world().prefs().getInt("Eu", 0) == 1 && TransitionTimerFight <= 0) ActivatePrivacyButton();
        } else if (ResetMenuScreen) {
            ResetMenuScreen = false;
            MenuModes::reopenAfterReload(*this);
            MenuRefresh::run(*this);
        }
    }
    Changeweapon = false;
}

// ---------------------------------------------------------------- sounds

void GameManager::click(float volume) {
    if (!source) {
        GameObject* cam = world().find("Main Camera");
        source = cam ? cam->get<AudioSource>() : nullptr;
    }
    if (source) source->playOneShot(clickSound, volume);
}

void GameManager::press() {
    if (!source) {
        GameObject* cam = world().find("Main Camera");
        source = cam ? cam->get<AudioSource>() : nullptr;
    }
    if (source) source->playOneShot(ButtonPress1, 0.4f);
}

void GameManager::playOnCamera(const Asset<AudioClip>& clip, float volume) {
    GameObject* cam = world().find("Main Camera");
    source = cam ? cam->get<AudioSource>() : nullptr;
    if (source) source->playOneShot(clip, volume);
}

// ---------------------------------------------------------------- accessory unlocks

void GameManager::AddSkinRandom() {
    Random& rnd = world().random();
    if (rnd.range(0, 5) != 1) return;  // one chance in five
    const int bit = 1 << rnd.range(1, 26);
    if (SkinNumber & bit) {
        world().log().info("SKIN déja possédé");
        return;
    }
    world().log().info("New SKIN");
    // Adding a bit that is not set cannot overflow.
    world().prefs().setInt("skin", SkinNumber + bit);
    SkinNumber = world().prefs().getInt("skin", 1);

    GameObject* notice = lookup::require(world(), "SkinSuccess", "AddSkinRandom");
    if (SpriteRenderer* s = lookup::spriteOf(notice)) s->setEnabled(true);
    SkinWinAffiche = notice;
    GameObject* fx = lookup::require(world(), "SoundEffect", "AddSkinRandom");
    source = fx ? fx->get<AudioSource>() : nullptr;
    if (source) source->playOneShot(successSound, 1);

    if (Survival) {
        if (notice) {
            float z = notice->transform().position().z;
            notice->transform().setLocalPosition({-150.24f, -116.44f, z});
        }
        invoke("desactivateSkin", 2);
    }
}

void GameManager::desactivateSkin() {
    if (!Survival || world().activeScene() != "duel") return;
    if (SpriteRenderer* s = lookup::spriteOf(world().find("SkinSuccess"))) s->setEnabled(false);
}

// ---------------------------------------------------------------- consent

void GameManager::AffichageGdp() { ConsentCheck::askIfNeeded(*this); }

void GameManager::ActivatePrivacyButton() { ConsentCheck::bringBackPrivacyButton(*this); }

}  // namespace rc
