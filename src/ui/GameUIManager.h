#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class LoadingUI;
class NPC;

/// The UI shell: the game's top-level panels and their opening and closing. It lives in the
/// start scene, registers itself as Instance when created and makes its object the game's
/// canvas, under which the panels live. Each panel registers itself with what fills it
/// when it opens ("open" shows the panel's root and then fills it; "close" only hides it);
/// Escape or pad B closes the top one through the same call. The loading panel is its own.
class GameUIManager : public engine::Behaviour {
 public:
  static GameUIManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Panels register here (later ones replace earlier ones). A registered root becomes an
  // engine::ui::Panel (if it is not one yet) that Escape closes through its close call.
  void SetKaiShiUI(engine::Object& root, std::function<void()> open = {});
  void SetPlayerUI(engine::Object& root, std::function<void()> open = {});
  void SetShuXingUI(engine::Object& root, std::function<void()> fill = {});
  void SetBeiBaoUI(engine::Object& root, std::function<void(int)> fill = {});
  void SetJiaoHuUI(engine::Object& root, std::function<void(NPC*)> fill = {});
  void SetSheZhiUI(engine::Object& root, std::function<void()> fill = {});

  void OpenCloseLoading(bool b);
  /// On showing, the HUD refreshes its quest tracker (its own open function).
  void OpenClosePlayerUI(bool b);
  void OpenCloseShuXingUI(bool b);
  /// `id` 0 the equipment view, any other the service view of the NPC at hand.
  void OpenCloseBeiBao(bool b, int id);
  void OpenCloseJiaoHuUI(bool b, NPC* npc);
  void OpenCloseSheZhi(bool b);
  /// On showing, the start screens open at the login screen.
  void OpenCloseStartUI(bool b);
  /// Destroys the start screens 0.1 s later (the game proper is being entered).
  void XiaoHuiDengLu();
  /// Opens the community-group link in the system's browser; an empty link does nothing but
  /// say so in the log. Returns whether the browser was asked.
  bool JiaRuQQQun();
  /// The community-group link (a setting).
  void SetCommunityLink(std::string url) { communityLink = std::move(url); }

  // The panel accessors (nullptr while no panel registered).
  engine::Object* KaishiUI() const { return kaiShiUI.Get(); }
  engine::Object* PlayerUI() const { return playerUI.root.Get(); }
  engine::Object* ShuXingXinXiUI() const { return shuXingXinXiUI.root.Get(); }
  engine::Object* BeiBaoUI() const { return beiBaoUI.root.Get(); }
  engine::Object* JiaoHuUI() const { return jiaoHuUI.root.Get(); }
  engine::Object* SheZhiUI() const { return sheZhiUI.root.Get(); }
  LoadingUI& GetLoadingUI() { return *loadingUI; }
  /// The shell's canvas, under which panels live.
  engine::Object* CanvasObject() const { return &GetObject(); }

  bool IsLoadingOpen() const { return loadingOpen; }
  bool IsPlayerUIOpen() const { return playerUIOpen; }
  bool IsStartUIOpen() const { return startUIOpen; }
  /// False once the start screens were destroyed.
  bool HasStartUI() const { return hasStartUI; }

 private:
  template <class Fill>
  struct Slot {
    engine::Ref<engine::Object> root;
    Fill fill;
  };
  template <class Fill>
  void Register(Slot<Fill>& slot, engine::Object& root, Fill fill, std::function<void()> close);
  static void Show(engine::Object* root, bool b);

  Slot<std::function<void()>> playerUI, shuXingXinXiUI, sheZhiUI;
  Slot<std::function<void(int)>> beiBaoUI;
  Slot<std::function<void(NPC*)>> jiaoHuUI;
  engine::Ref<engine::Object> kaiShiUI;
  std::function<void()> kaiShiOpen;
  LoadingUI* loadingUI = nullptr;
  engine::Ref<engine::Object> loadingRoot;
  std::string communityLink;
  bool loadingOpen = false;
  bool playerUIOpen = false;
  bool startUIOpen = false;
  bool hasStartUI = true;
};
