#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

class ItemClass;
class TiShi_R;
class TiShiWidget;
class UI_TiShi;
class UI_TiShi_R_WenBen;
namespace engine {
class AnimatorController;
class Object;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Panel;
class RectTransform;
class Text;
}  // namespace engine::ui

/// The prompts of the UI shell: toasts, the error line, the quest progress line, item and
/// text notices, the corner notice, the text box, the modal box and the save indicator. It
/// lives in the start scene, registers itself as Instance when created, and builds its
/// widgets on a canvas of its own above the panels. Every prompt is also written to the log.
class TiShiManager : public engine::Behaviour {
 public:
  using ButtonCallBack = std::function<void()>;

  /// The registered instance, or nullptr when none exists.
  static TiShiManager* Instance();

  /// Box width and the box heights GetGaoDu works between.
  float Kuan = 700.0f;
  float HMin = 600.0f;
  float HMax = 800.0f;

  /// What the modal box shows now.
  struct QiangZhiTiShi {
    bool open = false;
    std::string title;
    std::string content;
    bool leftShown = false;
    bool rightShown = false;
    std::string leftLabel;
    std::string rightLabel;
  };

  void Awake() override;
  void OnDestroy() override;

  /// A toast (several can be up at once).
  void SetTiShi(const std::string& text);
  /// The new level ("Level 5"), a bigger golden toast in the same column: stacked with the
  /// others, it never covers the quest line nor they it.
  void SetShengJiTiShi(const std::string& text);
  /// The error line; a new error replaces the one on screen and plays again.
  void SetCuoWuTiShi(const std::string& text);
  /// The quest progress line.
  void SetRenWuTiShi(const std::string& text);
  /// The corner notice: a title and a content line tinted (r, g, b, a).
  void SetTiShi_ZS(const std::string& title, const std::string& content, float r, float g, float b,
                   float a);
  /// The notice of an item the character received; `y` is the count it arrived with.
  void SetTiShi_R(const std::shared_ptr<ItemClass>& item, int32_t y);
  /// A general item notice.
  void SetTiShi_R(const std::string& icon, float r, float g, float b, float a, bool shine,
                  const std::string& level, const std::string& title, const std::string& quantity,
                  const std::string& tip);
  /// A text notice.
  void SetTiShi_R_WenBen(const std::string& icon, bool tanHao, const std::string& title,
                         const std::string& content);
  /// The text box, sized by its content; CloseWenBenTiShi (or Escape, or a press beside it)
  /// hides it.
  void SetWenBenTiShi(const std::string& title, const std::string& content);
  void CloseWenBenTiShi();

  /// The modal box without buttons: it stays until CloseQiangZhiTiShi.
  void SetQiangZhiTiShi(const std::string& title, const std::string& content);
  /// The one-button form (the right button).
  void SetQiangZhiTiShi(const std::string& title, const std::string& content,
                        const std::string& rightLabel, ButtonCallBack right);
  /// The two-button form.
  void SetQiangZhiTiShi(const std::string& title, const std::string& content,
                        const std::string& leftLabel, ButtonCallBack left,
                        const std::string& rightLabel, ButtonCallBack right);
  void CloseQiangZhiTiShi();
  /// The modal buttons: run the stored callback of that side when its button is shown. They do
  /// not close the box themselves.
  void OnClick_L();
  void OnClick_R();

  /// Shows or hides the save indicator.
  void SetSaveTiShi(bool b);
  /// The box height for a text of `s` characters: HMin below 160, then 60 more for every
  /// 20 characters, at most HMax.
  float GetGaoDu(int s) const;
  /// The screen size in pixels.
  engine::Vec2 GetPingMuSize() const;
  /// Hides any object handed to it.
  void YinCang(engine::Object& o);

  // The recycling lists: give a hidden prompt back, or take one out (made when empty).
  void AddTiShi_Pool(UI_TiShi& t);
  void AddTiShiPool_R(TiShi_R& t);
  void AddTiShiPool_R_WenBen(UI_TiShi_R_WenBen& t);
  UI_TiShi& GetTiShi();
  TiShi_R& GetTiShi_R();
  UI_TiShi_R_WenBen& GetTiShi_R_WenBen();
  size_t TiShiPoolSize() const { return tiShiPool.size(); }
  const std::vector<engine::Ref<UI_TiShi>>& TiShiPool() const { return tiShiPool; }
  size_t TiShiPoolSize_R() const { return tiShiPool_R.size(); }

  // What is shown, for the game's tests and the log.
  const QiangZhiTiShi& ModalBox() const { return box; }
  const std::string& LastTiShi() const { return lastTiShi; }
  const std::string& ShengJiTiShi() const { return shengJiTiShi; }
  const std::string& CuoWuTiShi() const { return cuoWuTiShi; }
  const std::string& RenWuTiShi() const { return renWuTiShi; }
  const std::shared_ptr<ItemClass>& LastItem() const { return lastItem; }
  int32_t LastItemCount() const { return lastItemCount; }
  int ItemNoticeCount() const { return itemNoticeCount; }
  bool IsSaveShown() const;
  bool IsWenBenShown() const;
  /// The widgets, for tests and the screenshots: the modal box's root and buttons.
  engine::Object* QiangZhiTiShiGO() const { return qiangZhiTiShi.Get(); }
  engine::ui::Button* MyButton_L() const { return myButton_L.Get(); }
  engine::ui::Button* MyButton_R() const { return myButton_R.Get(); }
  engine::Object* CanvasObject() const { return canvas.Get(); }
  /// The parents of the toasts and of the item and text notices.
  engine::Object* FuJi() const { return fuJi.Get(); }
  engine::Object* FuJi_R() const { return fuJi_R.Get(); }
  engine::Object* CuoWuTiShiGO() const { return cuoWuTiShiGO.Get(); }

 private:
  void Build();
  void BuildLines(engine::Object& root);
  void BuildBoxes(engine::Object& root);
  void ShowBox(const std::string& title, const std::string& content);
  template <class W>
  W& Take(std::vector<engine::Ref<W>>& pool, engine::Object& parent, W& (TiShiManager::*make)());
  UI_TiShi& MakeTiShi();
  TiShi_R& MakeTiShi_R();
  UI_TiShi_R_WenBen& MakeTiShi_R_WenBen();
  void FireLine(engine::Object* line, const char* trigger);

  QiangZhiTiShi box;
  ButtonCallBack buttonCallBack_L;
  ButtonCallBack buttonCallBack_R;
  std::vector<engine::Ref<UI_TiShi>> tiShiPool;
  std::vector<engine::Ref<TiShi_R>> tiShiPool_R;
  std::vector<engine::Ref<UI_TiShi_R_WenBen>> tiShiPool_R_WenBen;
  std::shared_ptr<engine::AnimatorController> toastClips, noticeClips, lineClips;

  engine::Ref<engine::Object> canvas;
  engine::Ref<engine::Object> fuJi;
  engine::Ref<engine::Object> fuJi_R;
  engine::Ref<engine::Object> cuoWuTiShiGO;
  engine::Ref<engine::ui::Text> tiShiText;
  engine::Ref<engine::Object> renWuTiShiGO;
  engine::Ref<engine::ui::Text> renWuTiShiText;
  engine::Ref<engine::Object> zuoShangGO;
  engine::Ref<engine::ui::Text> ZuoShangText_00;
  engine::Ref<engine::ui::Text> ZuoShangText_01;
  engine::Ref<engine::Object> qiangZhiTiShi;
  engine::Ref<engine::ui::RectTransform> QiangZhiTiShiRT;
  engine::Ref<engine::ui::Text> qiangZhiBiaoTiText;
  engine::Ref<engine::ui::Text> qiangZhiNeiRongText;
  engine::Ref<engine::ui::Button> myButton_L;
  engine::Ref<engine::ui::Button> myButton_R;
  engine::Ref<engine::ui::Text> ButtonText_L;
  engine::Ref<engine::ui::Text> ButtonText_R;
  engine::Ref<engine::Object> wenBenTiShiGO;
  engine::Ref<engine::ui::RectTransform> WenBenUIRT;
  engine::Ref<engine::ui::Text> wenBenBiaoTiText;
  engine::Ref<engine::ui::Text> wenBenNeiRongText;
  engine::Ref<engine::Object> SaveTiShiGO;

  std::string lastTiShi;
  std::string shengJiTiShi;
  std::string cuoWuTiShi;
  std::string renWuTiShi;
  std::shared_ptr<ItemClass> lastItem;
  int32_t lastItemCount = 0;
  int itemNoticeCount = 0;
};
