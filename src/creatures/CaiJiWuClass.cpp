/*
 * Runs a gathering spot from its placement to its replacement. SetCaiJi dresses the pooled object,
 * the trigger events open and close gathering through KaoJin and LiKai, and CaiJi adds progress
 * step by step. At full progress CaiJiWanCheng pays out and calls YinCang, which returns the spot
 * to the pool and asks the map for another of its kind. Player and spot refer to each other while
 * gathering is possible, so both ends of that link are kept in KaoJin and LiKai.
 */
#include "creatures/CaiJiWuClass.h"

#include "creatures/CreatureMap.h"
#include "creatures/Player.h"
#include "creatures/ShengWuClass.h"
#include "data/LanguageDataManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "items/MagicClass.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "pool/PoolManager.h"

namespace {

// Chooses the property that speeds up gathering of this kind; ore falls under the default.
AffixesLeiXing SpeedKind(CaiJiLeiXing kind) {
  switch (kind) {
    case CaiJiLeiXing::YaoCao:
      return AffixesLeiXing::TakeCaiJi_C;
    case CaiJiLeiXing::DiaoYu:
      return AffixesLeiXing::TakeCaiJi_Y;
    default:
      return AffixesLeiXing::TakeCaiJi_K;
  }
}

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// The id and kind are stored first because the name and the minimap marker are worked out from
// them. Progress is zeroed since the object may come from the pool with an earlier spot's value.
void CaiJiWuClass::SetCaiJi(CaiJiLeiXing kind, int32_t id) {
  caiJiID = id;
  caiJiLei = kind;
  if (auto* s = kuangShiSR.Get()) s->SetPath("CaiJiWu/CaiJi_" + std::to_string(id));
  SetLanguageTextName();
  t = 0.0f;
  SetJinDu(0.0f);
  GengXinZhuangTai();
}

void CaiJiWuClass::SetLanguageTextName() {
  if (caiJiID <= 0) return;  // still in the pool, never placed
  if (auto* label = NameText.Get()) {
    label->SetText(
        LanguageDataManager::Instance().GetLanguageText("CaiJiName_" + std::to_string(caiJiID)));
  }
}

void CaiJiWuClass::GengXinZhuangTai() {
  ++refreshCount;
  const bool quest = QuestDataManager::Instance().IsRenWu(ToInt(QuestEnum::CaiJi), caiJiID);
  // The last entry serves quest spots of every kind: index 3 in the default list of four. An index
  // outside the list, as with an empty list, gives an empty path.
  const size_t i = quest ? MiNiMapSprites.size() - 1 : static_cast<size_t>(caiJiLei);
  miNiMapPath = i < MiNiMapSprites.size() ? MiNiMapSprites[i] : std::string();
  if (auto* icon = MiNiMapIconSR.Get()) icon->SetPath(miNiMapPath);
}

void CaiJiWuClass::SetJinDu(float fill) {
  if (engine::Object* bar = JinDuImage.Get()) bar->SetLocalScale({fill, 1.0f});
}

// ---- the character at the spot --------------------------------------------------------------

void CaiJiWuClass::OnTriggerEnter2D(engine::Collider2D& other) {
  // Trigger colliders are ignored, so only a solid collider of the player counts as arriving.
  if (other.IsTrigger() || !other.GetObject().CompareTag("Player")) return;
  ShengWuClass* who = other.GetObject().GetComponentInParent<ShengWuClass>();
  PlayerManager& pm = PlayerManager::Instance();
  KaoJin(who, pm.IsInitialised() ? pm.GetMagic(SpeedKind(caiJiLei)) : nullptr);
}

void CaiJiWuClass::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.IsTrigger() || !other.GetObject().CompareTag("Player")) return;
  LiKai();
}

void CaiJiWuClass::KaoJin(ShengWuClass* who, const MagicClass* speedMagic) {
  SetActive(XuanZeGO.Get(), true);
  SetActive(XinXiGO.Get(), true);
  isStart = true;
  t = 0.0f;
  SetJinDu(0.0f);
  player = engine::Ref<ShengWuClass>(who);
  // The character remembers the spot it stands at: its caiJi state gathers here.
  if (auto* p = dynamic_cast<::Player*>(who)) p->SetCaiJiDuiXiang(this);
  // The property counts in percent: a value of 20 gives speed 1.2, and the 5 s of work are done in
  // about 4.2 s.
  speed = speedMagic ? 1.0f + static_cast<float>(speedMagic->AddConust()) * 0.01f : 1.0f;
}

// Progress is left as it stands; the next KaoJin starts again from zero, so gathering cannot be
// continued after walking away.
void CaiJiWuClass::LiKai() {
  SetActive(XuanZeGO.Get(), false);
  SetActive(XinXiGO.Get(), false);
  isStart = false;
  if (auto* p = dynamic_cast<::Player*>(player.Get())) p->SetCaiJiDuiXiang(nullptr);
}

// ---- gathering ------------------------------------------------------------------------------

void CaiJiWuClass::CaiJi(float step) {
  t += speed * step;
  SetJinDu(t / timeMax);
  if (t >= timeMax) CaiJiWanCheng();
}

// YinCang comes last because it gives the object to the pool, while the loot still needs the
// spot's position. The quest count goes up before the map refreshes its spots, so that refresh can
// see the new count.
void CaiJiWuClass::CaiJiWanCheng() {
  PlayerManager& pm = PlayerManager::Instance();
  if (pm.IsInitialised()) pm.XiaoHaoNaiJiu();
  ICreatureMap* map = ICreatureMap::Instance();
  if (map) map->DiaoLuoCaiJiItem(static_cast<int32_t>(caiJiLei), caiJiID, GetObject().Position());
  QuestDataManager::Instance().AddCaiJi(caiJiID, 1);
  if (map) map->GengXinCaijiWuZhuangTai();
  YinCang();
}

void CaiJiWuClass::YinCang() {
  if (isStart) LiKai();  // the character must not go on gathering a spot that is gone
  engine::Object& o = GetObject();
  // Read before the object is switched off. A spot that was already inactive, or that the map does
  // not hold, asks for no replacement, so hiding it twice does not bring two new spots.
  const bool wasOnMap = o.ActiveSelf();
  o.SetActive(false);
  PoolManager::Instance().AddPool(kPool, o);
  ICreatureMap* map = ICreatureMap::Instance();
  if (!wasOnMap || !map || !map->HoldsObject(o)) return;
  switch (caiJiLei) {
    case CaiJiLeiXing::KuangShi:
      map->SuiJiShuaKuang();
      break;
    case CaiJiLeiXing::YaoCao:
      map->SuiJiShuaCao();
      break;
    case CaiJiLeiXing::DiaoYu:
      map->SuiJiShuaYu();
      break;
  }
}
