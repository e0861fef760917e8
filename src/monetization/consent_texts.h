#pragma once
// The consent card's words in each language that is asked, and putting them on the card.
#include <string>

#include "platform/services/locale_names.h"

namespace rc {

class World;

struct ConsentTexts {
    std::string title, body, refuse, accept;
};

// The card in `language`; English for a language that is never asked.
const ConsentTexts& consentTexts(SystemLanguage language);
// Writes them on the scene's "Gdp" card, each label made smaller where its longest line would not fit.
void applyConsentTexts(World& world, SystemLanguage language);

}  // namespace rc
