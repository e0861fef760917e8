#pragma once
// Device languages and regions as the platform names them, from POSIX locale strings such as
// "de_DE.UTF-8", "pt-BR" or "zh_TW". Pure tables: no SDL, no environment.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/reflect.h"

namespace rc {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};
RC_ENUM_NAMES(SystemLanguage, "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan",
              "Chinese", "Czech", "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French",
              "German", "Greek", "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese",
              "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian",
              "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian",
              "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown")

const std::string& languageName(SystemLanguage l);

struct LocaleParts {
    std::string language;  // ISO 639, lower case: "de"
    std::string script;    // "Hant", when the locale says
    std::string region;    // ISO 3166 alpha-2, upper case: "DE"
};

// "de_DE.UTF-8@euro" -> {de, , DE}; "zh-Hant-TW" -> {zh, Hant, TW}. "C" and "POSIX" give nothing.
std::optional<LocaleParts> parseLocale(std::string_view text);

// Unlisted codes are Unknown; Chinese picks simplified or traditional by script or region.
SystemLanguage languageFromLocale(const LocaleParts& locale);

// "German", "german", "de", "Serbo-Croatian" -> the language; nullopt if not one we know.
std::optional<SystemLanguage> languageFromName(std::string_view nameOrCode);

struct RegionInfo {
    std::string code2;       // "DE"
    std::string code3;       // "DEU"
    std::string name;        // "Germany"
    std::string nativeName;  // "Deutschland"
};

// Unlisted codes keep their code as the name and have no three-letter code.
RegionInfo regionFromCode(std::string_view code2);

}  // namespace rc
