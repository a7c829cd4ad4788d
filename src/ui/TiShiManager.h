#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"

class ItemClass;

/// The prompts of the UI shell: toasts, the error line, the quest progress line and the
/// modal box. It lives in the start scene and registers itself as Instance when created.
/// The widgets that draw them arrive with the UI; the state below is what they show, and
/// every prompt is also written to the log.
class TiShiManager : public engine::Behaviour {
 public:
  /// The registered instance, or nullptr when none exists.
  static TiShiManager* Instance();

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

  /// A toast.
  void SetTiShi(const std::string& text);
  /// The error line; a new error replaces the one on screen.
  void SetCuoWuTiShi(const std::string& text);
  /// The quest progress line.
  void SetRenWuTiShi(const std::string& text);
  /// The notice of an item the character received; `y` is the count it arrived with.
  void SetTiShi_R(const std::shared_ptr<ItemClass>& item, int32_t y);
  const std::shared_ptr<ItemClass>& LastItem() const { return lastItem; }
  int32_t LastItemCount() const { return lastItemCount; }
  int ItemNoticeCount() const { return itemNoticeCount; }

  /// The modal box without buttons: it stays until CloseQiangZhiTiShi.
  void SetQiangZhiTiShi(const std::string& title, const std::string& content);
  /// The one-button form (the right button).
  void SetQiangZhiTiShi(const std::string& title, const std::string& content,
                        const std::string& rightLabel, std::function<void()> right);
  /// The two-button form.
  void SetQiangZhiTiShi(const std::string& title, const std::string& content,
                        const std::string& leftLabel, std::function<void()> left,
                        const std::string& rightLabel, std::function<void()> right);
  void CloseQiangZhiTiShi();
  /// The modal buttons: run the stored callback of that side when its button is shown. They do
  /// not close the box themselves.
  void OnClick_L();
  void OnClick_R();

  const QiangZhiTiShi& ModalBox() const { return box; }
  const std::string& LastTiShi() const { return lastTiShi; }
  const std::string& CuoWuTiShi() const { return cuoWuTiShi; }
  const std::string& RenWuTiShi() const { return renWuTiShi; }

 private:
  void ShowBox(const std::string& title, const std::string& content);

  QiangZhiTiShi box;
  std::function<void()> callbackL;
  std::function<void()> callbackR;
  std::string lastTiShi;
  std::string cuoWuTiShi;
  std::string renWuTiShi;
  std::shared_ptr<ItemClass> lastItem;
  int32_t lastItemCount = 0;
  int itemNoticeCount = 0;
};
