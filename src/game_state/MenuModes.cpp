/*
 * Moves the menu between the title, the customisation panels and the fight by writing flags and
 * timers on the GameManager and switching panels found by name. While either transition timer is
 * above zero, idle is false and no mode choice or fight start goes through; goHome and startFight
 * arm those timers themselves. CharCustomize records that the panels are in use: choose sets it,
 * goHome and startFight clear it, and reopenAfterReload relies on it to rebuild the screen through
 * the same openPanels that choose uses.
 */
#include "game_state/MenuModes.h"

#include <optional>

#include "game_state/GameManager.h"
#include "game_state/MenuType.h"
#include "game_state/SceneLookup.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"
#include "game_state/TransisionScene.h"
#include "game_state/skin.h"
#include "game_state/skip.h"
#include "game_state/transitionInScene.h"
#include "monetization/AdsManager.h"
#include "platform/render/text_label.h"

namespace rc {

namespace {

void showPanels(World& world, const char* name, bool shown) {
    lookup::setActiveAll<MenuType>(world, shown, name);
}

// Which customisation panels each mode opens; nullopt leaves the panel as it is.
struct PanelPlan {
    bool rightPlayer;
    std::optional<bool> rightActivation;
};

// The return after the switch covers a value outside the enum, which is treated like TwoPlayers.
PanelPlan planFor(MenuModes::Mode mode) {
    switch (mode) {
        case MenuModes::Mode::OneVsComputer:
            return {true, false};
        case MenuModes::Mode::TwoPlayers:
            return {true, std::nullopt};
        case MenuModes::Mode::Survival:
            return {false, true};
    }
    return {true, std::nullopt};
}

// The search includes hidden objects, so a closed panel is found too; null when no panel has that
// name.
GameObject* firstPanel(World& world, const char* name) {
    auto panels = lookup::objectsWith<MenuType>(world, name);
    return panels.empty() ? nullptr : panels.front();
}

void requestInterstitial() {
    if (AdsManager* ads = AdsManager::adcontrol.get()) ads->ShowInterstitialAd();
}

}  // namespace

// Names are matched whole, so showing "Player Droite" does not touch "Player Droite IMAGE", which
// is hidden separately.
void MenuModes::openPanels(World& world, Mode mode) {
    PanelPlan plan = planFor(mode);
    showPanels(world, "Player Droite", plan.rightPlayer);
    showPanels(world, "Player Gauche", true);
    showPanels(world, "Centre Go", true);
    for (const char* title : {"Titre", "Bouton Selection", "Player Droite IMAGE", "Player Gauche IMAGE"})
        showPanels(world, title, false);
    // This tests whether the plan holds a value, not whether it is true: a stored false still
    // hides the panel.
    if (plan.rightActivation) showPanels(world, "Player Droite activation", *plan.rightActivation);
}

void MenuModes::reopenAfterReload(GameManager& gm) {
    World& world = gm.world();
    GameObject* centre = firstPanel(world, "Centre Go");
    // An active centre panel means the panels are already open, so they are left alone.
    if (!gm.CharCustomize || !centre || centre->activeSelf()) return;
    // Survival is tested first because choose sets OnePlayer for it as well; the other order would
    // reopen survival as a game against the computer.
    openPanels(world, gm.Survival ? Mode::Survival : gm.OnePlayer ? Mode::OneVsComputer : Mode::TwoPlayers);
}

bool MenuModes::idle(const GameManager& gm) {
    return gm.TransitionTimerHome <= 0 && gm.TransitionTimerFight <= 0;
}

void MenuModes::choose(GameManager& gm, Mode mode) {
    if (!idle(gm)) return;
    if (mode == Mode::Survival && gm.CharCustomize) return;  // survival is chosen from the title screen only
    World& world = gm.world();
    gm.ResetMenuScreen = true;
    lookup::setActive(gm.PrivacyButton.get(), false);
    gm.press();
    lookup::setActive(gm.home.get(), true);

    switch (mode) {
        case Mode::OneVsComputer:
            gm.OnePlayer = true;
            gm.Survival = false;
            // MenuRefresh prints this text as the right player's name; level 3 gives "AI Lv3".
            gm.player2Te = "AI Lv" + std::to_string(gm.AiLevel);
            break;
        case Mode::TwoPlayers:
            gm.OnePlayer = false;
            gm.Survival = false;
            gm.player2Te = "Player 2";
            break;
        case Mode::Survival:
            gm.OnePlayer = true;
            gm.Survival = true;
            gm.HealthBar = true;
            // MenuRefresh hides both same-weapon indicators in survival, so the option must not
            // stay on unseen.
            gm.RandomSameWeapon = false;
            break;
    }
    openPanels(world, mode);

    // From here on choosing survival is refused until goHome or startFight clears the flag.
    gm.CharCustomize = true;
    lookup::setActiveAll<transitionInScene>(world, true);
}

void MenuModes::toggleSurvivalPartner(GameManager& gm) {
    gm.ResetMenuScreen = true;
    gm.player2Te = "Player 2";
    if (!idle(gm)) return;
    World& world = gm.world();
    gm.TwoPlayerSurvival = !gm.TwoPlayerSurvival;
    gm.click(0.2f);
    GameObject* right = firstPanel(world, "Player Droite");
    if (!right) return;
    if (gm.TwoPlayerSurvival) {
        lookup::setActiveAll<skip>(world, true);
        // OnePlayer is kept the opposite of TwoPlayerSurvival here, while Survival itself is not
        // touched.
        gm.OnePlayer = false;
        right->setActive(true);
    } else {
        right->setActive(false);
        gm.OnePlayer = true;
    }
}

void MenuModes::goHome(GameManager& gm) {
    // The scene is checked before the idle test, so leaving a duel asks for the ad even when a
    // transition is already pending.
    if (gm.world().activeScene() == "duel") requestInterstitial();
    if (idle(gm)) {
        // A positive timer makes idle false, so a second press during the countdown ends in the
        // log branch and does not restart it.
        gm.TransitionTimerHome = 10;
        lookup::setActive(gm.home.get(), false);
        gm.Survival = false;
        gm.CharCustomize = false;
    } else {
        gm.world().log().info("Full BUG home");
    }
    gm.TwoPlayerSurvival = false;
}

namespace {
// Every accessory preview on display must be unlocked.
bool displayedAccessoriesUnlocked(World& world) {
    // Slots with a disabled sprite are skipped, because MenuRefresh enables only the previews that
    // match the chosen number. With no slot on display the answer is true and the fight may start.
    bool unlocked = true;
    for (skin* slot : world.findAll<skin>(false)) {
        GameObject& o = slot->gameObject();
        SpriteRenderer* sprite = o.get<SpriteRenderer>();
        if (!sprite || !sprite->enabled()) continue;
        if (auto* b = o.get<SkinBleu>()) unlocked = unlocked && b->Accessible;
        if (auto* r = o.get<SkinRouge>()) unlocked = unlocked && r->Accessible;
    }
    return unlocked;
}
}  // namespace

void MenuModes::startFight(GameManager& gm) {
    World& world = gm.world();
    // The lock test comes before the idle test, so a locked accessory gives its sound and notice
    // even while a scene change is pending.
    if (!displayedAccessoriesUnlocked(world)) {
        gm.playOnCamera(gm.wrongSound, 1);
        for (GameObject* notice : lookup::objectsWith<TextLabel>(world, "Locked notice")) {
            notice->setActive(false);  // shown again from the start
            notice->setActive(true);
        }
        return;
    }
    if (!idle(gm)) return;
    gm.press();
    gm.CharCustomize = false;
    // Arming the timer makes the idle test above reject further presses, so the ad and the fade
    // are requested once per start.
    gm.TransitionTimerFight = 30;
    requestInterstitial();
    if (gm.map == 22) gm.HealthBar = true;  // that arena is always played with health bars
    // Activation runs the component's onEnable, which sets its Transition flag.
    lookup::setActiveAll<TransisionScene>(world, true);
}

}  // namespace rc
