#include "platform/TextCheck.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/TextObject.h"
#include "platform/FontCache.h"

namespace tob {

namespace {
// The code points of UTF-8 text (a broken sequence stands as U+FFFD).
std::vector<char32_t> codePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    char32_t c = n == 1 ? b : b & (0x7f >> n);
    for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(c);
    i += n;
  }
  return out;
}

std::string hex(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// The words of a text as the game may show them: each {name} filled with the words of every key
// "name.*" of the same table in turn ({place} with every place); the text itself without any.
std::vector<std::string> filled(const StringTable& strings, const std::string& code, const std::string& text,
                                std::size_t from = 0) {
  auto open = text.find('{', from);
  auto close = open == std::string::npos ? open : text.find('}', open);
  if (close == std::string::npos) return {text};
  std::vector<std::string> fills = strings.matching(code, text.substr(open + 1, close - open - 1) + ".*");
  if (fills.empty()) return filled(strings, code, text, close + 1);
  std::vector<std::string> out;
  for (const auto& key : fills) {
    const std::string& words = *strings.find(code, key);
    std::string one = text.substr(0, open) + words + text.substr(close + 1);
    for (auto& t : filled(strings, code, one, open + words.size())) out.push_back(std::move(t));
  }
  return out;
}

// Starts SDL_ttf for the check's length when nobody else has.
struct TtfUse {
  bool mine = TTF_WasInit() == 0 && TTF_Init() == 0;
  ~TtfUse() {
    if (mine) TTF_Quit();
  }
};
}  // namespace

std::vector<std::string> TextCheck::problems(const Library& library) {
  std::vector<std::string> out;
  const StringTable& strings = library.strings();
  if (strings.empty()) return out;
  TtfUse ttf;
  TraceLog quiet;
  quiet.setSink([](const std::string&) {});
  {
    FontCache fonts(library, quiet);
    // Glyphs: every character of every table in every font that a keyed text uses.
    std::set<std::string> fontNames;
    for (const auto& [name, s] : library.symbols())
      for (const auto& layer : s.layers)
        for (const auto& p : layer.items)
          if (p.kind == Placement::Kind::Text && !p.key.empty()) fontNames.insert(p.style.font);
    for (const auto& fontName : fontNames) {
      TextStyle st;
      st.font = fontName;
      TTF_Font* f = fonts.font(st, 20);
      std::string shown = fontName.empty() ? library.defaultFont() : fontName;
      if (!f) {
        out.push_back("font '" + shown + "' cannot be opened to check its glyphs");
        continue;
      }
      for (const auto& code : strings.languages()) {
        std::set<char32_t> missing;
        for (const auto& [key, text] : strings.table(code))
          for (char32_t c : codePoints(text))
            if (c != '\n' && !TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) && missing.insert(c).second)
              out.push_back(strings.file(code) + ": '" + key + "': the font '" + shown + "' has no glyph for " + hex(c));
      }
    }
    // Fit: every keyed text in every language, measured as it is drawn; a text the game fills
    // by key as it plays, with every key it shows.
    TextObject::setMeasure([&fonts](const TextStyle& s, const std::string& t) { return fonts.measure(s, t); });
    for (const auto& [name, s] : library.symbols())
      for (const auto& layer : s.layers)
        for (const auto& p : layer.items) {
          if (p.kind != Placement::Kind::Text || (p.key.empty() && p.shows.empty())) continue;
          std::string where = s.file + ": symbol '" + name + "': '" + p.name + "'";
          if (p.style.boxW <= 0 && p.style.boxH <= 0) {
            out.push_back(where + " (" + (p.key.empty() ? p.shows.front() : p.key) + "): has no box to fit its words in");
            continue;
          }
          std::vector<std::string> patterns = p.shows;
          if (!p.key.empty()) patterns.insert(patterns.begin(), p.key);
          for (const auto& code : strings.languages())
            for (const auto& pattern : patterns)
              for (const auto& key : strings.matching(code, pattern))  // a key a table lacks is the library's to report
                for (const auto& text : filled(strings, code, *strings.find(code, key))) {
                  TextStyle fitted = TextObject::fitted(p.style, text);
                  Point m = TextObject::measure(fitted, text);
                  bool overflows = (p.style.boxW > 0 && m.x > p.style.boxW + 0.01) || (p.style.boxH > 0 && m.y > p.style.boxH + 0.01);
                  double part = fitted.size / p.style.size;
                  if (overflows || part < kSmallest) {
                    char buf[64];
                    std::snprintf(buf, sizeof buf, "%.0f%%", std::floor(part * 100));
                    out.push_back(where + " (" + key + "): in " + code + " \"" + text + "\" fits its box only at " + buf +
                                  " of its size: shorten it");
                  }
                }
        }
    TextObject::setMeasure(nullptr);
  }
  return out;
}

}  // namespace tob
