// A language switch in the field: every name the world shows is read again, not only the
// panels' labels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "core/GameManager.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/GuaiWu.h"
#include "creatures/NPC.h"
#include "creatures/Player.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/rows/Items.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"
#include "hud/PlayerUIXinXi.h"
#include "world/ChangJingManager.h"

namespace {

// Affix row of the real table: a prefix, so the drop's label carries an affix name too.
constexpr int32_t kColdAffix = 111;

// One label of the world: what it shows now, and what it must show in the current language.
struct Probe {
  std::string what;
  std::function<std::string()> shown, expected;
};

class WorldLabelsLanguageTest : public GameFixture {
 protected:
  void SetUp() override {
    config.contentDir = testsupport::RealContent();
    ASSERT_TRUE(BootToStart());
  }

  // A magic weapon with a prefix, dropped beside the character; the drop once it has landed.
  DiaoLuoItem* DropBeside() {
    const tables::Items* weapon = nullptr;
    for (const tables::Items& row : ExcelDataManager::Instance().GetList<tables::Items>()) {
      if (row.LeiXing() == static_cast<int32_t>(ItemLeiXing::Jian)) {
        weapon = &row;
        break;
      }
    }
    if (!weapon) return nullptr;
    auto data = std::make_shared<ItemsData>();
    data->ItemID = weapon->ID();
    data->XiYouDu = static_cast<int32_t>(ItemQuality::Magic);
    data->ShuLiang = 1;
    data->AffixesDatas_Q = std::vector<AffixeData>{{kColdAffix, {50}, {50}}};
    auto item = std::make_shared<ItemClass>(data);
    ChangJingManager* map = ChangJingManager::Instance();
    map->RenDiaoItem(item, Player::Instance()->GetObject().Position() + engine::Vec2{60, 0});
    StepFrames(Runtime(), 60);
    for (DiaoLuoItem* d : map->GetObject().GetComponentsInChildren<DiaoLuoItem>(false)) {
      if (d->Item() == item) return d;
    }
    return nullptr;
  }

  // Switches to English: each probe changed, to exactly what it must show.
  static void ExpectFollowed(const std::vector<Probe>& probes) {
    std::vector<std::string> before;
    for (const Probe& p : probes) before.push_back(p.shown());
    LanguageDataManager::Instance().SetCurrentLanguageValue(static_cast<int32_t>(Language::English));
    for (size_t i = 0; i < probes.size(); ++i) {
      const std::string expected = probes[i].expected();
      EXPECT_NE(probes[i].shown(), before[i]) << probes[i].what << " kept its first language";
      EXPECT_FALSE(expected.empty()) << probes[i].what;
      EXPECT_EQ(probes[i].shown(), expected) << probes[i].what;
    }
  }

  static LanguageDataManager& Text() { return LanguageDataManager::Instance(); }
};

TEST_F(WorldLabelsLanguageTest, InTheFieldMonstersGatherablesDropsAndTheMapName) {
  ASSERT_TRUE(EnterMap("Map1", 0));
  ChangJingManager* map = ChangJingManager::Instance();
  GuaiWu* monster = nullptr;
  for (GuaiWu* m : map->GetScene().FindComponents<GuaiWu>()) {
    if (m->GuaiWuID() > 0) monster = m;
  }
  CaiJiWuClass* spot = nullptr;
  for (CaiJiWuClass* c : map->GetScene().FindComponents<CaiJiWuClass>()) {
    if (c->CaiJiID() > 0) spot = c;
  }
  DiaoLuoItem* drop = DropBeside();
  const auto* hud = dynamic_cast<PlayerUIXinXi*>(IMapNameHud::Instance());
  ASSERT_TRUE(monster && spot && drop && hud);

  ExpectFollowed({
      {"monster", [&] { return monster->NameText->Text(); },
       [&] {
         return Text().GetLanguageText("Level") + " " + std::to_string(monster->Level()) + " " +
                Text().GetLanguageText("GName_" + std::to_string(monster->GuaiWuID()));
       }},
      {"gatherable", [&] { return spot->NameText->Text(); },
       [&] { return Text().GetLanguageText("CaiJiName_" + std::to_string(spot->CaiJiID())); }},
      {"drop", [&] { return drop->ItemName->Text(); },
       [&] {
         const ItemClass readAfresh(drop->Item()->ItemsData());
         return readAfresh.CiZhuiName() + readAfresh.ItemName();
       }},
      {"map name", [&] { return hud->MapNameText->Value(); },
       [&] { return Text().GetLanguageText("MapName_Map1"); }},
  });
}

// The town's NPCs: the name with the type in brackets over the head, and the name the
// NPC's panel reads.
TEST_F(WorldLabelsLanguageTest, InTownTheNPCsNameAndType) {
  ASSERT_TRUE(EnterMap("Map0", 0));
  NPC* npc = nullptr;
  for (NPC* n : ChangJingManager::Instance()->AllNPC()) {
    if (n->NPCClass() && n->NPCClass()->leiXing != NPCLeiXing::PingMin) npc = n;
  }
  ASSERT_NE(npc, nullptr);
  const auto name = [&] { return Text().GetNPCLanguageText("NPCName_" + std::to_string(npc->id)); };
  const auto kind = [&] {
    const auto value = static_cast<int32_t>(npc->NPCClass()->leiXing);
    return Text().GetNPCLanguageText("LeiXing_" + std::to_string(value));
  };
  ExpectFollowed({
      {"NPC label", [&] { return npc->NameText->Text(); },
       [&] { return name() + " (" + kind() + ")"; }},
      {"NPC data", [&] { return npc->NPCClass()->NPCName; }, name},
  });
}

}  // namespace
