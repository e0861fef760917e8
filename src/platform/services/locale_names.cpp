/*
 * Turns locale strings, language names and region codes into the platform's language enum and
 * region records. parseLocale() splits and normalises the text, languageFromLocale() looks its
 * language up in a constant table, and languageFromName() tries the enum's names first and then
 * falls back to those two. regionFromCode() works separately on its own table. The comparisons
 * rely on the letter case that parsing sets: lower for languages, upper for regions, capitalised
 * for scripts.
 */
#include "platform/services/locale_names.h"

#include <algorithm>
#include <cctype>

namespace rc {

namespace {

using L = SystemLanguage;

// One language may have several rows, as he and iw both give Hebrew; the lookup takes the first
// row whose code matches, so a second row for the same code would have no effect.
struct LanguageCode {
    const char* code;
    SystemLanguage language;
};

// ISO 639-1 codes, plus the old codes some systems still report (iw, in) and the Norwegian variants.
constexpr LanguageCode kLanguages[] = {
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"zh", L::Chinese},       {"cs", L::Czech},
    {"da", L::Danish},        {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},
    {"fo", L::Faroese},       {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},
    {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},        {"hu", L::Hungarian},
    {"is", L::Icelandic},     {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},
    {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},
    {"no", L::Norwegian},     {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"pl", L::Polish},
    {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},       {"sr", L::SerboCroatian},
    {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sh", L::SerboCroatian}, {"sk", L::Slovak},
    {"sl", L::Slovenian},     {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},
    {"tr", L::Turkish},       {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
};

struct Region {
    const char* code2;
    const char* code3;
    const char* name;
    const char* nativeName;
};

// Codes must be upper case here, because regionFromCode() upper-cases its argument and then
// compares exactly. The order of rows does not matter, since the search is linear.
constexpr Region kRegions[] = {
    {"AR", "ARG", "Argentina", "Argentina"},
    {"AT", "AUT", "Austria", "Österreich"},
    {"AU", "AUS", "Australia", "Australia"},
    {"BA", "BIH", "Bosnia and Herzegovina", "Bosna i Hercegovina"},
    {"BE", "BEL", "Belgium", "België"},
    {"BG", "BGR", "Bulgaria", "България"},
    {"BR", "BRA", "Brazil", "Brasil"},
    {"BY", "BLR", "Belarus", "Беларусь"},
    {"CA", "CAN", "Canada", "Canada"},
    {"CH", "CHE", "Switzerland", "Schweiz"},
    {"CL", "CHL", "Chile", "Chile"},
    {"CN", "CHN", "China", "中国"},
    {"CO", "COL", "Colombia", "Colombia"},
    {"CY", "CYP", "Cyprus", "Κύπρος"},
    {"CZ", "CZE", "Czechia", "Česko"},
    {"DE", "DEU", "Germany", "Deutschland"},
    {"DK", "DNK", "Denmark", "Danmark"},
    {"DZ", "DZA", "Algeria", "الجزائر"},
    {"EE", "EST", "Estonia", "Eesti"},
    {"EG", "EGY", "Egypt", "مصر"},
    {"ES", "ESP", "Spain", "España"},
    {"FI", "FIN", "Finland", "Suomi"},
    {"FO", "FRO", "Faroe Islands", "Føroyar"},
    {"FR", "FRA", "France", "France"},
    {"GB", "GBR", "United Kingdom", "United Kingdom"},
    {"GR", "GRC", "Greece", "Ελλάδα"},
    {"HK", "HKG", "Hong Kong", "香港"},
    {"HR", "HRV", "Croatia", "Hrvatska"},
    {"HU", "HUN", "Hungary", "Magyarország"},
    {"ID", "IDN", "Indonesia", "Indonesia"},
    {"IE", "IRL", "Ireland", "Ireland"},
    {"IL", "ISR", "Israel", "ישראל"},
    {"IN", "IND", "India", "India"},
    {"IS", "ISL", "Iceland", "Ísland"},
    {"IT", "ITA", "Italy", "Italia"},
    {"JP", "JPN", "Japan", "日本"},
    {"KR", "KOR", "South Korea", "대한민국"},
    {"LT", "LTU", "Lithuania", "Lietuva"},
    {"LU", "LUX", "Luxembourg", "Luxembourg"},
    {"LV", "LVA", "Latvia", "Latvija"},
    {"MA", "MAR", "Morocco", "المغرب"},
    {"MO", "MAC", "Macao", "澳門"},
    {"MT", "MLT", "Malta", "Malta"},
    {"MX", "MEX", "Mexico", "México"},
    {"MY", "MYS", "Malaysia", "Malaysia"},
    {"NL", "NLD", "Netherlands", "Nederland"},
    {"NO", "NOR", "Norway", "Norge"},
    {"NZ", "NZL", "New Zealand", "New Zealand"},
    {"PE", "PER", "Peru", "Perú"},
    {"PH", "PHL", "Philippines", "Philippines"},
    {"PL", "POL", "Poland", "Polska"},
    {"PT", "PRT", "Portugal", "Portugal"},
    {"RO", "ROU", "Romania", "România"},
    {"RS", "SRB", "Serbia", "Србија"},
    {"RU", "RUS", "Russia", "Россия"},
    {"SA", "SAU", "Saudi Arabia", "المملكة العربية السعودية"},
    {"SE", "SWE", "Sweden", "Sverige"},
    {"SG", "SGP", "Singapore", "Singapore"},
    {"SI", "SVN", "Slovenia", "Slovenija"},
    {"SK", "SVK", "Slovakia", "Slovensko"},
    {"TH", "THA", "Thailand", "ประเทศไทย"},
    {"TN", "TUN", "Tunisia", "تونس"},
    {"TR", "TUR", "Türkiye", "Türkiye"},
    {"TW", "TWN", "Taiwan", "台灣"},
    {"UA", "UKR", "Ukraine", "Україна"},
    {"US", "USA", "United States", "United States"},
    {"VN", "VNM", "Vietnam", "Việt Nam"},
    {"ZA", "ZAF", "South Africa", "South Africa"},
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes outside ASCII have where char is signed.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// An empty piece counts as not alphabetic, so parseLocale() skips the gap between doubled
// separators, as in "de__DE".
bool alpha(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

}  // namespace

// The index is the enum value, so the names in RC_ENUM_NAMES must keep the order of the
// enumerators. A value out of range gives the last name, Unknown.
const std::string& languageName(SystemLanguage l) {
    const auto& names = rcEnumNames(static_cast<const SystemLanguage*>(nullptr));
    size_t i = static_cast<size_t>(l);
    return i < names.size() ? names[i] : names.back();
}

// Cuts the text at _ or - and sorts the alphabetic pieces by position and length: first the
// language, then four letters as script and two as region. For zh-Hant-TW the pieces zh, Hant and
// TW fill all three fields. A later piece of another length, such as valencia in ca-ES-valencia,
// is ignored.
std::optional<LocaleParts> parseLocale(std::string_view text) {
    // Drop the encoding and modifier: "de_DE.UTF-8@euro".
    text = text.substr(0, std::min(text.find('.'), text.find('@')));
    if (text.empty() || text == "C" || text == "POSIX") return std::nullopt;
    LocaleParts p;
    size_t part = 0;
    while (!text.empty()) {
        size_t cut = text.find_first_of("_-");
        std::string_view piece = text.substr(0, cut);
        // The rest is taken before the piece is examined, so the continue below still moves
        // forward and the loop ends.
        text = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
        if (!alpha(piece)) continue;  // "es-419" and the like: no usable region
        // Only alphabetic pieces are counted, and the first must have two or three letters, so a
        // word such as German is rejected here instead of being taken for a code.
        if (part++ == 0) {
            if (piece.size() < 2 || piece.size() > 3) return std::nullopt;
            p.language = lower(piece);
        } else if (piece.size() == 4) {
            // Both hant and HANT become Hant, the form languageFromLocale() compares with.
            p.script = lower(piece);
            p.script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p.script[0])));
        } else if (piece.size() == 2 && p.region.empty()) {
            p.region = lower(piece);
            for (char& c : p.region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (p.language.empty()) return std::nullopt;
    return p;
}

// For Chinese the script decides before the region, so zh-Hans-TW is simplified although TW alone
// would mean traditional. With neither a known script nor a known region the plain Chinese value
// is returned.
SystemLanguage languageFromLocale(const LocaleParts& locale) {
    for (auto& entry : kLanguages) {
        if (locale.language != entry.code) continue;
        if (entry.language != L::Chinese) return entry.language;
        if (locale.script == "Hant") return L::ChineseTraditional;
        if (locale.script == "Hans") return L::ChineseSimplified;
        if (locale.region == "TW" || locale.region == "HK" || locale.region == "MO")
            return L::ChineseTraditional;
        if (locale.region == "CN" || locale.region == "SG") return L::ChineseSimplified;
        return L::Chinese;
    }
    return L::Unknown;
}

// Names are compared without case, hyphens or spaces, so Serbo-Croatian becomes serbocroatian and
// matches SerboCroatian.
std::optional<SystemLanguage> languageFromName(std::string_view nameOrCode) {
    std::string want = lower(nameOrCode);
    std::erase(want, '-');
    std::erase(want, ' ');
    const auto& names = rcEnumNames(static_cast<const SystemLanguage*>(nullptr));
    for (size_t i = 0; i < names.size(); ++i)
        if (lower(names[i]) == want) return static_cast<SystemLanguage>(i);
    // Parsing uses the original text because the stripped form has lost its separators: pt-BR
    // would be ptbr, which is too long for a language code.
    if (auto parts = parseLocale(nameOrCode)) {
        SystemLanguage l = languageFromLocale(*parts);
        if (l != L::Unknown) return l;
    }
    return std::nullopt;
}

// The argument may be in either case: de becomes DE and finds Germany.
RegionInfo regionFromCode(std::string_view code2) {
    std::string up(code2);
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (auto& r : kRegions)
        if (up == r.code2) return {r.code2, r.code3, r.name, r.nativeName};
    return {up, "", up, up};
}

}  // namespace rc
