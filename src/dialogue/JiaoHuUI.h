#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "creatures/NPCClass.h"
#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "quests/QuestClass.h"

class NPC;
class RenWuText;
class RenWuButton;
class HuaTiButton;
class RenWuJiangLi;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// The NPC interaction panel: the NPC's main page (greeting, the character's quests with this
/// NPC, the quests it offers, its topics), a quest's page (description, objectives with
/// progress, rewards, and accept/decline or hand-in/back) and a topic's page. Quests are
/// accepted and handed in only here. Every page is built anew from pooled rows, so statuses
/// and progress are current whenever a page is drawn. It registers itself with the UI shell,
/// which opens it for the NPC at hand.
class JiaoHuUI : public engine::Behaviour, public ILanguageLabel {
 public:
  /// The pages (UIZhuangTai).
  static constexpr int32_t kZhuYe = 0;
  static constexpr int32_t kRenWuYe = 1;
  static constexpr int32_t kHuaTiYe = 2;
  /// Font sizes of the rows.
  static constexpr int32_t kKongHang = 20;      ///< the blank line between sections
  static constexpr int32_t kNeiRong = 35;       ///< greeting, descriptions, progress
  static constexpr int32_t kBiaoTi = 45;        ///< section headings
  static constexpr int32_t kButtonTextSize = 34;

  static JiaoHuUI* Instance();

  /// Builds the panel's widgets and registers it with the UI shell.
  void Awake() override;
  void OnDestroy() override;

  /// The NPC's main page.
  void SetUI(NPC* npc);
  /// A quest's page.
  void SetUI(QuestPtr quest);
  /// A topic's page.
  void SetUI(NPCHuaTi huaTi);

  /// A language switch: the page shown is drawn again in the new language.
  void SetLanguageTextName() override;

  /// The bottom buttons and the close button.
  void DianJi_L();
  void DianJi_R();
  void CloseUI();

  // Rows, added at the end of the content list.
  RenWuText* GetWenBen(const std::string& text, int32_t size);
  RenWuButton* GetRenWuButton(const QuestPtr& q);
  HuaTiButton* GetHuaTiButton(const NPCHuaTi& h);
  RenWuJiangLi* GetJiangLi(const std::vector<QuestJiangLi>& jiangLis);
  /// Gives every row of the content list back to its pool.
  void YinCangAll();

  engine::Ref<engine::ui::Button> GuanBiButton;
  engine::Ref<engine::ui::Button> Button_L;
  engine::Ref<engine::ui::Button> Button_R;
  engine::Ref<engine::ui::Text> BiaoTiText;
  engine::Ref<engine::ui::Text> ButtonText_L;
  engine::Ref<engine::ui::Text> ButtonText_R;
  engine::Ref<engine::Object> FuJi;
  /// The light page the list lies on.
  engine::Ref<engine::Object> YeMian;

  int32_t UIZhuangTai() const { return uiZhuangTai; }
  NPC* NpcData() const { return npcData.Get(); }
  const QuestPtr& ChaKanDeRenWu() const { return chaKanDeRenWu; }
  /// The texts of the rows shown, top to bottom (a button's label, a reward row's "").
  std::vector<std::string> NeiRong() const;
  /// The rows shown, top to bottom.
  std::vector<RenWuText*> Rows() const;
  bool IsShown() const;

 private:
  void Build();
  static void RegisterTemplates();
  /// Accepts the viewed quest and tells the player how it went.
  void JieShou();
  void ShowButton(engine::ui::Button* b, engine::ui::Text* label, const std::string& text);
  void SetFuJiShown(bool b);
  /// Lets the page take the room of the bottom buttons while both are hidden.
  void FitPage();

  engine::Ref<NPC> npcData;
  int32_t uiZhuangTai = kZhuYe;
  QuestPtr chaKanDeRenWu;
  size_t huaTiIndex = 0;  ///< the topic shown, among the NPC's
};
