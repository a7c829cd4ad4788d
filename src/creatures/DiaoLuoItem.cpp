/*
 * Runs a ground drop from placement to its return to the pool. SetItem clears what the previous
 * use left behind, switches the pick-up area off and starts the jump. Loot becomes collectable on
 * landing, while a thrown item first waits in FollowDengDai, which Update runs. The area's enabled
 * flag is itself the pick-up permission: LetShiQu sets it, CanShiQu reads it. A touch then hands
 * the item to the taker, and both success and timeout end in YinCang.
 */
#include "creatures/DiaoLuoItem.h"

#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "pool/PoolManager.h"
#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"

namespace {

// Shared by all drops; while it is empty, ShiQuItem falls back to the Player instance.
DiaoLuoItem::ShiQuFunc shiQuFunc;

}  // namespace

void DiaoLuoItem::SetShiQuFunc(ShiQuFunc f) {
  shiQuFunc = std::move(f);
}

bool DiaoLuoItem::GuangXiaoColor(ItemQuality q, engine::Color& out) {
  switch (q) {
    case ItemQuality::Rare:
      out = {1, 0.92156863f, 0.01568628f, 1};
      return true;
    case ItemQuality::Crafted:
      out = {1, 0.6f, 0, 1};
      return true;
    case ItemQuality::Sets:
      out = {0, 1, 0, 1};
      return true;
    case ItemQuality::Unique:
      out = {0.7f, 0.65f, 0.4f, 1};
      return true;
    // `out` stays untouched here, so callers must check the result before using the colour.
    default:
      return false;
  }
}

void DiaoLuoItem::SetItem(ItemPtr newItem, bool thrown) {
  item.reset();
  isDiu = thrown;
  dengDai = thrown ? DengDai::LiKai : DengDai::None;
  landed = false;
  if (auto* label = ItemName.Get()) label->GetObject().SetActive(false);
  xiaoShiTime = 0.0f;
  if (auto* area = Trigger.Get()) area->SetEnabled(false);
  item = std::move(newItem);
  SetItemICon();
  engine::Random& r = engine::Random::Shared();
  engine::Vec2 d;
  // 30 on both axes is about 42 units, below kLiKaiDistance (64), so a character still standing
  // where the jump began has not yet left the item.
  if (isDiu) {
    d.x = r.Range(0.0f, 1.0f) <= 0.5f ? 30.0f : -30.0f;
    d.y = r.Range(0.0f, 1.0f) <= 0.5f ? 30.0f : -30.0f;
  } else {
    d.x = r.Range(-20.0f, 20.0f);
    d.y = r.Range(-20.0f, 20.0f);
  }
  engine::Object& o = GetObject();
  // A jump left from an earlier use must not land on this item and open its area early.
  jump.Kill();
  jump = GetRuntime().GetTweens().Jump(o, o.Position() + d, 20.0f, 1, kJumpTime);
  jump.OnComplete([this] {
    if (auto* label = ItemName.Get()) label->GetObject().SetActive(true);
    landed = true;
    if (dengDai == DengDai::None) LetShiQu();
  });
}

void DiaoLuoItem::LetShiQu() {
  dengDai = DengDai::None;
  // The area stays off until then, so neither the character nor the pet notices the item.
  if (auto* area = Trigger.Get()) area->SetEnabled(true);
}

void DiaoLuoItem::FollowDengDai() {
  const Player* player = Player::Instance();
  if (!landed || dengDai == DengDai::None || !player) return;
  const float d = (player->GetObject().Position() - GetObject().Position()).Length();
  // One step per call with a shared threshold: at 65 units the wait turns to HuiLai, and a later
  // call at exactly 64 opens the area.
  if (dengDai == DengDai::LiKai && d > kLiKaiDistance)
    dengDai = DengDai::HuiLai;
  else if (dengDai == DengDai::HuiLai && d <= kLiKaiDistance)
    LetShiQu();
}

bool DiaoLuoItem::CanShiQu() const {
  const auto* area = Trigger.Get();
  return area && area->Enabled();
}

std::string DiaoLuoItem::NameText() const {
  if (!item) return {};
  std::string text = item->CiZhuiName() + item->ItemName();
  if (item->ItemConut() >= 2) text += " " + std::to_string(item->ItemConut());
  return text;
}

float DiaoLuoItem::PlateWidth(const std::string& text) {
  float em = 0.0f;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The UTF-8 lead byte gives the sequence length. Three and four byte characters count 1 em,
    // shorter ones 0.55: four ASCII letters make 2.2 em, so 2.2 * 6 + 4 = 17.2 units.
    const size_t n = c < 0x80 ? 1 : (c < 0xE0 ? 2 : (c < 0xF0 ? 3 : 4));
    em += n >= 3 ? 1.0f : 0.55f;
    i += n;
  }
  return em * kNameSize + 4.0f;
}

void DiaoLuoItem::SetItemICon() {
  if (!item) return;
  engine::Color glow;
  if (auto* g = GuangXiaoSprite.Get()) {
    const bool shows = GuangXiaoColor(item->ItemQualityEnum(), glow);
    g->GetObject().SetActive(shows);
    if (shows) g->SetColor(glow);
  }
  if (auto* icon = ItemIcon.Get()) icon->SetPath(item->ItemSprite());
  ShowName();
}

// Needs a non-null item; both callers check that first.
void DiaoLuoItem::ShowName() {
  if (auto* label = ItemName.Get()) {
    label->SetColor(item->ItemColor());
    label->SetText(NameText());
  }
  if (auto* plate = NamePlate.Get()) plate->SetSize(engine::Vec2{PlateWidth(NameText()), 8.0f});
}

void DiaoLuoItem::SetLanguageTextName() {
  if (!item) return;
  item->SetItem();  // the item's own name and affix names are read in the language of the day
  ShowName();
}

void DiaoLuoItem::Update(float dt) {
  FollowDengDai();
  // Time runs from SetItem, so the jump and a thrown item's wait count towards the 30 seconds.
  xiaoShiTime += dt;
  if (xiaoShiTime >= kXiaoShiTime) YinCang();
}

void DiaoLuoItem::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!CanShiQu()) return;
  const engine::Object& o = other.GetObject();
  // The character counts only with a solid collider, so its trigger areas collect nothing; the pet
  // counts only with a trigger.
  const bool player = !other.IsTrigger() && o.CompareTag("Player");
  const bool pet = other.IsTrigger() && o.CompareTag("ChongWu");
  if (player || pet) ShiQuItem();
}

void DiaoLuoItem::ShiQuItem() {
  if (!item || item->ItemConut() <= 0) {
    YinCang();
    return;
  }
  Player* player = Player::Instance();
  // Read before the taker runs, so the sound does not depend on what it does to the item.
  const bool gold = item->ItemID() == kJinBiItemID;
  const bool taken = shiQuFunc ? shiQuFunc(item) : player && player->ShiQuItem(item);
  if (taken) {
    MusicManager::OnObject(gold ? soundpaths::kJinBi : soundpaths::kShiQu, GetObject());
    YinCang();
  } else if (auto* label = ItemName.Get()) {
    label->SetText(NameText());  // the bag is full: it stays where it lies
  }
}

void DiaoLuoItem::YinCang() {
  // Stops a pending landing from showing the name and enabling the area on a pooled object.
  jump.Kill();
  engine::Object& o = GetObject();
  if (!o.ActiveSelf()) return;  // already back in the pool
  o.SetActive(false);
  PoolManager::Instance().AddPool(kPool, o);
}
