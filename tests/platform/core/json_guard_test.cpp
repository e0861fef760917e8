/*
 * Exercises the guards around JSON input: a scan of the raw text for excessive nesting, a parser
 * that refuses such text with the position, and a shortener that makes any value fit into an error
 * message. The cases sit right at the limits, where an error of one byte or one level would show.
 */
#include "platform/core/json_guard.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

using nlohmann::json;

TEST(JsonGuard, NestingIsCountedOutsideStringsOnly) {
    // The offset is zero-based and names the first bracket beyond the limit. No value means the
    // text stays within it.
    struct Case {
        std::string text;
        std::optional<size_t> at;
    };
    // Exactly at the limit, so it must pass, and one more pair around it must not. In the brace
    // case, {"a": takes 6 bytes and already counts as one level, so the last of the kMaxJsonDepth
    // braces after it is the one too many, at 6 + kMaxJsonDepth - 1.
    const std::string deep = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    for (const Case& c : {
             Case{deep, std::nullopt},
             Case{"[" + deep + "]", kMaxJsonDepth},
             Case{"{\"a\": " + std::string(kMaxJsonDepth, '{'), 6 + kMaxJsonDepth - 1},
             Case{"\"" + std::string(1000, '[') + "\"", std::nullopt},
             Case{"[\"\\\"" + std::string(1000, '[') + "\"]", std::nullopt},
             Case{std::string(5000, ']') + "[[1]]", std::nullopt},
         }) {
        EXPECT_EQ(jsonTooDeepAt(c.text), c.at) << c.text.substr(0, 40);
    }
}

TEST(JsonGuard, DeepDocumentsAreRefusedWithTheByte) {
    const std::string text = std::string(100000, '[') + std::string(100000, ']');
    try {
        parseBoundedJson(text);
        FAIL() << "parsed";
    } catch (const json::parse_error& e) {
        // parse_error counts bytes from 1, so offset kMaxJsonDepth from the scan above appears
        // here as one more.
        EXPECT_EQ(e.byte, static_cast<size_t>(kMaxJsonDepth) + 1);
        EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
    }
    EXPECT_EQ(parseBoundedJson("[[1], {\"a\": 2}]")[1]["a"], 2);
}

TEST(JsonGuard, ExcerptsStayShortWhateverTheValue) {
    json deep = json::array();
    for (int i = 0; i < 100; ++i) deep = json::array({deep});
    json wide = json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    struct Case {
        json value;
        std::string excerpt;
    };
    // Excerpts are cut after 60 bytes. The opening quote, the escaped quote and 56 letters make
    // 59, so a two-byte é would end at 61 and is dropped. With 55 letters the first é ends at
    // exactly 60 and stays.
    for (const Case& c : {
             Case{5, "5"},
             Case{"abc", "\"abc\""},
             Case{json::parse(R"({"a": [1, 2], "b": {}})"), R"({"a": [1, 2], "b": {}})"},
             Case{deep, "[[[[…]]]]"},
             Case{wide, "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1…"},
             Case{std::string(10000, 'x'), "\"" + std::string(59, 'x') + "…"},
             // A cut through a two-byte letter drops it rather than leaving half of it; a whole one stays.
             Case{"\"" + std::string(56, 'x') + "é", "\"\\\"" + std::string(56, 'x') + "…"},
             Case{"\"" + std::string(55, 'x') + "éé", "\"\\\"" + std::string(55, 'x') + "é…"},
         }) {
        EXPECT_EQ(jsonExcerpt(c.value), c.excerpt);
    }
}

}  // namespace
}  // namespace rc
