/*
 * Works out the device language and region and handles links for the game. The constructor runs
 * detect() on the real environment with SDL as fallback, detectLocale() repeats it on the given
 * variables alone, and overrideLanguage() fixes the language against later detection. openLink()
 * checks and records a link, and passes it to the desktop only when the process-wide switch is on.
 */
#include "platform/services/platform_info.h"

#include <SDL.h>
#include <cstdlib>
#include <sstream>

namespace rc {

namespace {
bool gSystemLinks = false;

// LANGUAGE is a colon list; the first entry wins, as in gettext.
std::vector<LocaleParts> localesFrom(const PlatformInfo::EnvFn& env) {
    // Entries of all four variables are kept in priority order, because detect() may need a later
    // one for the region.
    std::vector<LocaleParts> out;
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = env(var);
        if (!v || !*v) continue;
        std::istringstream list(v);
        std::string item;
        while (std::getline(list, item, ':'))
            if (auto p = parseLocale(item)) out.push_back(*p);
    }
    return out;
}

// Other platforms' preferred languages, when no POSIX variable says anything.
std::vector<LocaleParts> sdlLocales() {
    // SDL ends the list with an entry whose language is null and returns one allocation, so a
    // single free is enough; a null list skips the loop.
    std::vector<LocaleParts> out;
    SDL_Locale* list = SDL_GetPreferredLocales();
    for (SDL_Locale* l = list; l && l->language; ++l)
        if (auto p =
                parseLocale(std::string(l->language) + (l->country ? std::string("_") + l->country : "")))
            out.push_back(*p);
    SDL_free(list);
    return out;
}
}  // namespace

void PlatformInfo::enableSystemLinks(bool on) { gSystemLinks = on; }

PlatformInfo::PlatformInfo(World& world) : world_(world) {
    detect([](const char* name) { return std::getenv(name); }, true);
}

void PlatformInfo::detectLocale(const EnvFn& env) { detect(env, false); }

void PlatformInfo::detect(const EnvFn& env, bool askSdl) {
    auto locales = localesFrom(env);
    if (locales.empty() && askSdl) locales = sdlLocales();
    if (!overridden_)
        language_ = locales.empty() ? SystemLanguage::English : languageFromLocale(locales.front());
    // The region comes from the first entry that has one, which need not be the entry that gave
    // the language: LANGUAGE=de with LANG=en_GB.UTF-8 gives German and GB.
    std::string region = "US";  // the C locale's conventions
    for (auto& l : locales)
        if (!l.region.empty()) {
            region = l.region;
            break;
        }
    region_ = regionFromCode(region);
}

bool PlatformInfo::overrideLanguage(std::string_view nameOrCode) {
    auto l = languageFromName(nameOrCode);
    if (!l) return false;
    language_ = *l;
    overridden_ = true;
    return true;
}

bool PlatformInfo::openLink(const std::string& url) {
    size_t colon = url.find(':');
    if (url.empty() || colon == 0 || colon == std::string::npos) {
        world_.log().warning("Open link: '" + url + "' is not a link");
        return false;
    }
    // Recorded before the desktop is asked, so a link it refuses still appears in openedLinks().
    lastLink_ = url;
    links_.push_back(url);
    world_.log().info("Open link: " + url);
    if (!gSystemLinks) return true;
    // Success only means a handler was started; a missing handler is not reported.
    if (SDL_OpenURL(url.c_str()) != 0) {
        world_.log().warning("Open link " + url + " failed: " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace rc
