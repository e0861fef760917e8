#pragma once
// What the game asks of the device: its language and region, the application id, opening links.
// The language comes from the locale variables (SDL's own lookup reads only LANG and LANGUAGE, so
// we read them ourselves, in POSIX order) and can be overridden from the command line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"
#include "platform/services/locale_names.h"

namespace rc {

class PlatformInfo : public Service {
  public:
    // Reads a variable of the environment; null when unset.
    using EnvFn = std::function<const char*(const char*)>;

    explicit PlatformInfo(World& world);

    // Window build: links go to the desktop. Off (the default), links are only logged and recorded.
    static void enableSystemLinks(bool on);

    SystemLanguage language() const { return language_; }
    const std::string& languageName() const { return rc::languageName(language_); }
    // --lang NAME: a name ("German"), or an ISO code ("de"). False, and nothing changes, if unknown.
    bool overrideLanguage(std::string_view nameOrCode);

    const RegionInfo& region() const { return region_; }

    const std::string& applicationId() const { return world_.project().applicationId; }
    bool isEditor() const { return false; }

    // False for an empty or scheme-less link, or when the desktop refused it (logged as a warning).
    bool openLink(const std::string& url);
    const std::string& lastOpenedLink() const { return lastLink_; }
    const std::vector<std::string>& openedLinks() const { return links_; }

    // Re-reads language and region from these variables (the constructor uses the real environment).
    void detectLocale(const EnvFn& env);

  private:
    void detect(const EnvFn& env, bool askSdl);

    World& world_;
    SystemLanguage language_ = SystemLanguage::English;
    bool overridden_ = false;
    RegionInfo region_;
    std::string lastLink_;
    std::vector<std::string> links_;
};

}  // namespace rc
