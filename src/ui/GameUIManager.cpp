/*
 * Opens and closes the top-level panels on one shared canvas, with the loading panel on a higher
 * canvas of its own. Panels hand in their root object and a fill function; each OpenClose call
 * then shows or hides the root and, on opening, runs the fill. Roots are held as references that
 * are looked up on every call, so a panel that was not registered is skipped. The start screens
 * differ: once XiaoHuiDengLu has destroyed them, calls to open them are ignored.
 */
#include "ui/GameUIManager.h"

#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "ui/LoadingUI.h"

namespace {
GameUIManager* instance = nullptr;
constexpr int kShellCanvasOrder = 10;    // the panels
constexpr int kLoadingCanvasOrder = 90;  // over the panels, under the prompts
}  // namespace

GameUIManager* GameUIManager::Instance() {
  return instance;
}

void GameUIManager::Awake() {
  instance = this;
  engine::Object& o = GetObject();
  engine::ui::RectOf(o);
  // A canvas already on the object is kept, along with its own sort order.
  if (!o.GetComponent<engine::ui::Canvas>())
    o.AddComponent<engine::ui::Canvas>()->sortOrder = kShellCanvasOrder;
  engine::ui::Canvas& veil =
      engine::ui::widgets::MakeCanvas(GetScene(), "LoadingUI", kLoadingCanvasOrder, &o);
  loadingUI = veil.GetObject().AddComponent<LoadingUI>();
  loadingRoot = engine::Ref<engine::Object>(&veil.GetObject());
  veil.GetObject().SetActive(false);
  // One listener gives the buttons their click sound. It captures nothing, so it does not depend
  // on this object's lifetime, and Se does nothing when there is no music instance.
  engine::ui::UiSystem::Of(GetRuntime()).onButtonPress.AddListener([] {
    MusicManager::Se(soundpaths::kAnNiu);
  });
}

void GameUIManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameUIManager::Show(engine::Object* root, bool b) {
  // A null root is an unregistered panel; the callers still update their flags and run a fill if
  // one is set.
  if (!root) return;
  root->SetActive(b);
  // The last sibling is drawn over the others, so the panel opened latest lies on top.
  if (b) root->SetAsLastSibling();
}

template <class Fill>
void GameUIManager::Register(Slot<Fill>& slot, engine::Object& root, Fill fill,
                             std::function<void()> close) {
  slot.root = engine::Ref<engine::Object>(&root);
  slot.fill = std::move(fill);
  // Escape and pad B close a registered panel the way its own close button does.
  auto* panel = root.GetComponent<engine::ui::Panel>();
  // A root that already has a Panel keeps it and just gets a new close call; adding a second one
  // would leave two on the same object.
  if (!panel) panel = root.AddComponent<engine::ui::Panel>();
  panel->onClose = std::move(close);
}

void GameUIManager::SetKaiShiUI(engine::Object& root, std::function<void()> open) {
  kaiShiUI = engine::Ref<engine::Object>(&root);
  kaiShiOpen = std::move(open);
}

void GameUIManager::SetPlayerUI(engine::Object& root, std::function<void()> open) {
  // The HUD is stored directly and not through Register, so it gets no Panel here and Escape does
  // not close it as it does the registered panels. The start screens are handled the same way.
  playerUI.root = engine::Ref<engine::Object>(&root);
  playerUI.fill = std::move(open);
}

void GameUIManager::SetShuXingUI(engine::Object& root, std::function<void()> fill) {
  Register(shuXingXinXiUI, root, std::move(fill), [this] { OpenCloseShuXingUI(false); });
}

void GameUIManager::SetBeiBaoUI(engine::Object& root, std::function<void(int)> fill) {
  Register(beiBaoUI, root, std::move(fill), [this] { OpenCloseBeiBao(false, 0); });
}

void GameUIManager::SetJiaoHuUI(engine::Object& root, std::function<void(NPC*)> fill) {
  Register(jiaoHuUI, root, std::move(fill), [this] { OpenCloseJiaoHuUI(false, nullptr); });
}

void GameUIManager::SetSheZhiUI(engine::Object& root, std::function<void()> fill) {
  Register(sheZhiUI, root, std::move(fill), [this] { OpenCloseSheZhi(false); });
}

void GameUIManager::OpenCloseLoading(bool b) {
  loadingOpen = b;
  // Reset before the panel appears, or the bar would first show the fill left by the previous
  // load.
  if (b) loadingUI->SetLoadingTiao(0.0f);
  Show(loadingRoot.Get(), b);
  engine::Log::Debug(b ? "loading panel shown" : "loading panel hidden");
}

void GameUIManager::OpenClosePlayerUI(bool b) {
  // The flag records the request, so it turns true even while no HUD root is registered.
  playerUIOpen = b;
  Show(playerUI.root.Get(), b);
  if (b && playerUI.fill) playerUI.fill();
  engine::Log::Debug(b ? "HUD shown" : "HUD hidden");
}

void GameUIManager::OpenCloseShuXingUI(bool b) {
  Show(shuXingXinXiUI.root.Get(), b);
  if (b && shuXingXinXiUI.fill) shuXingXinXiUI.fill();
}

void GameUIManager::OpenCloseBeiBao(bool b, int id) {
  Show(beiBaoUI.root.Get(), b);
  if (b && beiBaoUI.fill) beiBaoUI.fill(id);
}

void GameUIManager::OpenCloseJiaoHuUI(bool b, NPC* npc) {
  Show(jiaoHuUI.root.Get(), b);
  if (b && jiaoHuUI.fill) jiaoHuUI.fill(npc);
}

void GameUIManager::OpenCloseSheZhi(bool b) {
  Show(sheZhiUI.root.Get(), b);
  if (b && sheZhiUI.fill) sheZhiUI.fill();
}

void GameUIManager::OpenCloseStartUI(bool b) {
  // After the start screens are destroyed the flags must stay as they are, so nothing is shown,
  // filled or logged.
  if (!hasStartUI) return;
  startUIOpen = b;
  Show(kaiShiUI.Get(), b);
  if (b && kaiShiOpen) kaiShiOpen();
  engine::Log::Info(b ? "start screens shown (login)" : "start screens hidden");
}

void GameUIManager::XiaoHuiDengLu() {
  // Until the 0.1 s have passed, hasStartUI is still true and OpenCloseStartUI still works. The
  // root is looked up when the delay ends, since it may be gone by then.
  Invoke(
      "XiaoHuiDengLu",
      [this] {
        hasStartUI = false;
        startUIOpen = false;
        if (engine::Object* start = kaiShiUI.Get()) start->Destroy();
        engine::Log::Info("start screens destroyed");
      },
      0.1f);
}

bool GameUIManager::JiaRuQQQun() {
  if (communityLink.empty()) {
    engine::Log::Info("no community-group link is set (community_group_url): nothing to open");
    return false;
  }
  return engine::Platform::OpenUrl(communityLink);
}
