/*
 * Writes one piece of language or region text to the label on its own object, once at start, so
 * later changes are not followed.
 */
#include "game_state/framePers.h"

#include "platform/services/platform_info.h"

namespace rc {

void framePers::start() {
    TextFps = gameObject().get<TextLabel>();
    if (!TextFps) return;
    const PlatformInfo& info = world().service<PlatformInfo>();
    switch (numAffichage) {
        case 0:
            TextFps->text = info.languageName();
            break;
        // This case prints the name of English whatever the device's language is.
        case 1:
            TextFps->text = languageName(SystemLanguage::English);
            break;
        case 2:
            TextFps->text = info.region().nativeName;
            break;
        case 3:
            TextFps->text = info.region().code3;
            break;
        case 4:
            TextFps->text = info.region().code2;
            break;
        // Any other number leaves the label's text as it was.
        default:
            break;
    }
}

}  // namespace rc
