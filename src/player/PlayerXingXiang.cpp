/*
 * Builds the character's layered picture and dresses it from the equipment PlayerManager holds.
 * Waking creates the layers that are still missing; after that each refresh reads the slots again
 * and swaps picture paths or hides layers, so no equipment state is kept here. The living body and
 * the ghost are sibling objects switched as a pair, which leaves the single layers untouched. A
 * layer whose reference is empty is skipped.
 */
#include "player/PlayerXingXiang.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "player/YanJing.h"

namespace {

// The path follows from the item id, so id 1203 needs a picture at "ZhuangBeiSprite/ZB_1203". The
// item must not be null; callers test the slot first.
std::string ItemPicture(const ItemPtr& item) {
  return "ZhuangBeiSprite/ZB_" + std::to_string(item->ItemID());
}

void Show(engine::Ref<engine::Sprite>& layer, bool shown) {
  if (engine::Sprite* s = layer.Get()) s->GetObject().SetActive(shown);
}

void Picture(engine::Ref<engine::Sprite>& layer, const std::string& path) {
  if (engine::Sprite* s = layer.Get()) s->SetPath(path);
}

}  // namespace

void PlayerXingXiang::Awake() {
  BuildLayers();
}

void PlayerXingXiang::BuildLayers() {
  engine::Object& root = GetObject();
  engine::Scene& scene = root.GetScene();
  // Only an empty reference is filled, so objects the scene supplied are kept and a repeated call
  // creates no duplicates.
  if (!PlayerGO.Get())
    PlayerGO = engine::Ref<engine::Object>(&scene.CreateObject("PlayerGO", &root));
  if (!YouLingGO.Get()) {
    engine::Object& ghost = scene.CreateObject("YouLingGO", &root);
    ghost.AddComponent<engine::Sprite>()->SetPath("PlayerSprite/YouLing");
    ghost.SetActive(false);
    YouLingGO = engine::Ref<engine::Object>(&ghost);
  }
  engine::Object& body = *PlayerGO.Get();
  // New layers become children of PlayerGO, the object SetYouLing switches; a reference already
  // set is left alone.
  auto layer = [&](engine::Ref<engine::Sprite>& ref, const char* name) {
    if (ref.Get()) return;
    ref =
        engine::Ref<engine::Sprite>(scene.CreateObject(name, &body).AddComponent<engine::Sprite>());
  };
  layer(Tou, "Tou");
  layer(Shen, "Shen");
  layer(Shou_L, "Shou_L");
  layer(Shou_R, "Shou_R");
  layer(Jiao_L, "Jiao_L");
  layer(Jiao_R, "Jiao_R");
  // Built without the helper because this object also carries the YanJing component and its name
  // differs from the field. PlayerXingXiangView relies on that name to find the eyes.
  if (!YanJingWaiXiang.Get()) {
    engine::Object& eyes = scene.CreateObject("YanJing", &body);
    YanJingWaiXiang = engine::Ref<engine::Sprite>(eyes.AddComponent<engine::Sprite>());
    eyes.AddComponent<YanJing>();
  }
  layer(TouFa, "TouFa");
  layer(TouKui, "TouKui");
  layer(WuQi_L, "WuQi_L");
  layer(WuQi_R, "WuQi_R");
  layer(ChiBang, "ChiBang");
  layer(ZuoQi, "ZuoQi");
  // Head and hair get their pictures only here; the refresh merely shows or hides the hair.
  Picture(Tou, "PlayerSprite/Tou_0");
  Picture(TouFa, "PlayerSprite/TouFa_0");
}

void PlayerXingXiang::GengXinXingXiang() {
  const PlayerManager& pm = PlayerManager::Instance();
  if (const ItemPtr& helmet = pm.ZhuangBei_Tou()) {
    Show(TouKui, true);
    Picture(TouKui, ItemPicture(helmet));
    // Hair stays visible under a TouShi item and is hidden by every other category of headgear.
    Show(TouFa, helmet->ItemLeiXing() == static_cast<int32_t>(ItemLeiXing::TouShi));
  } else {
    Show(TouKui, false);
    Show(TouFa, true);
  }
  const ItemPtr& armour = pm.ZhuangBei_YiFu();
  Picture(Shen, armour ? ItemPicture(armour) : kBareBody);
  if (const ItemPtr& boots = pm.ZhuangBei_XieZi()) {
    // Boots need two pictures, with the endings _L and _R, whereas both hands share a single glove
    // picture.
    Picture(Jiao_L, ItemPicture(boots) + "_L");
    Picture(Jiao_R, ItemPicture(boots) + "_R");
  } else {
    Picture(Jiao_L, kBareFootL);
    Picture(Jiao_R, kBareFootR);
  }
  const ItemPtr& gloves = pm.ZhuangBei_ShouTao();
  const std::string hands = gloves ? ItemPicture(gloves) : kBareHand;
  Picture(Shou_L, hands);
  Picture(Shou_R, hands);
  const ItemPtr& mainHand = pm.ZhuangBei_Shou_L();
  // A filled hand is shown again here, so a refresh undoes an earlier YinCangWuQi that hid the
  // weapon.
  Show(WuQi_L, mainHand != nullptr);
  if (mainHand) Picture(WuQi_L, ItemPicture(mainHand));
  const ItemPtr& offHand = pm.ZhuangBei_Shou_R();
  Show(WuQi_R, offHand != nullptr);
  if (offHand) Picture(WuQi_R, ItemPicture(offHand));
}

void PlayerXingXiang::SetYouLing(bool t) {
  if (engine::Object* o = PlayerGO.Get()) o->SetActive(!t);
  if (engine::Object* o = YouLingGO.Get()) o->SetActive(t);
}

bool PlayerXingXiang::IsYouLing() const {
  // The ghost object's own active flag is the state; without that object the answer is false.
  const engine::Object* o = YouLingGO.Get();
  return o && o->ActiveSelf();
}

void PlayerXingXiang::YinCangWuQi(int i, bool b) {
  Show(i == 0 ? WuQi_L : WuQi_R, b);
}
