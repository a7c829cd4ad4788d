/*
 * Checks the stored key and pad bindings and the choice of the first language, both without
 * booting a game. Each test keeps its preferences in a temporary directory. The bindings are
 * changed through one pair of objects and read through a second, so what is compared has been
 * through the file; the language test first runs a table of locales, then follows one preferences
 * object through several first-run calls.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "data/LanguageDataManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/input/Input.h"
#include "support/TestSupport.h"
#include "hud/KeyBindings.h"

TEST(KeyBindings, ARebindIsStoredSwapsATakenKeyAndResets) {
  testsupport::TempDir dir;
  {
    // The inner block destroys this object before the file is opened again below.
    engine::Prefs prefs(dir.Path() / "prefs.json");
    KeyBindings keys(prefs);
    EXPECT_EQ(keys.Key("AutoFight"), SDL_SCANCODE_F);
    keys.SetKey("AutoFight", SDL_SCANCODE_Q);
    keys.SetKey("Back", SDL_SCANCODE_Q);  // taken: AutoFight gets Back's Escape
    keys.SetButton("AutoFight", SDL_CONTROLLER_BUTTON_Y);
    keys.SetButton("MoveUp", SDL_CONTROLLER_BUTTON_Y);  // the stick moves: ignored
    keys.SetKey("Nothing", SDL_SCANCODE_Z);
  }
  engine::Prefs prefs(dir.Path() / "prefs.json");
  KeyBindings keys(prefs);
  EXPECT_EQ(keys.Key("Back"), SDL_SCANCODE_Q);
  EXPECT_EQ(keys.Key("AutoFight"), SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(keys.Button("AutoFight"), SDL_CONTROLLER_BUTTON_Y);
  // -1 stands for no button.
  EXPECT_EQ(keys.Button("MoveUp"), -1);

  // A separate input object, so the shared instance is not touched.
  engine::Input input;
  keys.Apply(input);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_Q;
  input.HandleEvent(e);
  EXPECT_TRUE(input.ActionPressed("Back"));
  EXPECT_FALSE(input.ActionPressed("AutoFight"));

  keys.ResetAll();
  EXPECT_EQ(keys.Key("Back"), SDL_SCANCODE_ESCAPE);
  // A reset removes the stored entry instead of writing the default into it.
  EXPECT_FALSE(prefs.HasKey("KeyBind_Back"));
  EXPECT_EQ(KeyBindings(prefs).Key("AutoFight"), SDL_SCANCODE_F);
}

TEST(FirstRunLanguage, TheSystemsLocaleWhenItIsOneOfTheFive) {
  const struct {
    std::vector<std::string> locales;
    Language expected;
  } cases[] = {
      {{"en_GB"}, Language::English},
      {{"zh_TW"}, Language::ChineseTraditional},
      {{"zh-Hant"}, Language::ChineseTraditional},
      {{"zh_CN"}, Language::Chinese},
      {{"fr_FR", "ja_JP"}, Language::Japanese},
      {{"ko"}, Language::Korean},
      {{"fr_FR", "de"}, Language::Chinese},
      {{}, Language::Chinese},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageDataManager::LanguageForLocales(c.locales), c.expected)
        << (c.locales.empty() ? "" : c.locales[0]);
  }
  testsupport::TempDir dir;
  engine::Prefs prefs(dir.Path() / "prefs.json");
  EXPECT_TRUE(LanguageDataManager::ChooseFirstRunLanguage(prefs, {"fr_FR", "de"}))
      << "none of ours: the player is asked";
  EXPECT_FALSE(prefs.HasKey(LanguageDataManager::kPreferenceKey)) << "and nothing is guessed";
  EXPECT_FALSE(LanguageDataManager::ChooseFirstRunLanguage(prefs, {"en_US"}));
  EXPECT_EQ(prefs.GetInt(LanguageDataManager::kPreferenceKey), 2);
  // Korean would store 4, but the 2 stored by the call before is kept.
  LanguageDataManager::ChooseFirstRunLanguage(prefs, {"ko_KR"});  // the player's choice stays
  EXPECT_EQ(prefs.GetInt(LanguageDataManager::kPreferenceKey), 2);
}
