/*
 * Turns a driver script's text into typed commands and a list of errors, without running anything.
 * The text is cut into lines and each line into words; the first word picks the case that checks
 * the remaining words and fills in the command's fields. Good commands are collected in script
 * order, then a final pass pairs the block commands and stores jump targets as indexes into that
 * list, so the list must not be reordered or thinned afterwards. Checking goes on past a bad line,
 * so one pass reports errors from the whole script, sorted by line.
 */
#include "ScriptParser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <map>

namespace tob::driver {

namespace {
// The offsets point into the line, `end` one past the last character, so a span of several words
// can be cut out with the blanks between them as written.
struct Token {
  std::string text;
  std::size_t begin = 0, end = 0;
};

// A carriage return counts as a blank, so CRLF line ends leave no stray character on the last
// word.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of a line up to its comment: a line whose first word starts with `#`, or a `#`
// standing alone as a word, begins a comment (`#Class` inside a path is no comment).
std::vector<Token> tokenize(const std::string& line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    std::string word = line.substr(start, i - start);
    // `tap 10 20 # here` gives three words. In `tap #b` the second word is kept, since only a
    // line's first word opens a comment by its first character alone.
    if (word == "#" || (out.empty() && word[0] == '#')) break;
    out.push_back(Token{word, start, i});
  }
  return out;
}

// strtod must consume the whole word, so `12px` gives nothing. Infinities, NaN and values too
// large for a double are refused too, while signs, fractions and exponents such as `1e3` pass.
std::optional<double> number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// At most fifteen digits, so std::stoll cannot overflow on a word accepted here. A sign fails the
// test, which rules out negative numbers.
bool digits(const std::string& s) {
  return !s.empty() && s.size() <= 15 && s.find_first_not_of("0123456789") == std::string::npos;
}

bool readPath(const std::string& text, ObjectPath& out, std::string& error) {
  auto p = ObjectPath::parse(text, error);
  if (!p) return false;
  out = *p;
  return true;
}

// The caller chooses `count` and must make sure the words from `first` on exist, as nothing here
// checks it. A single word is parsed as a path even when it is a number.
bool readAim(const std::vector<Token>& t, std::size_t first, std::size_t count, ScriptCommand::Aim& aim,
             std::string& error) {
  if (count == 1) {
    aim.path.emplace();
    return readPath(t[first].text, *aim.path, error);
  }
  auto x = number(t[first].text), y = number(t[first + 1].text);
  if (!x || !y) {
    error = "'" + t[first].text + " " + t[first + 1].text + "' is no point X Y";
    return false;
  }
  aim.point = Point{*x, *y};
  return true;
}
}  // namespace

// A bad line may leave `out` half filled and `isCommand` true, so test the return value first and
// drop `out` when it is false.
bool ScriptParser::parseLine(const std::string& line, int lineNumber, ScriptCommand& out, bool& isCommand,
                             std::string& error) {
  std::vector<Token> t = tokenize(line);
  isCommand = !t.empty();
  if (t.empty()) return true;
  static const std::map<std::string, ScriptCommand::Kind> verbs = {
      {"wait", ScriptCommand::Kind::Wait},         {"sleep", ScriptCommand::Kind::Sleep},
      {"tap", ScriptCommand::Kind::Tap},
      {"press", ScriptCommand::Kind::Press},       {"move", ScriptCommand::Kind::Move},
      {"release", ScriptCommand::Kind::Release},   {"leave", ScriptCommand::Kind::Leave},
      {"drag", ScriptCommand::Kind::Drag},         {"reveal", ScriptCommand::Kind::Reveal},
      {"turn", ScriptCommand::Kind::Turn},         {"way", ScriptCommand::Kind::Way},
      {"closer", ScriptCommand::Kind::Closer},     {"travel", ScriptCommand::Kind::Travel},
      {"goto", ScriptCommand::Kind::Goto},
      {"set", ScriptCommand::Kind::Set},           {"screenshot", ScriptCommand::Kind::Screenshot},
      {"dump", ScriptCommand::Kind::Dump},         {"expect", ScriptCommand::Kind::Expect},
      {"if", ScriptCommand::Kind::If},             {"else", ScriptCommand::Kind::Else},
      {"end", ScriptCommand::Kind::End},           {"ad", ScriptCommand::Kind::Ad}};
  auto verb = verbs.find(t[0].text);
  if (verb == verbs.end()) {
    error = "unknown command '" + t[0].text + "'";
    return false;
  }
  out = ScriptCommand{};
  out.kind = verb->second;
  out.line = lineNumber;
  out.verb = t[0].text;
  // Runs from the first word to the last one kept, so indentation and a trailing comment are left
  // out.
  out.text = line.substr(t[0].begin, t.back().end - t[0].begin);
  std::size_t args = t.size() - 1;
  auto usage = [&](const std::string& form) {
    error = out.verb + " takes " + form;
    return false;
  };
  // The rest of the line after the word at `i`, blanks inside kept.
  auto rest = [&](std::size_t i) { return line.substr(t[i].begin, t.back().end - t[i].begin); };

  switch (out.kind) {
    case ScriptCommand::Kind::Wait:
    case ScriptCommand::Kind::Sleep:
      if (args != 1) return usage("MS");
      if (!digits(t[1].text)) {
        error = out.verb + " needs a whole number of milliseconds, not '" + t[1].text + "'";
        return false;
      }
      out.ms = std::stoll(t[1].text);
      return true;
    case ScriptCommand::Kind::Tap:
    case ScriptCommand::Kind::Press:
    case ScriptCommand::Kind::Move:
    case ScriptCommand::Kind::Release:
      // Without this test `tap 10` would go to the path parser as if 10 named an object; the
      // missing Y is reported instead.
      if (args == 1 && number(t[1].text)) {
        error = out.verb + " needs both X and Y";
        return false;
      }
      if (args != 1 && args != 2) return usage("X Y or a PATH");
      return readAim(t, 1, args, out.at, error);
    case ScriptCommand::Kind::Leave:
    case ScriptCommand::Kind::Ad:
      if (args != 0) return usage("nothing");
      return true;
    case ScriptCommand::Kind::Drag: {
      // From a PATH or a point X Y, to a PATH or a point X Y.
      if (args < 2 || args > 4) return usage("PATH or X Y, and then PATH or X Y");
      // A number as first word means the start is a point of two words, otherwise it is a path of
      // one; the words left over are the target. `drag 10 20 a` has three arguments: two for the
      // start, one for the target. `drag a 10 20 30` leaves three for the target and is refused.
      std::size_t from = number(t[1].text) ? 2 : 1;
      if (from + 1 > args) return usage("PATH or X Y, and then PATH or X Y");
      std::size_t toWords = args - from;
      if (toWords != 1 && toWords != 2) return usage("PATH or X Y, and then PATH or X Y");
      return readAim(t, 1, from, out.at, error) && readAim(t, 1 + from, toWords, out.to, error);
    }
    case ScriptCommand::Kind::Reveal:
      if (args != 3) return usage("PATH, the PATH that scrolls up and the PATH that scrolls down");
      return readAim(t, 1, 1, out.at, error) && readAim(t, 2, 1, out.up, error) && readAim(t, 3, 1, out.down, error);
    case ScriptCommand::Kind::Turn:
      // Nine digits stay below the 32-bit int limit of 2147483647, so std::stoi cannot go out of
      // range.
      if (args != 2 || !digits(t[2].text) || t[2].text.size() > 9) return usage("PATH and the FRAME to stop on");
      out.frame = std::stoi(t[2].text);
      if (out.frame < 1) {
        error = "frames count from 1";
        return false;
      }
      return readAim(t, 1, 1, out.at, error);
    case ScriptCommand::Kind::Way:
      if (args != 3) return usage("FROM, TO (two game screen labels) and the PATH of the control that leads there");
      out.name = t[1].text;
      out.label = t[2].text;
      return readAim(t, 3, 1, out.at, error);
    case ScriptCommand::Kind::Closer:
      if (args != 1) return usage("the PATH of a control that closes what covers the place");
      return readAim(t, 1, 1, out.at, error);
    case ScriptCommand::Kind::Travel:
      if (args != 1) return usage("a game screen LABEL");
      out.label = t[1].text;
      return true;
    case ScriptCommand::Kind::Else:
    case ScriptCommand::Kind::End:
      if (args != 0) return usage("nothing");
      return true;
    case ScriptCommand::Kind::Goto:
      if (args != 2) return usage("PATH and FRAME or LABEL");
      if (!readPath(t[1].text, out.path, error)) return false;
      // Only a word made wholly of digits is a frame; `2b` or `-1` is kept as a label.
      if (digits(t[2].text)) {
        if (t[2].text.size() > 9) {
          error = "no clip has frame " + t[2].text;
          return false;
        }
        out.frame = std::stoi(t[2].text);
        if (out.frame < 1) {
          error = "frames count from 1";
          return false;
        }
      } else {
        out.label = t[2].text;
      }
      return true;
    case ScriptCommand::Kind::Set:
      if (args < 2) return usage("NAME VALUE");
      out.name = t[1].text;
      // `set a b  c # d` stores `b  c`, both inner blanks included.
      out.value = rest(2);
      return true;
    case ScriptCommand::Kind::Screenshot:
      if (args != 1) return usage("FILE.png");
      out.file = t[1].text;
      // The length test demands a name before the extension, `a.png` being the shortest, and keeps
      // the subtraction from wrapping around on shorter words.
      if (out.file.size() < 5 || out.file.substr(out.file.size() - 4) != ".png") {
        error = "screenshot writes a .png file, not '" + out.file + "'";
        return false;
      }
      return true;
    case ScriptCommand::Kind::Dump:
      if (args != 1) return usage("FILE");
      out.file = t[1].text;
      return true;
    case ScriptCommand::Kind::If:
    case ScriptCommand::Kind::Expect: {
      if (args < 2) return usage("NAME VALUE");
      out.expect = Expectation::parse(t[1].text, rest(2), error);
      return out.expect.has_value();
    }
  }
  return true;
}

// Errors are appended to what the vector already holds, and the later sort covers those entries
// too, so pass an empty one.
std::vector<ScriptCommand> ScriptParser::parse(const std::string& text, std::vector<Error>& errors) {
  std::vector<ScriptCommand> commands;
  // An editor's byte-order mark before the first line is no part of it.
  std::size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  int number = 0;
  // With `<=` the empty piece after a final newline still gets its turn as a blank line, as does
  // an empty script; finding no further newline is what ends the loop.
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    ++number;
    ScriptCommand c;
    bool isCommand = false;
    std::string error;
    if (!parseLine(line, number, c, isCommand, error)) errors.push_back(Error{number, error, line});
    else if (isCommand) commands.push_back(std::move(c));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  matchBlocks(commands, errors);
  return commands;
}

// The stack holds the ifs still open, innermost last, so an else or end belongs to the nearest
// one. With `if` at index 0, `else` at 2 and `end` at 4, the if gets jump 3, the start of its else
// part, and the else gets 5, just past the block. A jump equals the list's size when the end is
// the last command, so check it before using it as an index.
void ScriptParser::matchBlocks(std::vector<ScriptCommand>& commands, std::vector<Error>& errors) {
  using Kind = ScriptCommand::Kind;
  struct Open {
    std::size_t ifAt;
    std::optional<std::size_t> elseAt;
  };
  std::vector<Open> open;
  for (std::size_t k = 0; k < commands.size(); ++k) {
    ScriptCommand& c = commands[k];
    if (c.kind == Kind::If) {
      open.push_back(Open{k, std::nullopt});
    } else if (c.kind == Kind::Else) {
      // A misplaced else leaves the stack untouched, so pairing carries on for the commands after
      // it.
      if (open.empty() || open.back().elseAt) {
        errors.push_back(Error{c.line, open.empty() ? "else without if" : "a second else for one if", c.text});
        continue;
      }
      commands[open.back().ifAt].jump = k + 1;
      open.back().elseAt = k;
    } else if (c.kind == Kind::End) {
      if (open.empty()) {
        errors.push_back(Error{c.line, "end without if", c.text});
        continue;
      }
      // An if with an else already got its jump when the else was met, so here only the else still
      // needs a target.
      if (open.back().elseAt)
        commands[*open.back().elseAt].jump = k + 1;
      else
        commands[open.back().ifAt].jump = k + 1;
      open.pop_back();
    }
  }
  // Whatever is left on the stack never met its end. These errors and the other pairing errors
  // come after those of the line checks, hence the sort.
  for (const Open& o : open) errors.push_back(Error{commands[o.ifAt].line, "if without end", commands[o.ifAt].text});
  std::stable_sort(errors.begin(), errors.end(), [](const Error& a, const Error& b) { return a.line < b.line; });
}

}  // namespace tob::driver
