#include "engine/scene/PlainJson.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A character a string holds as it stands: printable ASCII but the quote and the backslash.
bool isPlain(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
}

// A recursive descent over the text that gives up (false) at the first thing outside the plain
// form; nesting is bounded by maxDepth, so the recursion is too.
class PlainParser {
public:
  PlainParser(std::string_view text, int maxDepth) : m_at(text.data()), m_end(text.data() + text.size()), m_maxDepth(maxDepth) {}

  std::optional<json> document() {
    json value;
    skipSpace();
    if (!readValue(value)) return std::nullopt;
    skipSpace();
    if (m_at != m_end) return std::nullopt;
    return value;
  }

private:
  void skipSpace() {
    while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) ++m_at;
  }

  bool readValue(json& out) {
    if (m_at == m_end) return false;
    switch (*m_at) {
      case '{':
        return readObject(out);
      case '[':
        return readArray(out);
      case '"': {
        std::string text;
        if (!readString(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        return readWord("true", true, out);
      case 'f':
        return readWord("false", false, out);
      case 'n':
        return readWord("null", nullptr, out);
      default:
        return readNumber(out);
    }
  }

  template <typename Value>
  bool readWord(const char* word, Value value, json& out) {
    const std::size_t length = std::strlen(word);
    if (std::size_t(m_end - m_at) < length || std::memcmp(m_at, word, length) != 0) return false;
    m_at += length;
    out = value;
    return true;
  }

  bool readObject(json& out) {
    out = json(json::value_t::object);
    json::object_t& members = *out.get_ptr<json::object_t*>();
    return readList('}', [&] {
      std::string key;
      if (m_at == m_end || *m_at != '"' || !readString(key)) return false;
      skipSpace();
      if (m_at == m_end || *m_at != ':') return false;
      ++m_at;
      skipSpace();
      // A repeated key keeps its place and takes the later value, as the full parser does.
      return readValue(members[std::move(key)]);
    });
  }

  bool readArray(json& out) {
    out = json(json::value_t::array);
    json::array_t& items = *out.get_ptr<json::array_t*>();
    return readList(']', [&] { return readValue(items.emplace_back()); });
  }

  // The items of an object or an array between its brackets, separated by commas.
  template <typename ReadItem>
  bool readList(char closing, const ReadItem& readItem) {
    if (++m_depth > m_maxDepth) return false;
    ++m_at;
    skipSpace();
    if (m_at != m_end && *m_at == closing) return close();
    for (;;) {
      if (!readItem()) return false;
      skipSpace();
      if (m_at == m_end) return false;
      if (*m_at == closing) return close();
      if (*m_at++ != ',') return false;
      skipSpace();
    }
  }

  bool close() {
    ++m_at;
    --m_depth;
    return true;
  }

  bool readString(std::string& out) {
    ++m_at;
    for (;;) {
      const char* run = m_at;
      while (m_at != m_end && isPlain(*m_at)) ++m_at;
      out.append(run, m_at);
      if (m_at == m_end) return false;
      if (*m_at == '"') {
        ++m_at;
        return true;
      }
      if (*m_at != '\\' || ++m_at == m_end) return false;  // a control character, non-ASCII or a cut escape
      switch (*m_at++) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;  // \u and anything unknown
      }
    }
  }

  // JSON's number grammar; integers without a sign are unsigned and those with one signed, as
  // the full parser types them; a fraction or an exponent makes a double.
  bool readNumber(json& out) {
    const char* first = m_at;
    const bool negative = *m_at == '-';
    if (negative) ++m_at;
    if (m_at == m_end || !isDigit(*m_at)) return false;
    if (*m_at++ != '0')
      while (m_at != m_end && isDigit(*m_at)) ++m_at;
    bool real = false;
    if (m_at != m_end && *m_at == '.') {
      real = true;
      if (++m_at == m_end || !isDigit(*m_at)) return false;
      while (m_at != m_end && isDigit(*m_at)) ++m_at;
    }
    if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
      real = true;
      if (++m_at != m_end && (*m_at == '+' || *m_at == '-')) ++m_at;
      if (m_at == m_end || !isDigit(*m_at)) return false;
      while (m_at != m_end && isDigit(*m_at)) ++m_at;
    }
    // from_chars rounds correctly, as the full parser's strtod does, and fails on what does not
    // fit (integers past 64 bits, doubles that overflow or underflow), which is left to it.
    if (real) return convert<double>(first, out);
    if (negative) return convert<std::int64_t>(first, out);
    return convert<std::uint64_t>(first, out);
  }

  template <typename Number>
  bool convert(const char* first, json& out) {
    Number value{};
    const auto [end, error] = std::from_chars(first, m_at, value);
    if (error != std::errc() || end != m_at) return false;
    out = value;
    return true;
  }

  const char* m_at;
  const char* const m_end;
  const int m_maxDepth;
  int m_depth = 0;
};

}  // namespace

std::optional<nlohmann::json> parsePlainJson(std::string_view text, int maxDepth) {
  return PlainParser(text, maxDepth).document();
}

}  // namespace engine
