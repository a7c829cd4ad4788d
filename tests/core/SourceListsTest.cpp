// The lists the content checker trusts about the code (the text keys it looks up, the magic
// property kinds its rules read) must match the sources, so these tests read the sources.

// GCC 12 at -O1 takes std::function members inside <regex> for uninitialised (a false alarm
// in its own headers), so that warning is off for this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "data/CodeTextKeys.h"
#include "items/ReadAffixKinds.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using textkeys::TextSheet;

struct SourceFile {
  std::string name;  ///< relative to the source folder, with forward slashes
  std::string text;  ///< without line comments
};

std::string WithoutLineComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (inString && text[i] == '\\') {
      out += text.substr(i++, 2);
      continue;
    }
    if (!inString && text[i] == '\'') {  // a character literal, '"' among them
      const size_t close = text.find('\'', i + 1 + (text[i + 1] == '\\'));
      if (close != std::string::npos && close - i <= 4) {
        out += text.substr(i, close - i + 1);
        i = close;
        continue;
      }
    }
    if (text[i] == '"') inString = !inString;
    if (!inString && text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
    }
    out += text[i];
  }
  return out;
}

std::vector<SourceFile> Sources() {
  std::vector<SourceFile> files;
  const fs::path root = testsupport::SourceDir();
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    files.push_back({fs::relative(entry.path(), root).generic_string(),
                     WithoutLineComments(testsupport::ReadFile(entry.path()))});
  }
  return files;
}

// The text of a call's argument list, from just after its '(' to the matching ')'.
std::string Arguments(const std::string& text, size_t open) {
  int depth = 1;
  size_t i = open;
  for (; i < text.size() && depth > 0; ++i) {
    if (text[i] == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
    } else {
      depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
    }
  }
  return text.substr(open, i - open - 1);
}

// A text lookup: the three of the language manager, and the wrappers that pass a key on.
struct Lookup {
  std::string file;  ///< empty: anywhere
  std::string name;
  TextSheet sheet;
  bool appends;  ///< the wrapper appends to the key it is given
};

const Lookup kLookups[] = {
    {"", "GetLanguageText", TextSheet::Text, false},
    {"", "GetQuestLanguageText", TextSheet::QuestText, false},
    {"", "GetNPCLanguageText", TextSheet::NPCText, false},
    {"", "itemtables::Text", TextSheet::Text, false},
    {"", "LanguageUIText::Bind", TextSheet::Text, false},
    {"src/quests/QuestJiaoFu.cpp", "Text", TextSheet::Text, false},
    {"src/player/PlayerItemMiaoShu.cpp", "Text", TextSheet::Text, false},
    {"src/player/PlayerItemMiaoShu.cpp", "Need", TextSheet::Text, false},
    {"src/creatures/NPCClass.cpp", "npcText", TextSheet::NPCText, true},
    {"src/hud/SheZhiBuild.cpp", "T", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "Bind", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "Label", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "Row", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "SliderRow", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "ToggleRow", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "DropdownRow", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "TabButton", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "KeyRow", TextSheet::Text, false},
    {"src/hud/SheZhiBuild.cpp", "HeYaoRow", TextSheet::Text, false},
    {"", "BeiBaoText", TextSheet::Text, false},
    {"", "BeiBaoLabel", TextSheet::Text, false},
    {"", "BeiBaoCuoWu", TextSheet::Text, false},
    {"", "BeiBaoTiShi", TextSheet::Text, false},
    {"src/hud/XiangQingUI.cpp", "NotLocked", TextSheet::Text, false},
    {"src/hud/XiangQingUI.cpp", "Priced", TextSheet::Text, false},
    {"src/core/GameManager.cpp", "Text", TextSheet::Text, false},
    {"", "panelparts::YuYanText", TextSheet::Text, false},
    {"", "panelparts::YuYanButton", TextSheet::Text, false},
    {"", "panelparts::YuYanIconButton", TextSheet::Text, false},
    {"", "panelparts::YuYanPlaceholder", TextSheet::Text, false},
};

// Where a lookup may take a key that is not a literal: the lookups themselves and the
// wrappers above, whose callers are read instead.
const std::set<std::string> kWrapperFiles = {
    "src/data/LanguageDataManager.h", "src/data/LanguageDataManager.cpp",
    "src/items/ItemTables.h",         "src/items/ItemTables.cpp",
    "src/quests/QuestJiaoFu.cpp",     "src/player/PlayerItemMiaoShu.cpp",
    "src/creatures/NPCClass.cpp",     "src/ui/LanguageUIText.cpp",
    "src/hud/SheZhiBuild.cpp",         "src/hud/BeiBaoText.h",
    "src/hud/BeiBaoText.cpp",          "src/hud/XiangQingUI.cpp",
    "src/core/GameManager.cpp"};

using Key = std::tuple<int, std::string, bool>;  // sheet, key, built on (a prefix)

std::string Show(const Key& k) {
  return "sheet " + std::to_string(std::get<0>(k)) + " \"" + std::get<1>(k) + "\"" +
         (std::get<2>(k) ? " + ..." : "");
}

TEST(SourceLists, EveryTextKeyTheCodeLooksUpIsListed) {
  std::set<Key> found;
  const std::regex literal(R"lit("((?:[^"\\]|\\.)*)"\s*(.?))lit");
  for (const SourceFile& f : Sources()) {
    for (const Lookup& lookup : kLookups) {
      if (!lookup.file.empty() && lookup.file != f.name) continue;
      if (f.text.find(lookup.name) == std::string::npos) continue;
      const std::regex call("(^|[^A-Za-z0-9_:])" + lookup.name + R"(\s*\()");
      for (std::sregex_iterator m(f.text.begin(), f.text.end(), call), end; m != end; ++m) {
        const std::string args =
            Arguments(f.text, static_cast<size_t>(m->position() + m->length()));
        bool anyLiteral = false;
        for (std::sregex_iterator l(args.begin(), args.end(), literal); l != end; ++l) {
          anyLiteral = true;
          const bool built = lookup.appends || (*l)[2] == "+";
          found.emplace(static_cast<int>(lookup.sheet), (*l)[1].str(), built);
        }
        EXPECT_TRUE(anyLiteral || kWrapperFiles.count(f.name))
            << f.name << ": " << lookup.name << "(" << args
            << ") looks up a key that is not a literal; start the key with a literal, or list "
               "the wrapper in this test";
      }
    }
  }
  std::set<Key> listed;
  for (const textkeys::CodeTextKey& k : textkeys::kCodeTextKeys) {
    listed.emplace(static_cast<int>(k.sheet), std::string(k.key),
                   k.part != textkeys::KeyPart::None);
  }
  for (const Key& k : found) {
    EXPECT_TRUE(listed.count(k)) << Show(k) << " is looked up but missing from kCodeTextKeys";
  }
  for (const Key& k : listed) {
    EXPECT_TRUE(found.count(k)) << Show(k) << " is in kCodeTextKeys but looked up nowhere";
  }
}

TEST(SourceLists, EveryPropertyKindARuleReadsIsListed) {
  // The kinds' own files, the list itself, a default value, and the item description, which
  // only shows what the rules read.
  const std::set<std::string> skipped = {
      "src/items/AffixesLeiXing.h", "src/items/AffixesLeiXing.cpp", "src/items/ReadAffixKinds.h",
      "src/items/AffixesManager.h", "src/player/PlayerItemMiaoShu.cpp"};
  std::set<std::string> read;
  for (const SourceFile& f : Sources()) {
    if (skipped.count(f.name) || f.text.find("AffixesLeiXing") == std::string::npos) continue;
    const bool aliased = f.text.find("using K = AffixesLeiXing;") != std::string::npos;
    const std::regex use(aliased ? R"(\b(?:AffixesLeiXing|K)::(\w+))"
                                 : R"(\bAffixesLeiXing::(\w+))");
    for (std::sregex_iterator m(f.text.begin(), f.text.end(), use), end; m != end; ++m) {
      read.insert((*m)[1].str());
    }
  }
  std::set<std::string> listed;
  for (AffixesLeiXing kind : kReadAffixKinds) listed.emplace(AffixesLeiXingName(kind));
  for (const std::string& k : read) {
    EXPECT_TRUE(listed.count(k)) << k << " is read but missing from kReadAffixKinds";
  }
  for (const std::string& k : listed) {
    EXPECT_TRUE(read.count(k)) << k << " is in kReadAffixKinds but read nowhere";
  }
}

}  // namespace
