/*
 * Sets up an NPC in a map, keeps a blacksmith's stock between visits and reacts to the player
 * standing near. Awake creates the parts that are not assigned yet, then Start loads the table row
 * through GetNPCData and registers with the map. SetNPC composes the shown name and ends by
 * refreshing the quest marker, so a language change refreshes both. The optional `npc` stays empty
 * when the id has no row, and the code that uses it has to check that first.
 */
#include "creatures/NPC.h"

#include <algorithm>

#include "creatures/CreatureMap.h"
#include "creatures/CreatureTemplates.h"
#include "creatures/CreatureViews.h"
#include "creatures/DuiBai.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "items/ItemManager.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestEnums.h"
#include "save/SaveManager.h"
#include "save/SaveStoreError.h"

namespace {

// Counts attempts, not items: an attempt may yield nothing, so a stock holds at most 20.
constexpr int kStockTries = 20;
// A blacksmith's stock follows the character in bands of levels: at least the map's level,
// and up to the top of the character's band, so the shop always has something ahead.
constexpr int32_t kStockBand = 5;
constexpr float kDuiBaiHeight = 34.0f;  // over the name; the quest marker waits behind it

template <class T>
T* Child(engine::Object& root, const char* name, engine::Vec2 at, bool active) {
  engine::Object& o = root.GetScene().CreateObject(name, &root);
  o.SetLocalPosition(at);
  o.SetActive(active);
  return o.AddComponent<T>();
}

}  // namespace

void NPC::Awake() {
  engine::Object& root = GetObject();
  // Each part is made only when its reference is empty, so one assigned beforehand keeps its own
  // look and position.
  if (!NameText)
    NameText = engine::Ref<engine::Label>(Child<engine::Label>(root, "NameText", {0, 30}, true));
  if (!RenWuTiShiImage) {
    RenWuTiShiImage =
        engine::Ref<engine::Sprite>(Child<engine::Sprite>(root, "RenWuTiShi", {0, 44}, false));
  }
  if (!MiNiMapIcon) {
    MiNiMapIcon = engine::Ref<engine::Sprite>(Child<engine::Sprite>(root, "MiNiMap", {0, 0}, true));
    MiNiMapIcon->GetObject().SetLayer(GetCreatureLayers().miniMap);
    MiNiMapIcon->GetObject().SetLocalScale({kMiniMapScale, kMiniMapScale});
  }
  if (!XuanZeGO) {
    auto* ring = Child<engine::SpriteRenderer>(root, "XuanZe", {0, 0}, false);
    ring->SetPath("UI/XuanZe");
    ring->SetSortingLayer(engine::sorting::kDecal);
    XuanZeGO = engine::Ref<engine::Object>(ring->GetObject());
  }
  if (!DuiBaiZuJian) {
    engine::Object& bubble = root.GetScene().CreateObject("DuiBai", &root);
    bubble.SetLocalPosition({0, kDuiBaiHeight});
    DuiBaiZuJian = engine::Ref<DuiBai>(&DuiBai::Make(bubble));
  }
}

void NPC::Start() {
  GetNPCData();
  // Set only once a map has taken the NPC, so a repeated Start neither adds it twice nor gives up
  // when there was no map before.
  if (registered) return;
  if (ICreatureMap* map = ICreatureMap::Instance()) {
    map->AddNPC(this);
    registered = true;
  }
}

bool NPC::IsGongNeng() const {
  return npc && (npc->leiXing == NPCLeiXing::TieJiang || npc->leiXing == NPCLeiXing::ZhuBaoShang);
}

void NPC::GetNPCData() {
  // The leading :: is needed because the member function NPCClass hides the type of the same name
  // inside this class.
  npc = ::NPCClass::Make(id);
  // LoadStock appends, so a second call without this would double the goods.
  xieDaiItemsList.clear();
  if (!npc) {
    engine::Log::Error("NPC " + std::to_string(id) + " has no row in the NPC table");
    return;
  }
  if (npc->leiXing == NPCLeiXing::TieJiang) LoadStock();
  SetNPC();
}

int32_t NPC::StockLevel() {
  ICreatureMap* map = ICreatureMap::Instance();
  const int32_t mapLevel = map ? map->ChangJingLevel() : 1;
  const int32_t level = std::max(PlayerManager::Instance().PlayerLevel(), 1);
  // Integer division rounds up to the top of the band: levels 1 to 5 give 5, 6 gives 10 and 12
  // gives 15. On a map of level 20 a level 12 character gets 20.
  return std::max(mapLevel, ((level - 1) / kStockBand + 1) * kStockBand);
}

void NPC::LoadStock() {
  const std::string key = StockKey();
  // Compared with the level saved beside the stock. On a low map, character levels 9 and 10 both
  // give 10 and keep the goods, while 11 gives 15 and rolls new ones.
  const int32_t level = StockLevel();
  SaveManager& store = SaveManager::Instance();
  // The stock is kept between visits while the character stays in its band.
  if (store.IsOpen() && store.IsCunZai(key) && store.Load<int32_t>(StockLevelKey()) == level) {
    xieDaiItemsData = store.Load<std::vector<ItemsDataPtr>>(key);
    for (const ItemsDataPtr& data : xieDaiItemsData) {
      if (data) xieDaiItemsList.push_back(std::make_shared<ItemClass>(data));
    }
    return;
  }
  for (int i = 0; i < kStockTries; ++i) {
    if (ItemPtr item = ItemManager::Instance().GetNPCItem(level)) {
      xieDaiItemsList.push_back(std::move(item));
    }
  }
  SaveStock(level);
}

void NPC::SaveStock(int32_t level) {
  SaveManager& store = SaveManager::Instance();
  // Without an open store the stock lives only as long as this object.
  if (!store.IsOpen()) return;
  xieDaiItemsData.clear();
  for (const ItemPtr& item : xieDaiItemsList) xieDaiItemsData.push_back(item->ItemsData());
  try {
    // Both keys belong in one batch: LoadStock tests only for the stock and then reads its level
    // too, so they have to be written together.
    SaveManager::Batch batch(store, SaveManager::Batch::Counted::No);
    store.Save(StockKey(), xieDaiItemsData);
    store.Save(StockLevelKey(), level);
    batch.Commit();
  } catch (const SaveStoreError& e) {
    // A failed save is only logged; the goods in memory stay on sale.
    engine::Log::Error(std::string("save: the blacksmith's stock could not be kept: ") + e.what());
  }
}

std::string NPC::StockKey() const {
  return "NPCItems_" + std::to_string(id);
}

std::string NPC::StockLevelKey() const {
  return "NPCItemsLevel_" + std::to_string(id);
}

void NPC::SetNPC() {
  if (!npc) return;
  std::string name = npc->NPCName;
  if (npc->leiXing != NPCLeiXing::PingMin) {
    const LanguageDataManager& text = LanguageDataManager::Instance();
    name += text.WordGap() + "(" +
            text.GetNPCLanguageText(
                "LeiXing_" + std::to_string(static_cast<int32_t>(npc->leiXing))) +
            ")";
  }
  if (auto* label = NameText.Get()) label->SetText(name);
  GengXinZhuangTai();
}

void NPC::SetLanguageTextName() {
  if (!npc) return;
  // The texts come first, because SetNPC builds the label from npc->NPCName.
  npc->SetTexts();
  SetNPC();
}

int32_t NPC::RenWuIconIndex(const std::vector<int32_t>& states) {
  // Tested first, because all_of is true for an empty list and would report "all done".
  if (states.empty()) return -1;
  const auto any = [&](QuestZhuangTai z) {
    return std::find(states.begin(), states.end(), ToInt(z)) != states.end();
  };
  const bool allDone = std::all_of(states.begin(), states.end(),
                                   [](int32_t s) { return s == ToInt(QuestZhuangTai::WanCheng); });
  if (allDone) return 0;
  // The most pressing state wins: one finished, one available and one accepted quest give 3. What
  // falls through to 1 has at least one quest not handed in and none that is available or under
  // way.
  if (any(QuestZhuangTai::DaCheng)) return 4;
  if (any(QuestZhuangTai::WeiDaCheng)) return 3;
  if (any(QuestZhuangTai::keJie)) return 2;
  return 1;
}

void NPC::GengXinZhuangTai() {
  ++refreshCount;
  std::vector<int32_t> states;
  if (npc && npc->RenWus) {
    for (const QuestPtr& q : *npc->RenWus) {
      states.push_back(QuestDataManager::Instance().GetQuestZhuangTai(*q));
    }
  }
  renWuIcon = RenWuIconIndex(states);
  engine::Sprite* marker = RenWuTiShiImage.Get();
  if (marker) marker->GetObject().SetActive(renWuIcon > 0);
  if (renWuIcon < 0) return;  // no quests: the minimap keeps its picture
  // at() throws if the template supplies fewer pictures than the index needs.
  const std::string& picture = renWuIcons.at(static_cast<size_t>(renWuIcon));
  if (marker && renWuIcon > 0) marker->SetPath(picture);
  if (auto* icon = MiNiMapIcon.Get()) icon->SetPath(picture);
}

void NPC::GouMaiItem(const ItemPtr& item) {
  // Compares pointers, not contents, so the caller must pass an entry of this very list; an equal
  // copy is not found and nothing changes.
  auto it = std::find(xieDaiItemsList.begin(), xieDaiItemsList.end(), item);
  if (it == xieDaiItemsList.end()) return;
  // `item` may refer to the list element itself, so it must not be used after this.
  xieDaiItemsList.erase(it);
  SaveStock(StockLevel());
}

// ---- the player nearby ----------------------------------------------------------------------

void NPC::Say(const std::string& line) {
  // Remembered even when there is no bubble to show it.
  lastSay = line;
  if (DuiBai* bubble = DuiBaiZuJian.Get()) bubble->SetDuiBai(line);
}

void NPC::SetNear(bool near) {
  isPlayerNear = near;
  if (engine::Object* ring = XuanZeGO.Get()) ring->SetActive(near);
  // Reads npc unchecked: the two trigger handlers below return early when it is empty, and another
  // caller would have to do the same.
  if (npc->YingBin) Say(near ? npc->YingBin->startYu : npc->YingBin->overYu);
  // The HUD offers the NPC's services while the character stands here.
  if (INPCHud* hud = INPCHud::Instance()) hud->SetNPC(near, near ? this : nullptr);
}

void NPC::OnTriggerEnter2D(engine::Collider2D& other) {
  // Trigger colliders are ignored, so only a solid collider tagged "Player" counts, not a
  // detection area around it.
  if (!npc || other.IsTrigger() || !other.GetObject().CompareTag("Player")) return;
  SetNear(true);
}

void NPC::OnTriggerExit2D(engine::Collider2D& other) {
  // Must filter exactly as the enter handler does, or a contact that never counted as an arrival
  // could end the visit.
  if (!npc || other.IsTrigger() || !other.GetObject().CompareTag("Player")) return;
  SetNear(false);
}
