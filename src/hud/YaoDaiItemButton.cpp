/*
 * Shows one belt slot and spends its item, with a cooldown between uses. Build comes first for
 * anything to be seen: the other methods reach the parts through references it fills, and skip
 * those that are null. A tap (DianJi) and the automatic path (ZiDongHeYao) both test the cooldown
 * and then meet in UserItem, which passes the item to PlayerManager and starts the cooldown that
 * FixedUpdate runs out. SetYaoDaiItem changes the item from outside and resets that state.
 */
#include "hud/YaoDaiItemButton.h"

#include <string>

#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "player/PlayerManager.h"
#include "ui/TiShiManager.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;

void YaoDaiItemButton::Build(float size, int keyNumber) {
  engine::Object& root = GetObject();
  RectOf(root).SetSize({size, size});
  engine::ui::Image& slot = w::MakeFrame(root, "Slot", {size, size}, engine::ui::Skin::kSlot);
  RectOf(slot.GetObject()).Stretch();
  auto* b = slot.GetObject().AddComponent<engine::ui::Button>();
  MyButton = engine::Ref<engine::ui::Button>(b);
  b->onClick.AddListener([this] { DianJi(); });

  engine::Object& content = w::Node(slot.GetObject(), "FuJi", {size, size});
  RectOf(content).Stretch();
  FuJi = engine::Ref<engine::Object>(&content);
  engine::ui::Image& icon = w::MakeImage(content, "IconImage", "", {size, size});
  // The inset is 14% of the size on each side, so a button of 100 units leaves a 72-unit square
  // for the icon.
  RectOf(icon.GetObject()).Stretch({size * 0.14f, size * 0.14f, size * 0.14f, size * 0.14f});
  icon.raycastTarget = false;
  IconImage = engine::Ref<engine::ui::Image>(&icon);
  engine::ui::Text& count = w::MakeText(content, "ShuLiangText", "", size * 0.3f, {size, size * 0.4f});
  RectOf(count.GetObject()).Place({1, 0}, {1, 0}, {-14, 8}, {size - 20, size * 0.36f});
  count.alignment = engine::ui::TextAnchor::LowerRight;
  ShuLiangText = engine::Ref<engine::ui::Text>(&count);

  engine::ui::Image& sweep = w::MakeImage(slot.GetObject(), "TimeImage", engine::ui::Skin::kWhite, {size, size});
  RectOf(sweep.GetObject()).Stretch({6, 6, 6, 6});
  sweep.type = engine::ui::ImageType::Filled;
  sweep.fillMethod = engine::ui::FillMethod::Radial360;
  sweep.color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
  // The sweep covers the slot, so it must not catch taps itself: a tap during the cooldown still
  // has to reach the button for DianJi to answer it.
  sweep.raycastTarget = false;
  TimeImage = engine::Ref<engine::ui::Image>(&sweep);
  sweep.GetObject().SetActive(false);

  engine::ui::Text& key = w::MakeText(slot.GetObject(), "JianText", std::to_string(keyNumber),
                                      size * 0.22f, {size * 0.3f, size * 0.3f});
  RectOf(key.GetObject()).Place({0, 1}, {0, 1}, {8, -4}, {size * 0.3f, size * 0.3f});
  key.alignment = engine::ui::TextAnchor::UpperLeft;
  key.color = engine::ui::Skin::kDimColor;
  JianText = engine::Ref<engine::ui::Text>(&key);
}

void YaoDaiItemButton::Awake() {
  SetIcon();
}

// Setting an item, even the same one again, ends a running cooldown. A null item empties the
// button.
void YaoDaiItemButton::SetYaoDaiItem(ItemPtr it) {
  item = std::move(it);
  time = 0.0f;
  isCD = false;
  if (engine::ui::Image* sweep = TimeImage.Get()) sweep->GetObject().SetActive(false);
  SetIcon();
}

void YaoDaiItemButton::SetIcon() {
  engine::Object* content = FuJi.Get();
  if (!item || item->ItemConut() <= 0) {
    // Only the content group goes: the slot frame and the key label hang outside it and stay
    // visible on an empty button.
    if (content) content->SetActive(false);
    return;
  }
  if (content) content->SetActive(true);
  if (engine::ui::Image* icon = IconImage.Get()) icon->path = item->ItemSprite();
  if (engine::ui::Text* count = ShuLiangText.Get()) {
    count->SetText(item->ItemConut() == 1 ? std::string() : std::to_string(item->ItemConut()));
  }
}

void YaoDaiItemButton::DianJi() {
  if (isCD) {
    if (TiShiManager* tiShi = TiShiManager::Instance()) {
      tiShi->SetCuoWuTiShi(LanguageDataManager::Instance().GetLanguageText("TS_NoUse"));
    }
    return;
  }
  UserItem();
}

void YaoDaiItemButton::UserItem() {
  if (item && item->ItemConut() > 0) {
    // Hold the item: using up its last unit takes it out of the belt, which redraws this button.
    const ItemPtr used = item;
    PlayerManager::Instance().UseItem(used, 0);
    // The cooldown starts after UseItem because a redraw during that call, if it comes through
    // SetYaoDaiItem, clears it. Started earlier, it would be lost with the last unit.
    isCD = true;
    time = 0.0f;
    if (engine::ui::Image* sweep = TimeImage.Get()) {
      sweep->SetFillAmount(1.0f);
      sweep->GetObject().SetActive(true);
    }
  } else {
    item.reset();
  }
  SetIcon();
}

bool YaoDaiItemButton::HasEffect(int32_t leiXing) const {
  if (!item) return false;
  for (const ItemEffect& e : item->ItemXiaoGuo()) {
    if (e.LeiXing() == leiXing) return true;
  }
  return false;
}

bool YaoDaiItemButton::ZiDongHeYao(int32_t leiXing) {
  if (!item || isCD) return false;
  if (!HasEffect(leiXing)) return false;
  UserItem();
  return true;
}

void YaoDaiItemButton::FixedUpdate(float step) {
  if (!isCD) return;
  time += step;
  // The fill is 1 minus the seconds passed, which empties exactly at the end only because
  // kCoolDown is 1. With steps of 0.25 it goes 0.75, 0.5, 0.25, 0, and the fourth step ends the
  // cooldown.
  if (engine::ui::Image* sweep = TimeImage.Get()) sweep->SetFillAmount(1.0f - time);
  if (time >= kCoolDown) {
    isCD = false;
    time = 0.0f;
    if (engine::ui::Image* sweep = TimeImage.Get()) sweep->GetObject().SetActive(false);
  }
}
