// The driver's JSON: reading a step's text argument and writing the text of its output lines.

#include "tools/tamrix-drive/json_text.h"

#include <gtest/gtest.h>

namespace tamrix::drive {
namespace {

struct ParseCase {
  const char* name;
  std::string_view literal;
  std::optional<std::string> text;  // nothing: the literal is refused
};

class ParseJsonStringTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseJsonStringTest, ReadsExactlyOneLiteral) {
  EXPECT_EQ(ParseJsonString(GetParam().literal), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Literals, ParseJsonStringTest,
    testing::Values(ParseCase{"Empty", R"("")", ""}, ParseCase{"Ascii", R"("2")", "2"},
                    ParseCase{"Blanks", R"(" 1 E 3 ")", " 1 E 3 "},
                    ParseCase{"RawUtf8", "\"－４\"", "－４"},
                    ParseCase{"SimpleEscapes", R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
                    ParseCase{"UnicodeEscape", R"("\uff12\u0032")", "２2"},
                    ParseCase{"UpperHex", R"("\uFF0D")", "－"},
                    ParseCase{"SurrogatePair", R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
                    ParseCase{"NoQuotes", "2", std::nullopt},
                    ParseCase{"Unterminated", R"("2)", std::nullopt},
                    ParseCase{"QuoteOnly", R"(")", std::nullopt},
                    ParseCase{"TextAfter", R"("2" x)", std::nullopt},
                    ParseCase{"BlankAfter", R"("2" )", std::nullopt},
                    ParseCase{"BlankBefore", R"( "2")", std::nullopt},
                    ParseCase{"TwoLiterals", R"("a""b")", std::nullopt},
                    ParseCase{"UnknownEscape", R"("\x41")", std::nullopt},
                    ParseCase{"BackslashAtEnd", R"("\")", std::nullopt},
                    ParseCase{"ShortUnicodeEscape", R"("\u41")", std::nullopt},
                    ParseCase{"BadHexDigit", R"("\u00g1")", std::nullopt},
                    ParseCase{"LoneHighSurrogate", R"("\ud83d")", std::nullopt},
                    ParseCase{"HighSurrogateThenChar", R"("\ud83dx")", std::nullopt},
                    ParseCase{"HighSurrogateThenNonLow", R"("\ud83d\u0041")", std::nullopt},
                    ParseCase{"LoneLowSurrogate", R"("\ude00")", std::nullopt},
                    ParseCase{"RawTab", "\"a\tb\"", std::nullopt},
                    ParseCase{"InvalidUtf8", "\"\xFF\"", std::nullopt},
                    ParseCase{"TruncatedUtf8", "\"\xE4\xB8\"", std::nullopt},
                    ParseCase{"OverlongUtf8", "\"\xC0\xAF\"", std::nullopt},
                    ParseCase{"EncodedSurrogate", "\"\xED\xA0\x80\"", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(JsonLineTest, EscapesQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(JsonLine("a\"b\\c/"), R"("a\"b\\c/")");
  EXPECT_EQ(JsonLine("\b\f\n\r\t"), R"("\b\f\n\r\t")");
  EXPECT_EQ(JsonLine(std::string("\x01\x1f\0\x7f", 4)), "\"\\u0001\\u001f\\u0000\x7f\"");
}

TEST(JsonLineTest, KeepsNonAsciiAsUtf8) {
  EXPECT_EQ(JsonLine("数值超出范围，请检查输入！"), "\"数值超出范围，请检查输入！\"");
  EXPECT_EQ(JsonLine("\xF0\x9F\x98\x80"), "\"\xF0\x9F\x98\x80\"");
}

TEST(JsonLineTest, WritesBytesThatAreNotUtf8AsReplacementCharacters) {
  EXPECT_EQ(JsonLine("unknown step: \xFF x"), "\"unknown step: \xEF\xBF\xBD x\"");
}

TEST(JsonLineTest, RoundTripsThroughTheParser) {
  const std::string text = "\"\\\t\x01 ２ \xF0\x9F\x98\x80";
  EXPECT_EQ(ParseJsonString(JsonLine(text)), text);
}

TEST(JsonLineTest, KeepsMembersInTheOrderWritten) {
  EXPECT_EQ(JsonLine({{"control", "Text3"},
                      {"text", "2."},
                      {"enabled", true},
                      {"focus", false},
                      {"nested", {{"exit", 0}}},
                      {"printed", {"No Root!", ""}},
                      {"none", nullptr}}),
            R"({"control":"Text3","text":"2.","enabled":true,"focus":false,"nested":{"exit":0},)"
            R"("printed":["No Root!",""],"none":null})");
  EXPECT_EQ(JsonLine(Json::object()), "{}");
  EXPECT_EQ(JsonLine(Json::array()), "[]");
}

}  // namespace
}  // namespace tamrix::drive
