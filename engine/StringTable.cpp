/*
 * Holds one table per language and looks keys up in exactly the language asked for; falling back
 * to the first one is left to the caller.
 */
#include "StringTable.h"

#include <nlohmann/json.hpp>

#include "Library.h"

namespace tob {

void StringTable::addLanguage(const std::string& code, const std::string& json, const std::string& file) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    throw AssetError(file + ": not valid JSON (" + e.what() + ")");
  }
  if (!doc.is_object()) throw AssetError(file + ": must hold an object of key -> text");
  // Filled aside and stored only once every entry has passed, so a bad document leaves the
  // existing tables as they were.
  Table t;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) throw AssetError(file + ": '" + key + "' must be text");
    t[key] = value.get<std::string>();
  }
  // Adding a code again replaces its table but keeps its place, so the fallback does not change.
  if (!tables_.count(code)) codes_.push_back(code);
  tables_[code] = std::move(t);
  files_[code] = file;
}

const std::string& StringTable::fallback() const {
  static const std::string none;
  return codes_.empty() ? none : codes_.front();
}

// The pointer leads into the stored table and does not outlast that table's replacement by
// addLanguage.
const std::string* StringTable::find(const std::string& code, const std::string& key) const {
  auto t = tables_.find(code);
  if (t == tables_.end()) return nullptr;
  auto it = t->second.find(key);
  return it == t->second.end() ? nullptr : &it->second;
}

namespace {
bool matches(const std::string& key, const std::string& pattern) {
  std::size_t star = pattern.find('*');
  if (star == std::string::npos) return key == pattern;
  // A key shorter than the part before the star fails here, which keeps substr below in range. For
  // "hint.*.goal" and "hint.3.goal", the tail "3.goal" fails against ".goal", then ".goal"
  // matches.
  if (key.compare(0, star, pattern, 0, star) != 0) return false;
  // The rest of the pattern after this star matches some tail of the key.
  std::string rest = pattern.substr(star + 1);
  for (std::size_t at = star; at <= key.size(); ++at)
    if (matches(key.substr(at), rest)) return true;
  return false;
}
}  // namespace

std::vector<std::string> StringTable::matching(const std::string& code, const std::string& pattern) const {
  std::vector<std::string> out;
  for (const auto& [key, text] : table(code))
    if (matches(key, pattern)) out.push_back(key);
  return out;
}

const StringTable::Table& StringTable::table(const std::string& code) const {
  static const Table none;
  auto t = tables_.find(code);
  return t == tables_.end() ? none : t->second;
}

std::string StringTable::file(const std::string& code) const {
  auto it = files_.find(code);
  return it == files_.end() ? code : it->second;
}

}  // namespace tob
