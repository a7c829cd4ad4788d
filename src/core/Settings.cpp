/*
 * Reads settings strictly from JSON. Load takes in the whole file and hands its text to Parse,
 * which checks nesting depth, syntax, the top-level shape and then each member. A check that fails
 * throws the error built by Problem, so no partly filled Settings is returned.
 */
#include "core/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/JsonDepth.h"

namespace {

std::runtime_error Problem(const std::filesystem::path& path, const std::string& what) {
  return std::runtime_error(path.string() + ": " + what);
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Problem(path, "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

Settings Settings::Parse(const std::string& text, const std::filesystem::path& path) {
  // Runs before the parser, so text nested too deeply is refused before a document is built from
  // it.
  if (auto deep = engine::JsonTooDeepAt(text)) {
    throw Problem(path, engine::JsonDepthErrorInFile(text, *deep));
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library counts the byte it stopped at from 1.
    const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
    throw Problem(path, engine::AtPlace(text, at, "not valid JSON"));
  } catch (const nlohmann::json::exception&) {
    // A number such as 1e999 is valid syntax but raises out_of_range, which the parse_error
    // handler does not catch.
    throw Problem(path, "holds a number too large to read");
  }
  if (!doc.is_object()) throw Problem(path, "must hold a JSON object");

  Settings s;
  // Each pointer aims into s, so a match writes straight to its field. A key without an entry here
  // is refused as unknown.
  const std::pair<const char*, std::string*> members[] = {
      {"update_base_url", &s.update_base_url},
      {"store_page_url", &s.store_page_url},
      {"community_group_url", &s.community_group_url},
      {"save_password", &s.save_password},
      {"store_login_client_id", &s.store_login_client_id},
  };
  for (auto& [key, value] : doc.items()) {
    std::string* target = nullptr;
    for (auto& [name, field] : members) {
      if (key == name) target = field;
    }
    if (!target) throw Problem(path, "unknown setting \"" + key + "\"");
    if (!value.is_string()) throw Problem(path, "setting \"" + key + "\" must be a string");
    *target = value.get<std::string>();
  }
  return s;
}
