// The real game on a real field: the real start scene, content, templates and map. Cold and
// poison from a worn weapon on a monster of the field, and a drop picked up and worn at once.
#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/BuffController.h"
#include "creatures/BuffIcon.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/GuaiWu.h"
#include "creatures/Player.h"
#include "data/ExcelDataManager.h"
#include "data/rows/Items.h"
#include "data/rows/Map.h"
#include "data/rows/MonstersDate.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"
#include "items/ItemsData.h"
#include "player/PlayerManager.h"
#include "world/ChangJingManager.h"

namespace {

// Affix rows of the real table that add an element to a weapon.
constexpr int32_t kColdAffix = 111;
constexpr int32_t kPoisonAffix = 113;

class FieldInPlayTest : public GameFixture {
 protected:
  void SetUp() override {
    config.contentDir = testsupport::RealContent();
    ASSERT_TRUE(StartIn("Map1", 0));
    player = Player::Instance();
  }

  // The first sword of the table that a new character can wield.
  static const tables::Items* StarterSword() {
    const PlayerManager& pm = PlayerManager::Instance();
    for (const tables::Items& row : ExcelDataManager::Instance().GetList<tables::Items>()) {
      if (row.LeiXing() == static_cast<int32_t>(ItemLeiXing::Jian) && row.NLevel() <= 1 &&
          row.ZhuanShuID() <= 0 && row.NStr() <= pm.PlayerStr() && row.NDex() <= pm.PlayerDex()) {
        return &row;
      }
    }
    return nullptr;
  }

  // The starter sword rolled magic with one element affix at the middle of its ranges, worn.
  void WearWeaponWith(int32_t affix) {
    const tables::Items* sword = StarterSword();
    ASSERT_NE(sword, nullptr);
    auto data = std::make_shared<ItemsData>();
    data->ItemID = sword->ID();
    data->XiYouDu = static_cast<int32_t>(ItemQuality::Magic);
    data->ShuLiang = 1;
    data->AffixesDatas_Q = std::vector<AffixeData>{{affix, {50}, {50}}};
    auto weapon = std::make_shared<ItemClass>(data);
    data->NaiJiu = weapon->NaiJiuMax();
    PlayerManager& pm = PlayerManager::Instance();
    ASSERT_TRUE(pm.AddBeiBaoItem(weapon));
    weapon->GetMiaoShu();
    ASSERT_EQ(pm.UseItem(weapon, 0), 0);
    ASSERT_NE(player->YuanSuDamages(), nullptr) << "the worn element reaches the character";
  }

  // A monster of the real table that does not shrug the element off, out of the character's
  // sight so that neither starts a fight.
  GuaiWu& MonsterBeside(bool cold) {
    int32_t id = 0;
    for (const tables::MonstersDate& row :
         ExcelDataManager::Instance().GetList<tables::MonstersDate>()) {
      const int32_t res = cold ? row.ColdRes().front() : row.PoisonRes().front();
      if (res < 50) {
        id = row.ID();
        break;
      }
    }
    GuaiWu* m = ChangJingManager::Instance()->GetGuaiWu(
        id, player->GetObject().Position() + engine::Vec2{400, 0});
    EXPECT_NE(m, nullptr);
    return *m;
  }

  void Hit(GuaiWu& monster) {
    monster.ShouShang(player, 1, AttackRangeEnum::Melee, player->YuanSuDamages());
  }

  Player* player = nullptr;
};

TEST_F(FieldInPlayTest, APoisonWeaponHurtsAMonsterOverTimeAndShowsItsIcon) {
  WearWeaponWith(kPoisonAffix);
  GuaiWu& monster = MonsterBeside(false);
  StepFrames(Runtime(), 1);
  Hit(monster);
  const int64_t before = monster.HP();  // after the blow itself
  ASSERT_TRUE(monster.IsZhongDuNow());
  BuffIcon* icon = monster.Buffs()->GetBuff(BuffEnum::ZhongDu);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->GetObject().ActiveInHierarchy());
  EXPECT_EQ(icon->IconImage->Path(), "BuffIcons/Icon_Buff_1");
  const int64_t points = icon->Record().Damage;
  ASSERT_GT(points, 0);

  StepFrames(Runtime(), 60 * 20);
  EXPECT_LT(monster.HP(), before);
  EXPECT_GE(before - monster.HP(), points - 1);  // the float timer may leave the last point
  EXPECT_FALSE(monster.IsZhongDuNow());
  EXPECT_EQ(monster.Buffs()->GetBuff(BuffEnum::ZhongDu), nullptr);
}

TEST_F(FieldInPlayTest, AColdWeaponFreezesAMonsterWhichSlowsUntilItThaws) {
  WearWeaponWith(kColdAffix);
  GuaiWu& monster = MonsterBeside(true);
  StepFrames(Runtime(), 1);
  const float speed = monster.Speed();
  const float interval = monster.HitSpeed();
  Hit(monster);
  ASSERT_TRUE(monster.IsBingDongNow());
  ASSERT_NE(monster.Buffs()->GetBuff(BuffEnum::BingDong), nullptr);
  EXPECT_FLOAT_EQ(monster.Speed(), speed * 0.5f);
  EXPECT_FLOAT_EQ(monster.HitSpeed(), interval * 2.0f);

  StepFrames(Runtime(), 60 * 20);
  EXPECT_FALSE(monster.IsBingDongNow());
  EXPECT_FLOAT_EQ(monster.Speed(), speed);
}

TEST_F(FieldInPlayTest, TheCharacterCarriesItsOwnBuffRow) {
  ASSERT_NE(player->Buffs(), nullptr);
  player->AddBuff({BuffEnum::BingDong, 0, DamageEnum::Cold, 1.0f});
  EXPECT_TRUE(player->IsBingDongNow());
}

TEST_F(FieldInPlayTest, ADropPickedUpIsWornAtOnce) {
  const tables::Items* sword = StarterSword();
  ASSERT_NE(sword, nullptr);
  // Made as a monster's drop is, and left at the character's feet.
  auto drop =
      std::make_shared<ItemClass>(sword->ID(), static_cast<int32_t>(ItemQuality::Noraml), 1);
  ASSERT_GT(drop->NaiJiu(), 0);
  EXPECT_FALSE(drop->IsNoUse());
  PlayerManager& pm = PlayerManager::Instance();
  const size_t bag = pm.InventoryList().size();
  ChangJingManager* map = ChangJingManager::Instance();
  map->RenDiaoItem(drop, player->GetObject().Position() + engine::Vec2{60, 0});
  StepFrames(Runtime(), 90);  // it lands
  DiaoLuoItem* onGround = nullptr;
  for (DiaoLuoItem* d : map->GetObject().GetComponentsInChildren<DiaoLuoItem>(false)) {
    if (d->Item() == drop) onGround = d;
  }
  ASSERT_NE(onGround, nullptr);
  const engine::Vec2 at = onGround->GetObject().Position();
  player->Rbody()->MovePosition(at);
  player->GetObject().SetPosition(at);
  ASSERT_TRUE(RunUntil([&] { return pm.InventoryList().size() > bag; }, 3.0));
  // No description rebuild in between: the item page's first press works.
  EXPECT_EQ(pm.UseItem(drop, 0), 0);
  EXPECT_EQ(pm.ZhuangBei_Shou_L(), drop);
  const std::string durability =
      " " + std::to_string(drop->NaiJiu()) + " / " + std::to_string(drop->NaiJiuMax());
  bool shown = false;
  for (const std::string& line : drop->MiaoShu())
    shown = shown || line.find(durability) != std::string::npos;
  EXPECT_TRUE(shown) << "the description reads the durability the item has";
}

// An item the player throws away stays on the ground while the character stands by it, and is
// picked up again only after the character walked off and came back.
TEST_F(FieldInPlayTest, AThrownItemWaitsUntilTheCharacterLeftAndCameBack) {
  PlayerManager& pm = PlayerManager::Instance();
  auto ore = std::make_shared<ItemClass>(200100, static_cast<int32_t>(ItemQuality::Noraml), 1);
  const size_t bag = pm.InventoryList().size();
  ChangJingManager* map = ChangJingManager::Instance();
  const engine::Vec2 home = player->GetObject().Position();
  map->DiuQiItem(ore, home);
  StepFrames(Runtime(), 30);
  DiaoLuoItem* onGround = nullptr;
  for (DiaoLuoItem* d : map->GetObject().GetComponentsInChildren<DiaoLuoItem>(false)) {
    if (d->Item() == ore) onGround = d;
  }
  ASSERT_NE(onGround, nullptr);
  const auto stand = [&](engine::Vec2 at) {
    player->Rbody()->MovePosition(at);
    player->GetObject().SetPosition(at);
    StepFrames(Runtime(), 60);
  };
  const engine::Vec2 at = onGround->GetObject().Position();
  stand(at);
  EXPECT_EQ(pm.InventoryList().size(), bag) << "not back in the bag while standing on it";
  EXPECT_FALSE(onGround->CanShiQu());
  stand(at + engine::Vec2{DiaoLuoItem::kLiKaiDistance * 2, 0});
  stand(at);
  EXPECT_GT(pm.InventoryList().size(), bag) << "picked up after walking away and back";
}

// Every field's monsters include several kinds whose blows carry an element, and a frost
// monster's blow freezes the character with the frozen icon over its head.
TEST_F(FieldInPlayTest, MonstersOfEveryFieldHitWithElementsAndFreezeTheCharacter) {
  const ExcelDataManager& tables = ExcelDataManager::Instance();
  for (const tables::Map& field : tables.GetList<tables::Map>()) {
    if (field.Guais().empty()) continue;
    int withElements = 0;
    for (const auto& e : field.Guais()) {
      withElements += !tables.Get<tables::MonstersDate>(e.id)->YuanSu().empty();
    }
    EXPECT_GE(withElements, 2) << field.ID();
  }

  int32_t frost = 0;
  for (const tables::MonstersDate& row : tables.GetList<tables::MonstersDate>()) {
    for (const auto& e : row.YuanSu()) {
      if (e.k == static_cast<int32_t>(DamageEnum::Cold) && frost == 0) frost = row.ID();
    }
  }
  ASSERT_NE(frost, 0);
  GuaiWu* monster = ChangJingManager::Instance()->GetGuaiWu(
      frost, player->GetObject().Position() + engine::Vec2{400, 0});
  ASSERT_NE(monster, nullptr);
  ASSERT_NE(monster->YuanSuDamages(), nullptr) << "the kind's elements reach the spawned monster";
  StepFrames(Runtime(), 1);
  player->ShouShang(monster, 1, AttackRangeEnum::Melee, monster->YuanSuDamages());
  ASSERT_TRUE(player->IsBingDongNow());
  BuffIcon* icon = player->Buffs()->GetBuff(BuffEnum::BingDong);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->GetObject().ActiveInHierarchy());
  EXPECT_EQ(icon->IconImage->Path(), "BuffIcons/Icon_Buff_0");
}

}  // namespace
