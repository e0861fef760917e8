#pragma once
// What a preferences file holds, and its text in both directions.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rc {

struct PrefsDocument {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::vector<std::pair<std::string, std::string>> others;  // top-level keys of later versions, as JSON

    // The file's text, in time linear in the number of entries.
    std::string encode() const;
};

// Reads `text` into `doc`, leaving out the entries that cannot be read and describing each in
// `dropped`. Returns what makes the whole file unusable, empty if it could be read.
std::string decodePrefs(const std::string& text, PrefsDocument& doc, std::vector<std::string>& dropped);

}  // namespace rc
