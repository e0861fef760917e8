/*
 * Turns a touched menu object into its action by comparing its name or tag with a table of rows.
 * GameManager::touched calls apply(), which runs the matching rows' handlers; these change the
 * choices held in the GameManager, and some also update a label or sprite at once. Most redrawing
 * is deferred: refresh() raises a flag that GameManager::fixedUpdate acts on later.
 */
#include "game_state/MenuButtons.h"

#include <string>

#include "game_state/GameManager.h"
#include "game_state/MenuModes.h"
#include "game_state/SceneLookup.h"
#include "game_state/SkinPalette.h"
#include "match/built_weapons.h"
#include "monetization/ConsentCheck.h"

namespace rc {

namespace {

// These limits are inclusive: the arena and accessory steppers accept the last value itself and
// wrap only beyond it.
constexpr int kLastWeapon = 30;
constexpr int kLastAccessory = 28;
constexpr int kLastArena = 31;
constexpr int kTopAiLevel = 9;

// In the Menu scene with CharCustomize set, the next GameManager::fixedUpdate clears this flag and
// runs the menu refresh, so several changes before that step share one redraw.
void refresh(GameManager& gm) { gm.ResetMenuScreen = true; }

// Takes the option by reference, so one handler serves whichever GameManager flag a row passes in.
void toggle(GameManager& gm, bool& option) {
    refresh(gm);
    option = !option;
    gm.click(0.2f);
}

void healthBars(GameManager& gm) {
    refresh(gm);
    if (gm.Survival) return;  // survival always has its bar
    gm.HealthBar = !gm.HealthBar;
    gm.click(0.2f);
    if (!gm.HealthBar) refresh(gm);
    // The two sprite groups get opposite states, so exactly one of on and off is requested.
    lookup::setSpritesActive(gm.world(), "Vie On", gm.HealthBar);
    lookup::setSpritesActive(gm.world(), "Vie Off", !gm.HealthBar);
}

void aiLevel(GameManager& gm) {
    refresh(gm);
    // Anything outside 1..9 (an editor value) comes back to 1 instead of climbing for ever.
    gm.AiLevel = gm.AiLevel >= kTopAiLevel || gm.AiLevel < 1 ? 1 : gm.AiLevel + 1;
    gm.playOnCamera(gm.clickSound, 1);
    // Stored in the GameManager as well as written to the label; level 3 steps to 4 and gives "AI
    // Lv4".
    gm.player2Te = "AI Lv" + std::to_string(gm.AiLevel);
    if (TextLabel* l = lookup::labelOf(lookup::require(gm.world(), "Text Player2", "AiLevel")))
        l->text = gm.player2Te;
}

void arena(GameManager& gm, int step) {
    if (gm.Survival) return;  // survival has one arena
    refresh(gm);
    gm.map += step;
    gm.click(0.2f);
    // Wrapping follows the step, so 31 + 1 becomes 32 and then 0, while 0 - 1 becomes -1 and then
    // 31.
    if (gm.map > kLastArena) gm.map = 0;
    if (gm.map < 0) gm.map = kLastArena;
}

void accessory(GameManager& gm, int& index, int step) {
    refresh(gm);
    gm.click(0.2f);
    // Here the bound is tested before stepping: 28 goes forward to 0, and 0 goes back to 28.
    if (step > 0)
        index = index < kLastAccessory ? index + 1 : 0;
    else
        index = index > 0 ? index - 1 : kLastAccessory;
}

void weapon(GameManager& gm, bool right, int step, float volume) {
    refresh(gm);
    TextLabel* caption = (right ? gm.WeaponRedText : gm.WeaponBlueText).get();
    if (caption) caption->color = Color::clear();  // invisible until the refresh writes the new name
    gm.click(volume);
    if (caption) caption->fontSize = 29;
    // GameManager::fixedUpdate clears this at its end, after any refresh has run, so the refresh
    // can still see that the weapon changed.
    gm.Changeweapon = true;
    // A reference, so the assignment below lands in the chosen side's field.
    int& index = right ? gm.weaponR : gm.weaponB;
    index = weapon_index::nextChoice(index, step, kLastWeapon);
}

void bodyColour(GameManager& gm, bool right, int step) {
    int& index = right ? gm.player2Skin : gm.player1Skin;
    index = step > 0 ? SkinPalette::next(index) : SkinPalette::previous(index);
    Color& colour = right ? gm.skinColor2 : gm.skinColor;
    // The colour is looked up again from the new index, which keeps the stored pair in step; the
    // preview sprite is then painted at once instead of waiting for the refresh.
    colour = SkinPalette::of(index);
    if (SpriteRenderer* s = lookup::spriteOf((right ? gm.Skin2 : gm.Skin1).get())) s->color = colour;
    if (index == 0) gm.world().log().info("WHITE");
}

void sound(GameManager& gm) {
    gm.world().log().info(" hit");
    // Any volume other than the maximum counts as muted, so a value in between goes to full on the
    // next touch, not to 0.
    if (gm.Volume == gm.VolumeMax) {
        lookup::setActive(gm.SoundStop.get(), true);
        gm.Volume = 0;
        gm.world().log().info("Son = 0");
    } else {
        lookup::setActive(gm.SoundStop.get(), false);
        gm.Volume = gm.VolumeMax;
    }
}

void reloadKeepingCustomisation(GameManager& gm) {
    // GameManager::fixedUpdate counts this down and loads scene 0 on reaching 1, which is 39
    // physics steps from 40. The GameManager outlives the load, so CharCustomize is still set
    // afterwards and steers the Menu scene to the reopening branch instead of the title one.
    gm.TransitionTimerHome = 40;
    gm.CharCustomize = true;
}

enum class By { Name, Tag };

// The action is a plain function pointer, so a lambda in the table cannot capture; whatever it
// needs must be reached through the GameManager.
struct Row {
    By by;
    const char* text;
    void (*action)(GameManager&);
};

// In this order, each row tested on its own: a later row is tried even when an earlier one matched.
const Row kRows[] = {
    {By::Name, "Coeur1", healthBars},
    {By::Name, "Coeur2", healthBars},
    {By::Name, "AiLevel", aiLevel},
    {By::Name, "AcceptGDPR", [](GameManager& gm) { ConsentCheck::answer(gm, true); }},
    {By::Name, "RefuseGDPR", [](GameManager& gm) { ConsentCheck::answer(gm, false); }},
    {By::Name, "PrivacyButton", [](GameManager& gm) { ConsentCheck::askAgain(gm.world()); }},
    {By::Name, "Outline Bleu", [](GameManager& gm) { toggle(gm, gm.Outline1); }},
    {By::Name, "Outline Rouge", [](GameManager& gm) { toggle(gm, gm.Outline2); }},
    {By::Name, "randomSame Button", [](GameManager& gm) { toggle(gm, gm.RandomSameWeapon); }},
    {By::Name, "Left Handed Option", [](GameManager& gm) { toggle(gm, gm.LeftUser); }},
    {By::Name, "map+", [](GameManager& gm) { arena(gm, +1); }},
    {By::Name, "map-", [](GameManager& gm) { arena(gm, -1); }},
    {By::Name, "accessB+", [](GameManager& gm) { accessory(gm, gm.AccesorieB, +1); }},
    {By::Name, "accessB-", [](GameManager& gm) { accessory(gm, gm.AccesorieB, -1); }},
    {By::Name, "accessR+", [](GameManager& gm) { accessory(gm, gm.AccesorieR, +1); }},
    {By::Name, "accessR-", [](GameManager& gm) { accessory(gm, gm.AccesorieR, -1); }},
    {By::Name, "AddPlayer", MenuModes::toggleSurvivalPartner},
    {By::Name, "Fight", [](GameManager& gm) { MenuModes::choose(gm, MenuModes::Mode::Survival); }},
    {By::Name, "WeaponBlue-", [](GameManager& gm) { weapon(gm, false, -1, 0.4f); }},
    {By::Name, "WeaponBlue+", [](GameManager& gm) { weapon(gm, false, +1, 0.2f); }},
    {By::Name, "WeaponRed-", [](GameManager& gm) { weapon(gm, true, -1, 0.2f); }},
    {By::Name, "WeaponRed+", [](GameManager& gm) { weapon(gm, true, +1, 0.4f); }},
    {By::Tag, "home", MenuModes::goHome},
    {By::Tag, "son", sound},
    {By::Tag, "Player1", [](GameManager& gm) { MenuModes::choose(gm, MenuModes::Mode::OneVsComputer); }},
    {By::Tag, "Player2", [](GameManager& gm) { MenuModes::choose(gm, MenuModes::Mode::TwoPlayers); }},
    {By::Name, "Go", MenuModes::startFight},
    {By::Name, "Weaponize", reloadKeepingCustomisation},
    {By::Name, "skinB+",
     [](GameManager& gm) {
         gm.click(0.2f);
         refresh(gm);
         gm.world().log().info("skin bleu");
         bodyColour(gm, false, +1);
     }},
    {By::Name, "skinB-",
     [](GameManager& gm) {
         refresh(gm);
         gm.click(0.2f);
         gm.world().log().info("skin bleu");
         bodyColour(gm, false, -1);
     }},
    {By::Name, "skinY+",
     [](GameManager& gm) {
         refresh(gm);
         gm.click(0.2f);
         // True selects the second player's fields: player2Skin, skinColor2 and Skin2.
         bodyColour(gm, true, +1);
     }},
    {By::Name, "skinY-",
     [](GameManager& gm) {
         refresh(gm);
         gm.click(0.2f);
         bodyColour(gm, true, -1);
     }},
};

}  // namespace

// An object named "Go" and tagged "home" would run both actions, home first, because that row
// comes earlier. An object matching no row does nothing.
void MenuButtons::apply(GameManager& gm, GameObject& hit) {
    // Copies: a row may rename or hide things, the later rows still test what was touched.
    const std::string name = hit.name, tag = hit.tag;
    // The selected side is a std::string, so == compares characters, not pointers; the match is
    // exact and case-sensitive.
    for (const Row& row : kRows)
        if ((row.by == By::Name ? name : tag) == row.text) row.action(gm);
}

}  // namespace rc
