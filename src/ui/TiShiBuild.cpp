// The widgets of the prompt service, built once on its own canvas above the panels.
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "engine/ui/Widgets.h"
#include "ui/TiShiManager.h"
#include "ui/TiShi_R.h"
#include "ui/UI_TiShi.h"
#include "ui/UI_TiShi_R_WenBen.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;
using engine::ui::TextAnchor;
using engine::ui::Skin::kTitleColor;

namespace {

constexpr int kPromptCanvasOrder = 100;  // over every panel

// Makes a controller with a single clip behind a single trigger. The trigger name has to match the
// one fired later: FireLine uses "TanRuTiShi" for the error line and "Play" for the quest and
// corner lines.
std::shared_ptr<engine::AnimatorController> Clips(const char* trigger, engine::AnimClip clip) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->OnTrigger(trigger, std::move(clip));
  return c;
}

// A line that shows when its clip is fired and hides when the clip ends.
engine::Object& Line(engine::Object& parent, const char* name,
                     std::shared_ptr<engine::AnimatorController> clips) {
  engine::Object& o = w::Node(parent, name, {1000, 80});
  auto* a = o.AddComponent<engine::Animator>();
  // Unscaled time lets the line play and end even while the game's time is slowed or stopped.
  a->SetUnscaled(true);
  a->SetController(std::move(clips));
  // The listener holds a Ref and tests it, so a clip that ends after the object is gone does not
  // touch a dead object.
  engine::Ref<engine::Object> self(&o);
  a->AddEndListener([self](std::string_view) {
    if (self) self->SetActive(false);
  });
  // Lines start hidden; FireLine switches one on before it fires the trigger.
  o.SetActive(false);
  return o;
}

engine::ui::Text& Label(engine::Object& parent, const char* name, float size, engine::Color c,
                        TextAnchor anchor, engine::ui::Insets inset) {
  // The 100 by 100 size is only a starting value, because the Stretch below ties the text to its
  // parent's edges. Insets run left, right, top, bottom.
  engine::ui::Text& t = w::MakeText(parent, name, "", size, {100, 100});
  RectOf(t.GetObject()).Stretch(inset);
  t.color = c;
  t.alignment = anchor;
  return t;
}

// A column that stacks the pooled prompts under it (the newest at the bottom).
engine::Object& Column(engine::Object& parent, const char* name, TextAnchor align) {
  // The size here is provisional too: Build places both columns again with their own dimensions.
  engine::Object& o = w::Node(parent, name, {900, 600});
  auto* g = o.AddComponent<engine::ui::VerticalLayoutGroup>();
  g->spacing = 10;
  g->childAlignment = align;
  return o;
}

}  // namespace

// The shared controllers come first because BuildLines passes lineClips on, and the Make functions
// give toastClips and noticeClips to every prompt they create. The columns must exist before the
// first prompt is requested, as those functions dereference fuJi and fuJi_R.
void TiShiManager::Build() {
  toastClips = Clips("TanRuTiShi", engine::ui::uiclips::RiseAndFade());
  noticeClips = Clips("Play", engine::ui::uiclips::SlideInAndFade());
  lineClips = Clips("Play", engine::ui::uiclips::FadeInOut());
  engine::ui::Canvas& c =
      w::MakeCanvas(GetScene(), "TiShiCanvas", kPromptCanvasOrder, &GetObject());
  canvas = engine::Ref<engine::Object>(&c.GetObject());
  engine::Object& root = c.GetObject();

  // Right under the quest line, so two toasts (a level-up and its level) end above the
  // character's head.
  engine::Object& toasts = Column(root, "fuJi", TextAnchor::UpperCenter);
  // The pivot is the top edge, fixed at 78% of the canvas height, so further toasts extend the
  // stack downwards.
  RectOf(toasts).Place({0.5f, 0.78f}, {0.5f, 1}, {0, 0}, {900, 400});
  fuJi = engine::Ref<engine::Object>(&toasts);
  engine::Object& notices = Column(root, "fuJi_R", TextAnchor::LowerRight);
  // Here the pivot is the bottom right corner, held at 30% of the height and 40 units in from the
  // right edge. With LowerRight alignment the notices build up from that corner.
  RectOf(notices).Place({1, 0.3f}, {1, 0}, {-40, 0}, {700, 560});
  fuJi_R = engine::Ref<engine::Object>(&notices);

  BuildLines(root);
  BuildBoxes(root);
}

void TiShiManager::BuildLines(engine::Object& root) {
  // The error line gets a controller of its own because its RiseAndFade takes other arguments than
  // the one in toastClips.
  engine::Object& err =
      Line(root, "CuoWuTiShi", Clips("TanRuTiShi", engine::ui::uiclips::RiseAndFade(2.0f, 30)));
  RectOf(err).Place({0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {1100, 80});
  engine::ui::Image& errBack = *err.AddComponent<engine::ui::Image>();
  errBack.path = std::string(engine::ui::Skin::kToast);
  errBack.type = engine::ui::ImageType::Sliced;
  // The backdrop is display only: with raycastTarget off, a press on it reaches whatever panel
  // lies below.
  errBack.raycastTarget = false;
  tiShiText =
      engine::Ref<engine::ui::Text>(&Label(err, "tiShiText", 36, engine::Color{1, 0.42f, 0.36f, 1},
                                           TextAnchor::MiddleCenter, {24, 24, 6, 6}));
  tiShiText->bestFit = true;
  cuoWuTiShiGO = engine::Ref<engine::Object>(&err);

  // The quest and corner lines share one controller, but Line gives each its own Animator, so
  // firing one does not start the other.
  engine::Object& quest = Line(root, "RenWuTiShi", lineClips);
  RectOf(quest).Place({0.5f, 0.84f}, {0.5f, 0.5f}, {0, 0}, {1100, 70});
  renWuTiShiText = engine::Ref<engine::ui::Text>(
      &Label(quest, "renWuTiShiText", 34, kTitleColor, TextAnchor::MiddleCenter, {}));
  renWuTiShiText->bestFit = true;
  renWuTiShiGO = engine::Ref<engine::Object>(&quest);

  engine::Object& corner = Line(root, "ZuoShangTiShi", lineClips);
  RectOf(corner).Place({0, 1}, {0, 1}, {40, -180}, {560, 120});
  w::MakeFrame(corner, "Back", {560, 120}, engine::ui::Skin::kPanelDark).raycastTarget = false;
  // Children().back() is the frame made on the line above. This has to stay ahead of the labels,
  // or the call would stretch a label instead; being made first also keeps the frame behind the
  // texts.
  RectOf(*corner.Children().back()).Stretch();
  // In the 120 high box the title takes 14 to 60 from the top and the content 56 to 106. They are
  // aligned to opposite edges, so the small overlap of their areas matters little.
  ZuoShangText_00 = engine::Ref<engine::ui::Text>(
      &Label(corner, "ZuoShangText_00", 30, kTitleColor, TextAnchor::UpperLeft, {20, 20, 14, 60}));
  ZuoShangText_01 =
      engine::Ref<engine::ui::Text>(&Label(corner, "ZuoShangText_01", 26, engine::Color::White(),
                                           TextAnchor::LowerLeft, {20, 20, 56, 14}));
  zuoShangGO = engine::Ref<engine::Object>(&corner);

  // Unlike the lines above, the save mark has no Animator to hide it. It stays as SetSaveTiShi
  // last left it.
  engine::ui::Image& save = w::MakeImage(root, "SaveTiShi", engine::ui::Skin::kSaveMark, {56, 56});
  RectOf(save.GetObject()).Place({1, 0}, {1, 0}, {-30, 30}, {56, 56});
  save.raycastTarget = false;
  SaveTiShiGO = engine::Ref<engine::Object>(&save.GetObject());
  save.GetObject().SetActive(false);
}

void TiShiManager::BuildBoxes(engine::Object& root) {
  // The modal box: nothing under it hears the pointer, and Escape leaves it up.
  engine::ui::Panel& modal = w::MakePanel(root, "QiangZhiTiShi", true);
  modal.closeOnEscape = false;
  w::MakeBlocker(modal.GetObject());
  // HMin is only the first height; ShowBox resizes the frame through QiangZhiTiShiRT to suit each
  // message.
  engine::ui::Image& frame = w::MakeFrame(modal.GetObject(), "Box", {Kuan, HMin});
  QiangZhiTiShiRT = engine::Ref<engine::ui::RectTransform>(&RectOf(frame.GetObject()));
  qiangZhiBiaoTiText = engine::Ref<engine::ui::Text>(&Label(
      frame.GetObject(), "BiaoTi", 44, kTitleColor, TextAnchor::UpperCenter, {40, 40, 36, 0}));
  // This replaces the stretch made by Label with a fixed strip: 60 high, 36 below the top edge,
  // and 40 short of the frame on either side. The title thus keeps its place when the box changes
  // height.
  RectOf(qiangZhiBiaoTiText->GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -36}, {Kuan - 80, 60});
  qiangZhiBiaoTiText->bestFit = true;
  // The body stretches with the frame and leaves room for its neighbours: the title ends 96 below
  // the top, inside the inset of 130, and the buttons reach 125 above the bottom, inside the inset
  // of 150.
  qiangZhiNeiRongText = engine::Ref<engine::ui::Text>(
      &Label(frame.GetObject(), "NeiRong", 34, engine::ui::Skin::kTextColor, TextAnchor::UpperLeft,
             {56, 56, 130, 150}));
  qiangZhiNeiRongText->bestFit = true;
  // The box stops growing at HMax, so a very long message has to shrink its font instead, from 34
  // down to 16 at the least.
  qiangZhiNeiRongText->minSize = 16;
  for (bool left : {true, false}) {
    engine::ui::Button& b =
        w::MakeButton(frame.GetObject(), left ? "myButton_L" : "myButton_R", "", {280, 90});
    // The centres lie 170 either side of the middle. At 280 wide the buttons leave a gap of 60
    // between them. ShowButton and its callers in TiShiManager repeat the offsets 170 and 80, so a
    // change here has to be made there as well.
    RectOf(b.GetObject()).Place({0.5f, 0}, {0.5f, 0.5f}, {left ? -170.0f : 170.0f, 80}, {280, 90});
    // The listener is attached once and calls OnClick_L or OnClick_R, which look up the current
    // callback. Showing another box swaps the callback without piling up listeners.
    b.onClick.AddListener([this, left] { left ? OnClick_L() : OnClick_R(); });
    auto* label = b.GetObject().FindChild("Text")->GetComponent<engine::ui::Text>();
    (left ? myButton_L : myButton_R) = engine::Ref<engine::ui::Button>(&b);
    (left ? ButtonText_L : ButtonText_R) = engine::Ref<engine::ui::Text>(label);
  }
  qiangZhiTiShi = engine::Ref<engine::Object>(&modal.GetObject());
  modal.GetObject().SetActive(false);

  // The text box: a press beside it or Escape closes it.
  engine::ui::Panel& text = w::MakePanel(root, "WenBenTiShi", false);
  text.onClose = [this] { CloseWenBenTiShi(); };
  // The area that catches outside presses is created before the page, so the page lies over it. It
  // shares its close action with Escape.
  w::MakePressBeside(text.GetObject(), 0.35f, [this] { CloseWenBenTiShi(); });
  engine::ui::Image& page = w::MakeFrame(text.GetObject(), "Box", {Kuan, HMin});
  WenBenUIRT = engine::Ref<engine::ui::RectTransform>(&RectOf(page.GetObject()));
  wenBenBiaoTiText = engine::Ref<engine::ui::Text>(&Label(
      page.GetObject(), "BiaoTi", 40, kTitleColor, TextAnchor::UpperCenter, {40, 40, 36, 0}));
  RectOf(wenBenBiaoTiText->GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -36}, {Kuan - 80, 56});
  // There are no buttons in this box, so the body may run to 40 above the bottom edge, while the
  // inset of 120 clears the title, which ends at 92.
  wenBenNeiRongText = engine::Ref<engine::ui::Text>(
      &Label(page.GetObject(), "NeiRong", 30, engine::ui::Skin::kTextColor, TextAnchor::UpperLeft,
             {48, 48, 120, 40}));
  wenBenNeiRongText->bestFit = true;
  wenBenNeiRongText->minSize = 14;
  wenBenTiShiGO = engine::Ref<engine::Object>(&text.GetObject());
  text.GetObject().SetActive(false);
}

// ---- templates of the pooled prompts ----

UI_TiShi& TiShiManager::MakeTiShi() {
  // Take calls this only when no free toast is left in the pool. Take then sets parent, position
  // and scale for new and reused prompts alike.
  engine::ui::Image& back = w::MakeFrame(*fuJi, "UI_TiShi", {860, 76}, engine::ui::Skin::kToast);
  back.raycastTarget = false;
  auto* t = back.GetObject().AddComponent<UI_TiShi>();
  t->tiShiText = engine::Ref<engine::ui::Text>(&Label(back.GetObject(), "tiShiText",
                                                      UI_TiShi::kFontSize,
                                                      engine::Color::White(),
                                                      TextAnchor::MiddleCenter, {24, 24, 4, 4}));
  t->tiShiText->bestFit = true;
  // The callback returns the toast to tiShiPool for reuse. The downcast holds because this
  // callback is set up on this UI_TiShi alone; the two functions below follow the same pattern
  // with their own pools.
  t->SetUp(toastClips, [this](TiShiWidget& x) { AddTiShi_Pool(static_cast<UI_TiShi&>(x)); });
  return *t;
}

TiShi_R& TiShiManager::MakeTiShi_R() {
  engine::ui::Image& back =
      w::MakeFrame(*fuJi_R, "TiShi_R", {200, 100}, engine::ui::Skin::kPanelDark);
  back.raycastTarget = false;
  engine::Object& o = back.GetObject();
  auto* t = o.AddComponent<TiShi_R>();
  t->RT = engine::Ref<engine::ui::RectTransform>(&RectOf(o));
  // The shine is made before the icon frame so that it lies behind it. Both are centred 50 from
  // the left, and at 120 against 80 the shine shows 20 beyond the frame on each side.
  engine::ui::Image& shine = w::MakeImage(o, "ShanGuang", engine::ui::Skin::kShine, {120, 120});
  RectOf(shine.GetObject()).Place({0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {120, 120});
  t->ShanGuangGO = engine::Ref<engine::Object>(&shine.GetObject());
  engine::ui::Image& kuang = w::MakeFrame(o, "IconKuang", {80, 80}, engine::ui::Skin::kSlot);
  RectOf(kuang.GetObject()).Place({0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {80, 80});
  t->IconKuang = engine::Ref<engine::ui::Image>(&kuang);
  engine::ui::Image& icon = w::MakeImage(kuang.GetObject(), "IconImage", "", {64, 64});
  t->IconImage = engine::Ref<engine::ui::Image>(&icon);
  // The level is a child of the icon frame and is made after the icon, so it moves with the frame
  // and is drawn over the picture.
  t->LevelText = engine::Ref<engine::ui::Text>(&Label(kuang.GetObject(), "LevelText", 18,
                                                      engine::Color::White(),
                                                      TextAnchor::LowerRight, {2, 4, 2, 2}));
  // The icon frame ends 90 from the left, so the texts start at 98. In the 100 high notice the
  // title fills 12 to 50 from the top and the quantity 50 to 88.
  t->BiaoTiText = engine::Ref<engine::ui::Text>(&Label(o, "BiaoTiText", 24, engine::Color::White(),
                                                       TextAnchor::MiddleLeft, {98, 10, 12, 50}));
  t->BiaoTiText->wrap = false;
  t->BiaoTiText->bestFit = true;
  t->ShuLiangText = engine::Ref<engine::ui::Text>(&Label(
      o, "ShuLiangText", 26, engine::Color::White(), TextAnchor::MiddleLeft, {98, 10, 50, 12}));
  t->TiShiText = engine::Ref<engine::ui::Text>(&Label(
      o, "TiShiText", 18, engine::ui::Skin::kDimColor, TextAnchor::LowerRight, {98, 10, 60, 6}));
  t->SetUp(noticeClips, [this](TiShiWidget& x) { AddTiShiPool_R(static_cast<TiShi_R&>(x)); });
  return *t;
}

UI_TiShi_R_WenBen& TiShiManager::MakeTiShi_R_WenBen() {
  engine::ui::Image& back =
      w::MakeFrame(*fuJi_R, "UI_TiShi_R_WenBen", {480, 120}, engine::ui::Skin::kPanelDark);
  back.raycastTarget = false;
  engine::Object& o = back.GetObject();
  auto* t = o.AddComponent<UI_TiShi_R_WenBen>();
  t->RT = engine::Ref<engine::ui::RectTransform>(&RectOf(o));
  engine::ui::Image& icon = w::MakeImage(o, "IconImage", "", {64, 64});
  RectOf(icon.GetObject()).Place({0, 1}, {0, 1}, {16, -16}, {64, 64});
  t->IconImage = engine::Ref<engine::ui::Image>(&icon);
  engine::ui::Image& mark = w::MakeImage(o, "TanHao", engine::ui::Skin::kExclamation, {20, 44});
  RectOf(mark.GetObject()).Place({0, 1}, {0, 1}, {86, -26}, {20, 44});
  t->TanHaoGO = engine::Ref<engine::Object>(&mark.GetObject());
  t->BiaoTiText = engine::Ref<engine::ui::Text>(
      &Label(o, "BiaoTiText", 28, kTitleColor, TextAnchor::UpperLeft, {116, 16, 20, 0}));
  // Along the top, the icon spans 16 to 80, the mark 86 to 106 and the title 116 to 466 of the 480
  // width. The fixed strip overrides the insets passed to Label.
  RectOf(t->BiaoTiText->GetObject()).Place({0, 1}, {0, 1}, {116, -20}, {350, 44});
  t->BiaoTiText->bestFit = true;
  // The content starts 86 from the top, just below the icon's lower edge at 80, and can therefore
  // use the full width.
  t->NeiRongText = engine::Ref<engine::ui::Text>(&Label(
      o, "NeiRongText", 22, engine::ui::Skin::kTextColor, TextAnchor::UpperLeft, {20, 20, 86, 14}));
  t->NeiRongText->lineSpacing = 0.95f;
  t->NeiRongText->bestFit = true;
  t->NeiRongText->minSize = 12;
  t->SetUp(noticeClips,
           [this](TiShiWidget& x) { AddTiShiPool_R_WenBen(static_cast<UI_TiShi_R_WenBen&>(x)); });
  return *t;
}
