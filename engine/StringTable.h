#pragma once
// The texts the player reads: one table per language (key -> text), read from the asset
// folder's strings/<code>.json. The first language is the one every other falls back on.
#include <map>
#include <string>
#include <vector>

namespace tob {

class StringTable {
 public:
  using Table = std::map<std::string, std::string>;

  // Adds a language's table from its JSON document, an object of key -> text. `file` names it
  // in messages. Throws AssetError on a document that is not such an object.
  void addLanguage(const std::string& code, const std::string& json, const std::string& file);

  // Language codes in the order they were added; the first is the fallback.
  const std::vector<std::string>& languages() const { return codes_; }
  bool has(const std::string& code) const { return tables_.count(code) > 0; }
  bool empty() const { return codes_.empty(); }
  const std::string& fallback() const;

  // The text of `key` in `code`, or null when that table lacks it.
  const std::string* find(const std::string& code, const std::string& key) const;
  // The keys of `code`'s table that match `pattern`, where each '*' stands for any run of
  // characters ("hint.*.goal"), in key order.
  std::vector<std::string> matching(const std::string& code, const std::string& pattern) const;
  // The table of `code` (empty for an unknown code).
  const Table& table(const std::string& code) const;
  // The file a language was read from, for messages.
  std::string file(const std::string& code) const;

 private:
  std::vector<std::string> codes_;
  std::map<std::string, Table> tables_;
  std::map<std::string, std::string> files_;
};

}  // namespace tob
