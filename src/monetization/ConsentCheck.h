#pragma once
// The advert-personalisation question for players whose device speaks a European language: asked
// once (the "Gdp" screen) until answered; the answer is stored, and a privacy button on the title
// screen brings the question back.
#include "platform/services/locale_names.h"

namespace rc {

class GameManager;
class World;

class ConsentCheck {
  public:
    static bool isEuropean(SystemLanguage language);
    // At the live record's creation: shows the question, or lets adverts begin.
    static void askIfNeeded(GameManager& gm);
    // "AcceptGDPR" / "RefuseGDPR".
    static void answer(GameManager& gm, bool accepted);
    // "PrivacyButton": the question again.
    static void askAgain(World& world);
    // Finds and shows the privacy button of the home scene once (the record keeps it).
    static void bringBackPrivacyButton(GameManager& gm);
};

}  // namespace rc
