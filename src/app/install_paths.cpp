#include "app/install_paths.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace rc {

std::string defaultContentDir() {
    // Installed: <prefix>/bin/ragclash with the content in <prefix>/share/ragclash/content, so a
    // package or a `make install PREFIX=...` tree works wherever it lands.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path installed = std::filesystem::path(base) / RC_INSTALLED_CONTENT_DIR;
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_regular_file(installed / "project.json", ec))
            return installed.lexically_normal().string();
    }
    return RC_DEFAULT_CONTENT_DIR;
}

std::string defaultPrefsPath() {
    char* base = SDL_GetPrefPath("ragclash", "ragclash");
    if (!base) return "ragclash-prefs.json";
    std::string p = std::string(base) + "prefs.json";
    SDL_free(base);
    return p;
}

}  // namespace rc
