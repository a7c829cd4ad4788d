// Teleport points of the fixture town: the refusal text and the journey.
#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/CreatureTemplates.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/render/Camera2D.h"
#include "player/PlayerManager.h"
#include "ui/TiShiManager.h"
#include "world/CameraFollw.h"
#include "world/ChangJingManager.h"
#include "world/ChuanSongDian.h"

namespace {

class ChuanSongDianTest : public GameFixture {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests can use point without
  // checking it for null.
  void SetUp() override {
    ASSERT_TRUE(BootToStart());
    Game().LoadMap("Map0", 0);
    // LoadMap only begins the change of scene; frames have to run until loading ends before the
    // town's points can be searched.
    ASSERT_TRUE(RunUntil([&] { return !LoadSceneManager::Instance()->IsLoading(); }));
    auto points = ChangJingManager::Instance()->GetScene().FindComponents<ChuanSongDian>();
    ASSERT_FALSE(points.empty());
    point = points.front();
  }
  // Belongs to the loaded town's scene, so it should not be used once a journey has replaced that
  // scene.
  ChuanSongDian* point = nullptr;
};

TEST_F(ChuanSongDianTest, RefusalNamesWhatIsMissingSeparatedByABlank) {
  const LanguageDataManager& text = LanguageDataManager::Instance();
  const std::string a = text.GetLanguageText("TS_NeedLevel") + ": 8";
  const std::string b =
      text.GetLanguageText("TS_NeedRenWu") + ": " + text.GetQuestLanguageText("Quest_Name_1");
  // The blank is written whenever either part is missing, so a quest alone starts with one and a
  // level alone ends with one. A level equal to the requirement is enough (5 against 5), and 0
  // switches a requirement off.
  struct Case {
    int32_t needLevel, needRenWuID;
    std::string refusal;
  } cases[] = {{8, 1, a + " " + b}, {0, 1, " " + b}, {8, 0, a + " "}, {5, 0, ""}, {0, 0, ""}};
  for (const Case& c : cases) {
    point->needLevel = c.needLevel;
    point->needRenWuID = c.needRenWuID;
    EXPECT_EQ(point->JuJueText(5), c.refusal) << c.needLevel << " / " << c.needRenWuID;
  }

  // JuJueText was given the level as an argument, whereas ChuanSong reads it from the player, so
  // the player has to be set to 5 here.
  PlayerManager::Instance().GetPlayerDate().SetPlayerLevel(5);
  point->needLevel = 8;
  point->needRenWuID = 1;
  EXPECT_EQ(point->ChuanSong(), ChuanSongDian::kRefused);
  // The refusal reaches the player as the error hint, with the same text, and no loading starts.
  EXPECT_EQ(TiShi().CuoWuTiShi(), a + " " + b);
  EXPECT_FALSE(LoadSceneManager::Instance()->IsLoading());
}

TEST_F(ChuanSongDianTest, AnOpenPointLoadsItsMapAndAnEmptyOneLeadsNowhere) {
  // Both requirements are cleared so that the empty map name alone decides the result.
  point->needLevel = 0;
  point->needRenWuID = 0;
  // Copied, because the field is emptied on the next line and needed again for the real journey.
  const std::string target = point->jinRuMapName;
  point->jinRuMapName.clear();
  EXPECT_EQ(point->ChuanSong(), ChuanSongDian::kNowhere);
  EXPECT_FALSE(LoadSceneManager::Instance()->IsLoading());

  point->jinRuMapName = target;
  // The call returns while loading is still under way; the scene's name is compared only after it
  // has finished.
  EXPECT_EQ(point->ChuanSong(), ChuanSongDian::kLoading);
  ASSERT_TRUE(RunUntil([&] { return !LoadSceneManager::Instance()->IsLoading(); }));
  EXPECT_EQ(LoadSceneManager::Instance()->DangQianSceneName(), target);
}

}  // namespace

// Every point of the town is seen: a gate, the target map's name over it, a ring on the
// minimap; and the camera keeps its view inside the loaded map.
TEST_F(ChuanSongDianTest, EveryPointShowsAGateItsTargetsNameAndAMinimapMarker) {
  const LanguageDataManager& text = LanguageDataManager::Instance();
  for (ChuanSongDian* p :
       ChangJingManager::Instance()->GetScene().FindComponents<ChuanSongDian>()) {
    ASSERT_NE(p->Men.Get(), nullptr);
    const auto* gate = p->Men->GetComponent<engine::Sprite>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Path(), "Props/Portal");
    ASSERT_NE(p->menNameText.Get(), nullptr);
    EXPECT_EQ(p->menNameText->Text(), text.GetLanguageText("MapName_" + p->jinRuMapName));
    // The comparison above would also pass if both texts were empty, so a missing map name is
    // caught here.
    EXPECT_FALSE(p->menNameText->Text().empty()) << p->jinRuMapName;
    bool marked = false;
    for (engine::Object* child : p->GetObject().Children()) {
      // Children without a sprite give null and are skipped. The layer is checked along with the
      // picture, because the ring has to be on the minimap's layer to count.
      const auto* s = child->GetComponent<engine::Sprite>();
      marked |= s && s->Path() == "MiniMap/Portal" && child->Layer() == GetCreatureLayers().miniMap;
    }
    EXPECT_TRUE(marked) << p->jinRuMapName;
  }
  ASSERT_NE(CameraFollw::Instance(), nullptr);
  EXPECT_TRUE(CameraFollw::Instance()->MainCamera()->HasBounds());
}

// A language switch during play renames the gates like every other label.
TEST_F(ChuanSongDianTest, AGateIsRenamedOnALanguageSwitch) {
  LanguageDataManager& text = LanguageDataManager::Instance();
  const std::string key = "MapName_" + point->jinRuMapName;
  const std::string before = point->menNameText->Text();
  // No frame is stepped after the switch, so the call itself must update both labels.
  text.SetCurrentLanguageValue(static_cast<int32_t>(Language::English));
  const std::string english = text.GetLanguageText(key);
  // If both languages used the same name, the comparisons below would pass without any renaming.
  ASSERT_NE(english, before) << "the fixture names the map alike in both languages";
  EXPECT_EQ(point->menNameText->Text(), english);
  EXPECT_EQ(point->nextMapNameText->Text(), english);
}
