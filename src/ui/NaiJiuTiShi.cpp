/*
 * Shows a small figure whose pictures are coloured by the durability of the worn equipment. Build
 * creates the pictures hidden, and SetNaiJiuTiShi must be called again after equipment or
 * durability changes, as it works from the slots it is given. The whole figure appears as soon as
 * one worn item has durability below 2.
 */
#include "ui/NaiJiuTiShi.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"

namespace {

// Indexed like kAt and images. Entries 0 to 4 must keep the order of the body array in
// SetNaiJiuTiShi; the last two are the hands.
constexpr const char* kPictures[] = {"UI/NaiJiu_Tou",     "UI/NaiJiu_Shen",  "UI/NaiJiu_YaoDai",
                                     "UI/NaiJiu_ShouTao", "UI/NaiJiu_XieZi", "UI/NaiJiu_WuQi",
                                     "UI/NaiJiu_WuQi"};
// Where each slot sits in the little figure (canvas units from the group's centre).
constexpr engine::Vec2 kAt[] = {{0, 52},  {0, 8},    {0, -26}, {-44, -12},
                                {0, -60}, {-52, 20}, {52, 20}};

// Tints one worn slot by its durability; true when it counts as worn out.
bool Tint(engine::ui::Image* img, const ItemClass& item) {
  // Durability 0 or less gives red, 1 yellow, and 2 or more white. The result counts even when the
  // picture is missing.
  const int32_t n = item.NaiJiu();
  if (img)
    img->color = n <= 0 ? NaiJiuTiShi::kRed : n == 1 ? NaiJiuTiShi::kYellow : NaiJiuTiShi::kWhite;
  return n < 2;
}

}  // namespace

std::vector<std::string> NaiJiuTiShi::Pictures() {
  std::vector<std::string> out(std::begin(kPictures), std::end(kPictures));
  // Adds the shield picture, which is not in the table because the right hand switches to it
  // later.
  out.emplace_back(JianDunSprites[0]);
  return out;
}

void NaiJiuTiShi::Build(engine::Object& parent) {
  engine::Object& group = engine::ui::widgets::Node(parent, "NaiJiuTiShi", {160, 160});
  engine::ui::RectOf(group).Place({1, 1}, {1, 1}, {-40, -240}, {160, 160});
  for (int i = 0; i < kSlotCount; ++i) {
    engine::ui::Image& img =
        engine::ui::widgets::MakeImage(group, kPictures[i], kPictures[i], {40, 40});
    // Lets clicks pass through the figure to whatever lies beneath it.
    img.raycastTarget = false;
    engine::ui::RectOf(img.GetObject()).SetAnchoredPosition(kAt[i]);
    images[i] = engine::Ref<engine::ui::Image>(&img);
  }
  FuJi = engine::Ref<engine::Object>(&group);
  group.SetActive(false);
}

void NaiJiuTiShi::SetNaiJiuTiShi(const NaiJiuSlots& worn) {
  ++refreshCount;
  bool anyWorn = false;
  const std::shared_ptr<ItemClass>* body[] = {&worn.tou, &worn.shen, &worn.yaoDai, &worn.shouTao,
                                              &worn.xieZi};
  for (int i = 0; i < 5; ++i) {
    // Using |= rather than || matters: Tint runs for each filled slot even after a worn one is
    // found.
    if (*body[i]) anyWorn |= Tint(images[i].Get(), **body[i]);  // an empty slot keeps its look
  }
  if (engine::ui::Image* left = images[ZuoShou].Get()) {
    // Unlike a body slot, an empty hand hides its picture.
    left->GetObject().SetActive(worn.zuoShou != nullptr);
    if (worn.zuoShou) anyWorn |= Tint(left, *worn.zuoShou);
  }
  if (engine::ui::Image* right = images[YouShou].Get()) {
    right->GetObject().SetActive(worn.youShou != nullptr);
    if (worn.youShou) {
      const bool shield = worn.youShou->ItemLeiXing() == static_cast<int32_t>(ItemLeiXing::DunPai);
      // The right hand may hold a shield or something else, so its picture is chosen anew on each
      // refresh: index 0 for a shield, 1 otherwise.
      right->path = JianDunSprites[shield ? 0 : 1];
      anyWorn |= Tint(right, *worn.youShou);
    }
  }
  if (engine::Object* g = FuJi.Get()) g->SetActive(anyWorn);
  engine::Log::Debug(anyWorn ? "wear warning shown" : "wear warning hidden");
}

bool NaiJiuTiShi::IsShown() const {
  return FuJi && FuJi->ActiveSelf();
}
