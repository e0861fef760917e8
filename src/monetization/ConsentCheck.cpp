/*
 * Decides whether adverts may begin at once or wait for an answer on the consent card. Two stored
 * numbers carry the state between runs: "Eu" says the question was answered and "PersoAd" holds
 * the answer. askIfNeeded either shows the card or sets ActiveAd; in the first case answer sets it
 * later.
 */
#include "monetization/ConsentCheck.h"

#include <algorithm>

#include "game_state/GameManager.h"
#include "game_state/SceneLookup.h"
#include "monetization/consent_texts.h"
#include "platform/prefs/preferences.h"
#include "platform/services/platform_info.h"

namespace rc {

namespace {
constexpr SystemLanguage kEuropean[] = {
    SystemLanguage::French,     SystemLanguage::Italian,   SystemLanguage::Greek,
    SystemLanguage::Dutch,      SystemLanguage::Danish,    SystemLanguage::Finnish,
    SystemLanguage::Bulgarian,  SystemLanguage::Catalan,   SystemLanguage::Estonian,
    SystemLanguage::German,     SystemLanguage::Hungarian, SystemLanguage::Latvian,
    SystemLanguage::Lithuanian, SystemLanguage::Polish,    SystemLanguage::Portuguese,
    SystemLanguage::Romanian,   SystemLanguage::Slovak,    SystemLanguage::Slovenian,
    SystemLanguage::Spanish,    SystemLanguage::Swedish,   SystemLanguage::SerboCroatian,
    SystemLanguage::Czech,
};
}  // namespace

bool ConsentCheck::isEuropean(SystemLanguage language) {
    return std::find(std::begin(kEuropean), std::end(kEuropean), language) != std::end(kEuropean);
}

void ConsentCheck::askIfNeeded(GameManager& gm) {
    World& world = gm.world();
    // Only sets the flag, so a record already marked European stays so whatever the language is
    // now.
    if (isEuropean(world.service<PlatformInfo>().language())) gm.IsEuropean = true;
    if (gm.IsEuropean && world.prefs().getInt("Eu", 0) == 0) {
        applyConsentTexts(world, world.service<PlatformInfo>().language());
        lookup::setSpritesActive(world, "Gdp", true);
    } else
        gm.ActiveAd = true;
}

void ConsentCheck::answer(GameManager& gm, bool accepted) {
    World& world = gm.world();
    world.prefs().setInt("PersoAd", accepted ? 1 : 0);
    lookup::setActive(world.find("Gdp"), false);
    // Both answers let adverts begin; a refusal differs only in the 0 stored under "PersoAd".
    gm.ActiveAd = true;
    world.prefs().setInt("Eu", 1);
}

void ConsentCheck::askAgain(World& world) {
    world.log().info("Privacy Police");
    applyConsentTexts(world, world.service<PlatformInfo>().language());
    // "Eu" and "PersoAd" are left as they are, so the earlier answer stands until a new one is
    // given.
    lookup::setSpritesActive(world, "Gdp", true);
}

void ConsentCheck::bringBackPrivacyButton(GameManager& gm) {
    if (gm.PrivacyButton) return;
    for (GameObject* o : lookup::objectsWith<SpriteRenderer>(gm.world(), "PrivacyButton")) {
        gm.PrivacyButton = o;
        o->setActive(true);
    }
}

}  // namespace rc
