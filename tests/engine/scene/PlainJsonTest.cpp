#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/JsonFile.h"
#include "engine/scene/PlainJson.h"

namespace {

using nlohmann::json;

// Equal in type and value all the way down, doubles to the bit (json's == takes 1, 1u and 1.0
// for one another).
bool same(const json& a, const json& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case json::value_t::object:
      if (a.size() != b.size()) return false;
      for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i.key() != j.key() || !same(*i, *j)) return false;
      return true;
    case json::value_t::array:
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
      return true;
    case json::value_t::number_float:
      return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>());
    default:
      return a == b;
  }
}

std::string nested(int levels) { return std::string(std::size_t(levels), '[') + std::string(std::size_t(levels), ']'); }

TEST(PlainJson, MakesTheFullParsersDocumentOfPlainText) {
  const std::string texts[] = {
      R"({"b": 1, "a": [0, -0, 18446744073709551615, -9223372036854775808, 4294967296, -1], "c": {"x": null, "y": true, "z": false}})",
      R"([1.5, -0.0, 0.0, 1e5, 1E+5, 2.5E-3, 0.1, 0.30000000000000004, 123456789.123456789e-7, 1.7976931348623157e308, 2.2250738585072014e-308])",
      "\t\r\n [ ] \n",
      "{}",
      R"("quoted \" backslash \\ slash \/ controls \b\f\n\r\t end")",
      "7",
      R"({"k": 1, "z": 0, "k": {"inner": [2]}})",  // the last of a repeated key
      nested(engine::kMaxJsonDepth),
  };
  for (const std::string& text : texts) {
    const std::optional<json> plain = engine::parsePlainJson(text, engine::kMaxJsonDepth);
    ASSERT_TRUE(plain.has_value()) << text;
    EXPECT_TRUE(same(*plain, json::parse(text))) << text << "\nplain: " << plain->dump();
  }
}

TEST(PlainJson, LeavesEverythingElseToTheFullParser) {
  // Valid JSON outside the plain form still reads as before through parseJson.
  const std::string valid[] = {
      "[\"caf\xc3\xa9\"]", R"(["\u00e9\ud83d\ude00"])", "\xef\xbb\xbf{}", "18446744073709551616", "-9223372036854775809",
      "[1e-400]"};
  for (const std::string& text : valid) {
    EXPECT_FALSE(engine::parsePlainJson(text, engine::kMaxJsonDepth).has_value()) << text;
    const engine::JsonDocument document = engine::parseJson(text);
    ASSERT_TRUE(document.ok()) << text << ": " << document.error;
    EXPECT_TRUE(same(document.value, json::parse(text))) << text;
  }
  const std::string invalid[] = {"",       " ",       R"({"a": })", "[1,]",       "01",         "1.",     ".5",
                                 "-",      "+1",      "tru",        "nul",        "\"\x01\"",   "[1] x",  R"({"a" 1})",
                                 "NaN",    "// c\n1", "\"cut",      R"("\x")",    R"({"a":1,})", "[1 2]", "1e400",
                                 "[1e+]",  "{1: 2}",  nested(engine::kMaxJsonDepth + 1)};
  for (const std::string& text : invalid) {
    EXPECT_FALSE(engine::parsePlainJson(text, engine::kMaxJsonDepth).has_value()) << text;
    EXPECT_FALSE(engine::parseJson(text).ok()) << text;
  }
}

TEST(PlainJson, ReadsEveryContentFileAsTheFullParserDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PROPSTORM_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const engine::JsonDocument document = engine::parseJson(text.str());
    ASSERT_TRUE(document.ok()) << entry.path() << ": " << document.error;
    EXPECT_TRUE(same(document.value, json::parse(text.str()))) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
