/*
 * Checks that a row of socket slots shows as many slots as an item has sockets, with an icon in
 * each filled one. The fixture builds the row by hand and makes items with a chosen socket value
 * and inserted gems; the test then reads back which objects are active.
 */
#include <gtest/gtest.h>

#include "LivingWorldFixture.h"
#include "creatures/AoCaos.h"
#include "engine/Sprite.h"
#include "items/ItemsData.h"

namespace {

class AoCaosTest : public LivingWorldTest {
 protected:
  // A row of four slots, each with its icon.
  AoCaos& Row() {
    // Stays open until the row is returned, so the slots, their icons and the references between
    // them are all set up inside one build scope.
    engine::Runtime::BuildScope build(rt);
    engine::Object& root = scene.CreateObject("AoCaos");
    auto* row = root.AddComponent<AoCaos>();
    for (int i = 0; i < 4; ++i) {
      engine::Object& slot = scene.CreateObject("AoCao", &root);
      auto* ui = slot.AddComponent<AoCaoUI>();
      engine::Object& icon = scene.CreateObject("Icon", &slot);
      ui->IconImage = engine::Ref<engine::Sprite>(icon.AddComponent<engine::Sprite>());
      row->AllAoCao.emplace_back(ui);
    }
    return *row;
  }
  // With no gems the inserted list is left unset rather than made empty.
  static ItemPtr Item(int32_t id, int32_t kongRandom, std::vector<int32_t> inserted) {
    auto d = std::make_shared<ItemsData>();
    d->ItemID = id;
    d->XiYouDu = static_cast<int32_t>(ItemQuality::Kong);
    d->ShuLiang = 1;
    d->KongRandom = kongRandom;
    if (!inserted.empty()) {
      d->XiangQianItemDatas.emplace();
      for (int32_t gem : inserted) {
        auto g = std::make_shared<ItemsData>();
        g->ItemID = gem;
        g->ShuLiang = 1;
        d->XiangQianItemDatas->push_back(g);
      }
    }
    return std::make_shared<ItemClass>(d);
  }
};

TEST_F(AoCaosTest, OneSlotPerSocketShowingWhatIsSetInIt) {
  AoCaos& row = Row();
  // ActiveSelf of the icon turns into 0 or 1, so one number per slot covers all three states.
  const auto shown = [&] {
    std::vector<int> out;  // per slot: -1 hidden, 0 empty, 1 with an icon
    for (auto& slot : row.AllAoCao) {
      out.push_back(!slot->GetObject().ActiveSelf() ? -1
                                                    : slot->IconImage->GetObject().ActiveSelf());
    }
    return out;
  };
  row.SetAoCao(Item(1002, 50, {3001}));  // two sockets, one filled
  EXPECT_EQ(shown(), (std::vector<int>{1, 0, -1, -1}));
  // The expected path comes from a fresh item 3001, so the test does not depend on the name of the
  // picture.
  EXPECT_EQ(row.AllAoCao[0]->IconImage->Path(),
            std::make_shared<ItemClass>(3001, 1, 1)->ItemSprite());
  row.SetAoCao(Item(1002, 100, {}));  // three empty sockets
  EXPECT_EQ(shown(), (std::vector<int>{0, 0, 0, -1}));
  row.SetAoCao(Item(1002, 0, {}));  // no sockets: the row stays as it was
  EXPECT_EQ(shown(), (std::vector<int>{0, 0, 0, -1}));
}

}  // namespace
