#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "creatures/NPCClass.h"
#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/ItemClass.h"
#include "items/ItemsData.h"

class DuiBai;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// An NPC standing in a map, placed by the map with its NPC id. When it starts it reads its
/// data (and a blacksmith its stock) and registers with the map's scene manager; it shows a
/// quest marker over its head and on the minimap, and greets the player who comes near. Its
/// name, type and lines follow the language setting.
class NPC : public engine::Behaviour, public ILanguageLabel {
 public:
  int32_t id = 0;

  /// Makes the parts the map does not give it (name, markers, selection ring).
  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void GetNPCData();
  void SetNPC();
  /// Reads the NPC's texts in the current language and shows the name (the stock stays).
  void SetLanguageTextName() override;
  /// Recomputes the quest marker.
  void GengXinZhuangTai();
  /// After a purchase: the item leaves the stock, which is kept.
  void GouMaiItem(const ItemPtr& item);
  /// The level a blacksmith's stock is rolled at: the map's, or the top of the character's
  /// band of five levels when that is higher.
  static int32_t StockLevel();

  /// The marker picture index for quests in these states (QuestZhuangTai values): 1 to 4
  /// shown, 0 hidden with the minimap's "all done" picture, -1 hidden (no quests).
  static int32_t RenWuIconIndex(const std::vector<int32_t>& states);

  const std::optional<::NPCClass>& NPCClass() const { return npc; }
  const std::vector<ItemPtr>& XieDaiItemsList() const { return xieDaiItemsList; }
  bool IsGongNeng() const;
  int RefreshCount() const { return refreshCount; }
  /// The marker index chosen last (see RenWuIconIndex).
  int32_t RenWuIcon() const { return renWuIcon; }
  /// The player stands at this NPC.
  bool IsPlayerNear() const { return isPlayerNear; }
  /// The last line said in the speech bubble.
  const std::string& LastSay() const { return lastSay; }

  // ---- parts ----
  engine::Ref<engine::Label> NameText;
  engine::Ref<engine::Sprite> MiNiMapIcon;
  engine::Ref<engine::Sprite> RenWuTiShiImage;
  /// All handed in, none available yet, available, accepted, objectives met.
  std::vector<std::string> renWuIcons{"Marks/Quest_Done", "Marks/Quest_Locked",
                                      "Marks/Quest_Available", "Marks/Quest_Active",
                                      "Marks/Quest_Complete"};
  engine::Ref<engine::Object> XuanZeGO;
  engine::Ref<DuiBai> DuiBaiZuJian;

 private:
  void Say(const std::string& line);
  /// A blacksmith's stock: the kept one while it was rolled at today's level, else a new one
  /// (kept under "NPCItems_" and the NPC ID, with its level beside it).
  void LoadStock();
  void SaveStock(int32_t level);
  std::string StockKey() const;
  std::string StockLevelKey() const;
  void SetNear(bool near);

  std::optional<::NPCClass> npc;
  std::vector<ItemPtr> xieDaiItemsList;
  std::vector<ItemsDataPtr> xieDaiItemsData;
  int refreshCount = 0;
  int32_t renWuIcon = -1;
  bool isPlayerNear = false;
  bool registered = false;
  std::string lastSay;
};
