// The HUD's layout, in the 1920x1080 reference units of the shell's canvas: the status panel
// top left with the quest tracker under it, the minimap top right with the buttons and the
// wear warning beside it, the belt over the experience bar at the bottom, the joystick bottom
// left and the context buttons and the auto-play switch bottom right. Buttons a thumb presses
// are at least 112 units (about 1.2 cm on a phone held sideways).
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "quests/RenWuTiShiUI.h"
#include "ui/PanelParts.h"
#include "hud/PlayerUIXinXi.h"
#include "ui/XueTiao.h"
#include "hud/YaoDaiItemButton.h"
#include "hud/YaoGanUI.h"
#include "world/MiNiMapRanderTexture.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;
using engine::ui::TextAnchor;

namespace {

// The builders share these sizes and add them up into positions: with kMargin 24 and kMiniMap 300,
// whatever stands left of the minimap starts 324 units from the right edge plus its own gap.
// Changing one value therefore moves the neighbours too.
constexpr float kMargin = 24.0f;
constexpr float kMiniMap = 300.0f;
constexpr float kTopButton = 116.0f;
constexpr float kBelt = 112.0f;
constexpr float kContext = 164.0f;

// A group node placed at one corner.
engine::Object& Group(engine::Object& parent, const char* name, engine::Vec2 anchor,
                      engine::Vec2 pos, engine::Vec2 size) {
  engine::Object& o = w::Node(parent, name, size);
  // The anchor doubles as the pivot, so pos runs from a corner of the parent to the same corner of
  // the group: with {1, 1}, a pos of {-24, -24} leaves 24 units free at the top and at the right.
  RectOf(o).Place(anchor, anchor, pos, size);
  return o;
}

// A bar: a dark back, a filled picture and the value text over it.
XueTiao& Bar(engine::Object& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
             engine::Color fillColour, float textSize) {
  engine::ui::Image& back = w::MakeFrame(parent, name, size, engine::ui::Skin::kBarBack);
  RectOf(back.GetObject()).Place({0, 1}, {0, 1}, pos, size);
  back.raycastTarget = false;
  engine::ui::Image& fill = w::MakeImage(back.GetObject(), "XueTiaoImage", engine::ui::Skin::kBarFill, {0, 0});
  RectOf(fill.GetObject()).Stretch({5, 5, 5, 5});
  fill.type = engine::ui::ImageType::Filled;
  fill.color = fillColour;
  fill.raycastTarget = false;
  engine::ui::Text& value = panelparts::ValueText(back.GetObject(), "XueLiangText", textSize, size);
  RectOf(value.GetObject()).Stretch();
  // The component sits on the back's node and reaches the fill and the text through Refs. Both
  // must be set before the bar is first given a value.
  auto* bar = back.GetObject().AddComponent<XueTiao>();
  bar->XueTiaoImage = engine::Ref<engine::ui::Image>(&fill);
  bar->XueLiangText = engine::Ref<engine::ui::Text>(&value);
  return *bar;
}

engine::Ref<engine::ui::Button> Keep(engine::ui::Button& b) {
  return engine::Ref<engine::ui::Button>(&b);
}

}  // namespace

void PlayerUIXinXi::Build() {
  engine::Object& root = GetObject();
  RectOf(root).Stretch();
  BuildCanXue(root);
  BuildTop(root);
  // The tracker starts 290 units down because the status panel ends at 24 + 200 = 224 and the
  // low-life line covers 238 to 288, so the three do not overlap.
  engine::Object& tracker = Group(root, "RenWuYuLanUI", {0, 1}, {kMargin, -290},
                                  {RenWuTiShiUI::kWidth, 560});
  RenWuYuLanUI = engine::Ref<RenWuTiShiUI>(tracker.AddComponent<RenWuTiShiUI>());
  BuildMiniMap(root);
  BuildDown(root);
  BuildCaoZuo(root);
}

// The low-life warning: red edges that pulse, and a line under the bars.
void PlayerUIXinXi::BuildCanXue(engine::Object& root) {
  engine::Object& warning = w::Node(root, "CanXueTiShiGO", {100, 100});
  RectOf(warning).Stretch();
  for (int i = 0; i < 4; ++i) {
    engine::ui::Image& edge = w::MakeImage(warning, "Edge", engine::ui::Skin::kWhite, {40, 40});
    edge.color = engine::Color{0.85f, 0.05f, 0.05f, 0.35f};
    edge.raycastTarget = false;
    engine::ui::RectTransform& rt = RectOf(edge.GetObject());
    // Each edge is a strip 40 units thick along one side: top, bottom, left, right.
    const bool horizontal = i < 2;
    // For i = 0 the anchors run from {0, 1} to {1, 1}, the whole top side; i = 1 gives {0, 0} to
    // {1, 0}, i = 2 gives {0, 0} to {0, 1}, and i = 3 gives {1, 0} to {1, 1}.
    rt.SetAnchors({i == 3 ? 1.0f : 0.0f, i == 0 ? 1.0f : 0.0f}, {i == 2 ? 0.0f : 1.0f, i == 1 ? 0.0f : 1.0f});
    // The pivot lies on the same side as the strip, so its thickness grows inwards from the
    // screen's edge.
    rt.pivot = {i == 3 ? 1.0f : 0.0f, i == 0 ? 1.0f : 0.0f};
    rt.SetAnchoredPosition({0, 0});
    // sizeDelta is added to the span of the anchors, so 0 along the side means its full length and
    // 40 is the thickness across it.
    rt.sizeDelta = horizontal ? engine::Vec2{0, 40} : engine::Vec2{40, 0};
  }
  engine::ui::Text& lowText = panelparts::YuYanText(warning, "Text_CanXue", 34, {520, 50});
  RectOf(lowText.GetObject()).Place({0, 1}, {0, 1}, {kMargin + 20, -238}, {520, 50});
  lowText.color = engine::Color{1.0f, 0.35f, 0.3f, 1.0f};
  lowText.alignment = TextAnchor::MiddleLeft;
  CanXueTiShiGO = engine::Ref<engine::Object>(&warning);
  // Stays hidden until TongBuHP finds life at a quarter of the maximum or less.
  warning.SetActive(false);
}

// Top left: the level badge, life and mana, combat power.
void PlayerUIXinXi::BuildTop(engine::Object& root) {
  engine::Object& top = Group(root, "TopUI", {0, 1}, {kMargin, -kMargin}, {600, 200});
  TopUI = engine::Ref<engine::Object>(&top);
  engine::ui::Image& panel = w::MakeFrame(top, "Back", {600, 200}, engine::ui::Skin::kPanelDark);
  RectOf(panel.GetObject()).Stretch();
  panel.color = engine::Color{1, 1, 1, 0.85f};
  panel.raycastTarget = false;
  engine::ui::Image& badge = w::MakeFrame(top, "LevelBadge", {140, 140}, engine::ui::Skin::kSlot);
  // The badge covers x from 20 to 160 in the panel, and the bars start at 180, which leaves a gap
  // of 20.
  RectOf(badge.GetObject()).Place({0, 1}, {0, 1}, {20, -20}, {140, 140});
  badge.raycastTarget = false;
  engine::ui::Text& lv = panelparts::YuYanText(badge.GetObject(), "Level", 24, {140, 40});
  RectOf(lv.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -10}, {130, 36});
  lv.color = engine::ui::Skin::kDimColor;
  engine::ui::Text& level = panelparts::ValueText(badge.GetObject(), "LevelText", 64, {140, 90});
  RectOf(level.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 8}, {130, 90});
  level.color = engine::ui::Skin::kTitleColor;
  LevelText = engine::Ref<engine::ui::Text>(&level);
  // The rows are stacked by hand: HP spans 24 to 74 below the panel's top, MP 84 to 120 and the
  // combat power 132 to 176, all within the height of 200.
  HP = engine::Ref<XueTiao>(&Bar(top, "HP", {180, -24}, {396, 50}, XueTiao::kGreen, 28));
  MP = engine::Ref<XueTiao>(&Bar(top, "MP", {180, -84}, {396, 36}, engine::Color{0.25f, 0.5f, 1.0f, 1.0f}, 22));
  engine::ui::Text& powerLabel = panelparts::YuYanText(top, "Text_ZhanLi", 28, {120, 44});
  RectOf(powerLabel.GetObject()).Place({0, 1}, {0, 1}, {180, -132}, {120, 44});
  powerLabel.alignment = TextAnchor::MiddleLeft;
  powerLabel.color = engine::ui::Skin::kDimColor;
  engine::ui::Text& power = panelparts::ValueText(top, "ZhanLiText", 30, {270, 44});
  // 306 + 270 and the bars' 180 + 396 both come to 576, so the right edges line up.
  RectOf(power.GetObject()).Place({0, 1}, {0, 1}, {306, -132}, {270, 44});
  power.alignment = TextAnchor::MiddleLeft;
  power.color = engine::ui::Skin::kTitleColor;
  ZhanLiText = engine::Ref<engine::ui::Text>(&power);
}

// Top right: the minimap with the map's name, the buttons beside it, the wear warning.
void PlayerUIXinXi::BuildMiniMap(engine::Object& root) {
  engine::ui::Image& frame = w::MakeFrame(root, "MiNiMapKuang", {kMiniMap, kMiniMap});
  RectOf(frame.GetObject()).Place({1, 1}, {1, 1}, {-kMargin, -kMargin}, {kMiniMap, kMiniMap});
  engine::ui::Image& picture = w::MakeImage(frame.GetObject(), "MiNiMapImage",
                                            MiNiMapRanderTexture::TexturePath(), {0, 0});
  // The marks node further down uses the same inset of 12, so anchors from 0 to 1 there cover
  // exactly this picture. LateUpdate relies on that to place the mark, and the two insets must
  // change together.
  RectOf(picture.GetObject()).Stretch({12, 12, 12, 12});
  picture.raycastTarget = false;
  engine::ui::Image& strip = w::MakeImage(frame.GetObject(), "MapNameBack", engine::ui::Skin::kWhite, {0, 0});
  RectOf(strip.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -12}, {kMiniMap - 24, 46});
  strip.color = engine::Color{0.05f, 0.04f, 0.08f, 0.7f};
  strip.raycastTarget = false;
  engine::ui::Text& mapName = panelparts::ValueText(strip.GetObject(), "MapNameText", 28, {kMiniMap - 24, 46});
  RectOf(mapName.GetObject()).Stretch({6, 6, 0, 0});
  // With wrapping off, it is bestFit that has to bring a long map name into the strip.
  mapName.bestFit = true;
  mapName.wrap = false;
  MapNameText = engine::Ref<engine::ui::Text>(&mapName);
  // Over the picture and the name: the mark leaves the middle where the minimap stops at the
  // map's edge, and may pass under the name.
  engine::Object& marks = w::Node(frame.GetObject(), "MiNiMapMarks");
  RectOf(marks).Stretch({12, 12, 12, 12});
  engine::ui::Image& dot = w::MakeImage(marks, "MiNiMapPlayer", "MiniMap/Player", {16, 16});
  dot.raycastTarget = false;
  MiNiMapPlayer = engine::Ref<engine::ui::RectTransform>(&RectOf(dot.GetObject()));

  // Four buttons of 116 and three gaps of 12 make 500 units. The group's right edge is 24 + 300 +
  // 16 = 340 from the screen's, 16 clear of the minimap. Another button would need a wider group.
  engine::Object& buttons = Group(root, "Buttons", {1, 1}, {-kMargin - kMiniMap - 16, -kMargin},
                                  {4 * kTopButton + 3 * 12, kTopButton});
  auto* row = buttons.AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 12;
  row->childAlignment = TextAnchor::UpperRight;
  PlayerButton = Keep(panelparts::YuYanIconButton(buttons, "Text_ShuXing", kTopButton));
  panelparts::AddIcon(*PlayerButton, "ShuXing");
  BeiBaoButton = Keep(panelparts::YuYanIconButton(buttons, "Text_BeiBao", kTopButton));
  panelparts::AddIcon(*BeiBaoButton, "BeiBao");
  GengDuoButton = Keep(panelparts::YuYanIconButton(buttons, "Text_GengDuo", kTopButton));
  panelparts::AddIcon(*GengDuoButton, "GengDuo");
  SheZhiButton = Keep(panelparts::YuYanIconButton(buttons, "Text_SheZhi", kTopButton));
  panelparts::AddIcon(*SheZhiButton, "SheZhi");
  // The count is a child of the bag button, so it is placed from that button's corner and moves
  // with it when the row is laid out.
  engine::ui::Text& bagCount = panelparts::ValueText(BeiBaoButton->GetObject(), "BeiBaoShuText", 22, {100, 30});
  RectOf(bagCount.GetObject()).Place({1, 1}, {1, 1}, {-4, -2}, {100, 30});
  bagCount.alignment = TextAnchor::UpperRight;
  BeiBaoShuText = engine::Ref<engine::ui::Text>(&bagCount);
  // The wear warning sits under the buttons, next to the minimap.
  naiJiuUI.Build(root);
  // naiJiuUI makes its own node, which is found by name here to be placed; if the name does not
  // match, the node stays where it was built. Its corner lands 24 + 300 + 30 = 354 from the right
  // and 24 + 116 + 20 = 160 down.
  if (engine::Object* wear = root.FindChild("NaiJiuTiShi")) {
    RectOf(*wear).Place({1, 1}, {1, 1}, {-kMargin - kMiniMap - 30, -kMargin - kTopButton - 20}, {160, 160});
  }
}

// Bottom: experience across the screen, the belt over it, the auto-play line.
void PlayerUIXinXi::BuildDown(engine::Object& root) {
  engine::Object& down = w::Node(root, "DownUI", {100, 200});
  RectOf(down).Stretch();
  DownUI = engine::Ref<engine::Object>(&down);
  // Built by hand because Bar places a bar of fixed size from the top left, whereas this one takes
  // the screen's width from its anchors.
  engine::ui::Image& expBack = w::MakeFrame(down, "EXP", {100, 26}, engine::ui::Skin::kBarBack);
  engine::ui::RectTransform& expRt = RectOf(expBack.GetObject());
  expRt.SetAnchors({0, 0}, {1, 0});
  expRt.pivot = {0.5f, 0};
  expRt.SetAnchoredPosition({0, 0});
  expRt.sizeDelta = {0, 26};
  engine::ui::Image& expFill = w::MakeImage(expBack.GetObject(), "XueTiaoImage", engine::ui::Skin::kBarFill, {0, 0});
  RectOf(expFill.GetObject()).Stretch({4, 4, 4, 4});
  expFill.type = engine::ui::ImageType::Filled;
  expFill.color = engine::Color{0.96f, 0.78f, 0.3f, 1.0f};
  engine::ui::Text& expText = panelparts::ValueText(expBack.GetObject(), "XueLiangText", 20, {400, 26});
  RectOf(expText.GetObject()).Stretch();
  auto* expBar = expBack.GetObject().AddComponent<XueTiao>();
  expBar->XueTiaoImage = engine::Ref<engine::ui::Image>(&expFill);
  expBar->XueLiangText = engine::Ref<engine::ui::Text>(&expText);
  EXP = engine::Ref<XueTiao>(expBar);

  // Six slots of 112 and five gaps of 14 make 742 units. Starting 44 up, the belt clears the
  // 26-unit experience bar by 18.
  engine::Object& belt = Group(down, "YaoDai", {0.5f, 0}, {0, 44},
                               {kYaoDaiCount * kBelt + (kYaoDaiCount - 1) * 14.0f, kBelt});
  RectOf(belt).pivot = {0.5f, 0};
  auto* beltRow = belt.AddComponent<engine::ui::HorizontalLayoutGroup>();
  beltRow->spacing = 14;
  beltRow->childAlignment = TextAnchor::MiddleCenter;
  for (int i = 0; i < kYaoDaiCount; ++i) {
    engine::Object& slot = w::Node(belt, "YaoDaiItemButton_" + std::to_string(i), {kBelt, kBelt});
    auto* button = slot.AddComponent<YaoDaiItemButton>();
    // The number passed counts from 1, while the place in YaoDaiItems counts from 0. That place
    // must equal the belt slot, since TongBuYaoDai pairs buttons and items by index.
    button->Build(kBelt, i + 1);
    button->SetIcon();
    YaoDaiItems.emplace_back(button);
    // A slot appears only once TongBuYaoDai finds a belt that has it.
    slot.SetActive(false);
  }

  engine::ui::Text& auto_ = panelparts::YuYanText(down, "Text_GuaJiZhong", 36, {600, 56});
  RectOf(auto_.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 44 + kBelt + 16}, {600, 56});
  auto_.color = engine::ui::Skin::kTitleColor;
  GuaJiTiShiGO = engine::Ref<engine::Object>(&auto_.GetObject());
  auto_.GetObject().SetActive(false);
}

// The manual controls (the joystick and the context buttons), and the auto-play switch, which
// slides down when they go.
void PlayerUIXinXi::BuildCaoZuo(engine::Object& root) {
  // The stick and the context buttons share this parent so that SetGuaJi can hide them with one
  // call. The auto-play switch hangs from the root instead; under this node it would vanish too
  // and could not be pressed to turn auto-play off.
  engine::Object& manual = w::Node(root, "CaoZuoGO", {100, 100});
  RectOf(manual).Stretch();
  CaoZuoGO = engine::Ref<engine::Object>(&manual);
  engine::Object& stick = w::Node(manual, "YaoGan", {100, 100});
  YaoGan = engine::Ref<YaoGanUI>(stick.AddComponent<YaoGanUI>());
  auto context = [&](engine::ui::Button& b, const char* icon, engine::Vec2 pos) {
    panelparts::AddIcon(b, icon);
    RectOf(b.GetObject()).Place({1, 0}, {1, 0}, pos, {kContext, kContext});
    return Keep(b);
  };
  // The columns step by 164 + 20 = 184 units and stand 40, 224 and 408 from the right. The enter
  // button takes the row above, at 60 + 184 = 244, so it can show together with the NPC buttons.
  JiaoTanButton = context(panelparts::YuYanIconButton(manual, "Text_JiaoTan", kContext), "JiaoTan", {-kMargin - 16, 60});
  JiaoYiButton = context(panelparts::YuYanIconButton(manual, "Text_JiaoYi", kContext), "JiaoYi", {-kMargin - 16 - kContext - 20, 60});
  JiaGongButton = context(panelparts::YuYanIconButton(manual, "Text_JiaGong", kContext), "JiaGong", {-kMargin - 16 - 2 * (kContext + 20), 60});
  JinRuButton = context(panelparts::YuYanIconButton(manual, "Text_JinRu", kContext), "JinRu", {-kMargin - 16, 60 + kContext + 20});

  // Starts at kGuaJiOff, which matches the manual controls being visible at first. SetGuaJi moves
  // this node, and the button stretched inside it follows.
  engine::Object& guaJi = Group(root, "GuaJiUIRT", {1, 0}, {-kMargin - 16, kGuaJiOff}, {kContext, kContext});
  RectOf(guaJi).pivot = {1, 0};
  GuaJiUIRT = engine::Ref<engine::Object>(&guaJi);
  engine::ui::Button& guaJiButton = panelparts::YuYanIconButton(guaJi, "Text_GuaJi", kContext);
  panelparts::AddIcon(guaJiButton, "GuaJi");
  RectOf(guaJiButton.GetObject()).Stretch();
  GuaJiButton = Keep(guaJiButton);
}
