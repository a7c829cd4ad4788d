#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "creatures/CreatureMap.h"
#include "creatures/DamageClass.h"
#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "items/ItemClass.h"
#include "player/PlayerViews.h"
#include "world/ShuaXinClass.h"

class CaiJiWuClass;
class FeiXingWu;
class GuaiWu;
class NPC;
class ShengWuClass;

/// The scene manager of the map that is loaded now. Each map scene brings its own; it
/// registers itself as Instance when created, replacing the previous map's.
///
/// It keeps the map's spawn points (registered by the map's markers before the map is
/// entered), builds the spawn tables from the map's row when it starts, fills the map on
/// entry, and is the one factory of monsters, gatherables, drops and projectiles, all taken
/// from the object pool and parented under its four layers. The HUD's map name follows the
/// language setting.
class ChangJingManager : public engine::Behaviour,
                         public ICreatureMap,
                         public INPCMarkers,
                         public ILanguageLabel {
 public:
  static ChangJingManager* Instance();

  /// Set by the map scene before the object wakes.
  void SetChangJing(std::string id, int32_t level) {
    ChangJingID = std::move(id);
    changJingLevel = level;
  }
  const std::string& ChangJingIDValue() const { return ChangJingID; }
  int32_t ChangJingLevel() const override { return changJingLevel; }
  bool HoldsObject(engine::Object& object) const override;

  /// Templates of what the map makes (the defaults are the pool names).
  std::string GuaiWuTemplate = "GuaiWu";
  std::string CaiJiTemplate = "CaiJiWuPin";
  std::string DiaoLuoTemplate = "DiaoLuoWu";
  std::string TouZhiWuTemplate = "TouZhiWu";

  void Awake() override;
  /// Builds the spawn tables from the map's row.
  void Start() override;
  void OnDestroy() override;
  void InitMap();
  /// The map's name in the current language.
  std::string MapName() const;
  /// Shows the entered map's name on the HUD in the current language.
  void SetLanguageTextName() override;

  // ---- registration by the map's own objects ----
  void AddGuaiWuTF(engine::Vec2 point) { ShuaGuaiDianList.push_back(point); }
  void AddBossTF(engine::Vec2 point) { ShuaBossDianList.push_back(point); }
  void AddKuangShiTF(engine::Vec2 point) { ShuaKuangDianList.push_back(point); }
  void AddCaoYaoTF(engine::Vec2 point) { ShuaCaoDianList.push_back(point); }
  void AddDiaoYuTF(engine::Vec2 point) { ShuaYuDianList.push_back(point); }
  void AddPlayerTF(int id, engine::Vec2 point) { PlayerDianDic[id] = point; }
  /// Registers an NPC once.
  void AddNPC(NPC* npc) override;

  // ---- entry and queries ----
  /// Populates the map and returns where the character enters it (spawn point `weiZhiID`).
  engine::Vec2 JinRuMap(int weiZhiID);
  /// Position of character spawn point `index`; an index no marker registered falls back to
  /// point 0, then to the map's origin (logged).
  engine::Vec2 GetPlayerV3(int index) const;
  /// A random creature under the map for automatic hunting, never the first one found; none
  /// with fewer than two.
  ShengWuClass* GetRandomGuai() override;

  // ---- spawning ----
  /// Around a way in (a character spawn point or a teleport) only plain monsters spawn: no
  /// elite and no boss stands within this distance, more than the farthest camera shows.
  static constexpr float kQuietRadius = 320.0f;
  /// True when `point` is within kQuietRadius of a character spawn point or a teleport.
  bool NearWayIn(engine::Vec2 point) const;
  /// The next monster of the rotation for `point`: near a way in, elites and bosses are passed
  /// over (their credit stays for the next point further out); 0 when nothing may stand there.
  int32_t GuaiIDFor(engine::Vec2 point);
  void ShuaGuai();
  void SuiJiShuaGuai() override;
  void SuiJiShuaCao() override;
  void SuiJiShuaKuang() override;
  void SuiJiShuaYu() override;
  void ShuaCao() { SuiJiShuaCao(); }
  void ShuaKuang() { SuiJiShuaKuang(); }
  void ShuaYu() { SuiJiShuaYu(); }
  int32_t GetGuaiQuanZhongID() { return PickWeighted(ShuaGuaiList); }
  int32_t GetCaoID() { return PickWeighted(ShuaCaoList); }
  int32_t GetKuangID() { return PickWeighted(ShuaKuangList); }
  int32_t GetYuID() { return PickWeighted(ShuaYuList); }
  GuaiWu* GetGuaiWu(int32_t id, engine::Vec2 position);
  CaiJiWuClass* GetCaiJi(int32_t leiXing, int32_t id, engine::Vec2 position);

  // ---- drops and projectiles ----
  void DiaoLuoWuPin(int32_t level, engine::Vec2 position) override;
  void DiaoLuoCaiJiItem(int32_t leiXing, int32_t id, engine::Vec2 position) override;
  void DiuQiItem(ItemPtr item, engine::Vec2 position);
  void RenDiaoItem(ItemPtr item, engine::Vec2 position);
  FeiXingWu* SheJian(const ItemClass* weapon, ShengWuClass* shooter, float x, float y, float z,
                     const std::string& tag, int64_t damageMin, int64_t damageMax,
                     const std::vector<DamageClass>* yuanSuDamages) override;

  // ---- marker refreshes ----
  /// Every NPC of the map recomputes its quest markers (after a level-up and quest changes).
  void GengXinNPCZhuangTai() override;
  void GengXinGuaiWuZhuangTai() override;
  void GengXinCaijiWuZhuangTai() override;

  // ---- read-only ----
  const std::vector<engine::Vec2>& GuaiWuPoints() const { return ShuaGuaiDianList; }
  const std::vector<engine::Vec2>& BossPoints() const { return ShuaBossDianList; }
  const std::vector<engine::Vec2>& KuangShiPoints() const { return ShuaKuangDianList; }
  const std::vector<engine::Vec2>& CaoYaoPoints() const { return ShuaCaoDianList; }
  const std::vector<engine::Vec2>& DiaoYuPoints() const { return ShuaYuDianList; }
  const std::map<int, engine::Vec2>& PlayerPoints() const { return PlayerDianDic; }
  std::vector<NPC*> AllNPC() const;
  const std::vector<ShuaXinClass>& GuaiTable() const { return ShuaGuaiList; }
  const std::vector<ShuaXinClass>& JingYingTable() const { return ShuaJingYingList; }
  const std::vector<ShuaXinClass>& BossTable() const { return ShuaBossList; }
  const std::vector<ShuaXinClass>& CaoTable() const { return ShuaCaoList; }
  const std::vector<ShuaXinClass>& KuangTable() const { return ShuaKuangList; }
  const std::vector<ShuaXinClass>& YuTable() const { return ShuaYuList; }
  engine::Object& GuaiFuJi() const { return *guaiFuJi; }
  engine::Object& ItemFuJi() const { return *itemFuJi; }
  engine::Object& DanYaoFuJi() const { return *danYaoFuJi; }
  engine::Object& CaiJiFuJi() const { return *caiJiFuJi; }
  /// Monsters standing on the map now (the dying included until they are replaced): the
  /// number of its monster spawn points once it has been entered.
  int32_t GuaiWuCount() const;
  int EnteredCount() const { return enteredCount; }
  int NPCRefreshCount() const { return npcRefreshCount; }

 private:
  engine::Object* Place(const std::string& pool, const std::string& templ, engine::Object& layer,
                        engine::Vec2 position);
  void DropItems(const std::optional<std::vector<ItemPtr>>& items, engine::Vec2 position);
  void DropOne(ItemPtr item, engine::Vec2 position, bool isDiu);
  bool IsJingYingOrBoss(int32_t id) const;
  /// The map's own music track (the row's BGM), faded in over what played before.
  void PlayMapMusic() const;
  void SpawnGatherable(std::vector<ShuaXinClass>& table, const std::vector<engine::Vec2>& points,
                       CaiJiLeiXing kind);

  std::string ChangJingID;
  int32_t changJingLevel = 1;
  engine::Object* guaiFuJi = nullptr;
  engine::Object* itemFuJi = nullptr;
  engine::Object* danYaoFuJi = nullptr;
  engine::Object* caiJiFuJi = nullptr;
  std::vector<engine::Vec2> ShuaGuaiDianList;
  std::vector<engine::Vec2> ShuaBossDianList;
  std::vector<engine::Vec2> ShuaKuangDianList;
  std::vector<engine::Vec2> ShuaCaoDianList;
  std::vector<engine::Vec2> ShuaYuDianList;
  std::map<int, engine::Vec2> PlayerDianDic;
  std::vector<engine::Ref<NPC>> allNPC;
  std::vector<ShuaXinClass> ShuaGuaiList;
  std::vector<ShuaXinClass> ShuaJingYingList;
  std::vector<ShuaXinClass> ShuaBossList;
  std::vector<ShuaXinClass> ShuaCaoList;
  std::vector<ShuaXinClass> ShuaKuangList;
  std::vector<ShuaXinClass> ShuaYuList;
  int enteredCount = 0;
  int npcRefreshCount = 0;
};
