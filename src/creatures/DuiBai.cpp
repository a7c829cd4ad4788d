/*
 * Shows a speaker's text bubble and emote as child objects that pop up, hold and shrink away. Make
 * builds the children hidden, and Awake attaches an animator whose clips are shared by all
 * bubbles. SetDuiBai sizes the box, lets Fill break the text and place the lines, then activates
 * the bubble and fires its clip; SetBiaoQing does the same for the emote without any layout. When
 * a clip ends, the listener from Awake deactivates the matching child, and those active flags are
 * what IsShowing and IsEmoteShowing report.
 */
#include "creatures/DuiBai.h"

#include <algorithm>
#include <memory>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"

namespace {

constexpr float kHold = 2.6f;       // seconds a line stays up
constexpr float kEmoteHold = 1.2f;  // seconds the emote stays up
constexpr float kMaxFont = 10.0f;   // bubble units: ten full-width characters a line
constexpr float kMinFont = 6.0f;
constexpr float kTail = 5.0f;       // the bubble's tail and margin below its text box
constexpr float kMargin = 3.0f;
constexpr int kOrder = 50;          // over the name labels around it

// Pops a child up to `size`, holds it, and shrinks it away.
engine::AnimClip PopHoldClip(const char* name, const char* child, float size, float hold) {
  engine::AnimClip clip;
  clip.name = name;
  const std::string path = child;
  // Captures by value, because the clip is kept in a static controller and runs long after this
  // function has returned. The child is looked up on each run, so one clip serves every bubble.
  clip.tween = [path, size, hold](engine::Object& root, engine::Tweens& tw) {
    engine::Object* o = root.FindChild(path);
    // Without the child the clip is just an empty delay.
    if (!o) return tw.Delay(0.0f);
    // Starts at 30 % of the size, overshoots to 112 % and settles. For the bubble at 0.4 that is
    // 0.12, 0.448, 0.4, and the whole clip lasts 0.14 + 0.08 + 2.6 + 0.15 = 2.97 s.
    o->SetLocalScale({size * 0.3f, size * 0.3f});
    engine::TweenHandle seq = tw.Sequence();
    seq.Append(tw.Scale(*o, {size * 1.12f, size * 1.12f}, 0.14f).SetEase(engine::Ease::OutQuad))
        .Append(tw.Scale(*o, {size, size}, 0.08f))
        .AppendInterval(hold)
        .Append(tw.Scale(*o, {0.0f, 0.0f}, 0.15f).SetEase(engine::Ease::InQuad));
    return seq;
  };
  return clip;
}

std::shared_ptr<const engine::AnimatorController> Clips() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->OnTrigger("DuiBai", PopHoldClip("DuiBai", "Kuang", DuiBai::kKuangScale, kHold));
    c->OnTrigger("BiaoQing", PopHoldClip("BiaoQing", "BiaoQing", 1.0f, kEmoteHold));
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

}  // namespace

DuiBai& DuiBai::Make(engine::Object& root) {
  engine::Scene& scene = root.GetScene();
  engine::Object& kuang = scene.CreateObject("Kuang", &root);
  kuang.SetActive(false);
  auto* frame = kuang.AddComponent<engine::SpriteRenderer>();
  frame->SetSortingLayer(engine::sorting::kText);
  frame->SetSortingOrder(kOrder);
  auto* self = root.AddComponent<DuiBai>();
  self->KuangImage = engine::Ref<engine::SpriteRenderer>(frame);
  // All line renderers are made once, as children of the bubble, so they hide with it and Fill
  // only has to change their text. They sort one above the frame to stay readable on it.
  for (int i = 0; i < kMaxLines; ++i) {
    engine::Object& line = scene.CreateObject("DuiBaiText", &kuang);
    auto* t = line.AddComponent<engine::TextRenderer>();
    t->SetOutline(false);
    t->SetColor(engine::Color(0.15f, 0.15f, 0.15f, 1.0f));
    t->SetSortingOrder(kOrder + 1);
    self->DuiBaiText.emplace_back(t);
  }
  engine::Object& emote = scene.CreateObject("BiaoQing", &root);
  emote.SetActive(false);
  auto* picture = emote.AddComponent<engine::SpriteRenderer>();
  picture->SetSortingLayer(engine::sorting::kText);
  picture->SetSortingOrder(kOrder);
  self->BiaoQingImage = engine::Ref<engine::SpriteRenderer>(picture);
  return *self;
}

engine::Vec2 DuiBai::KuangSize(int n) {
  // Whole tens only: 7 characters give 70 x 20, 19 give 100 x 20 and 27 give 100 x 40. Fill makes
  // up for the rounding by shrinking the font.
  const int lineCount = std::max(1, n / kCharsPerLine);
  return {static_cast<float>(std::min(n, kCharsPerLine) * kCharWidth),
          static_cast<float>(lineCount * kLineHeight)};
}

void DuiBai::Awake() {
  auto* animator = GetObject().AddComponent<engine::Animator>();
  animator->SetController(Clips());
  animator->AddEndListener([this](std::string_view clip) {
    // The "DuiBai" clip animates the child "Kuang", so clip name and child name differ here; other
    // clips are ignored.
    const char* child = clip == "DuiBai" ? "Kuang" : (clip == "BiaoQing" ? "BiaoQing" : nullptr);
    if (!child) return;
    if (engine::Object* o = GetObject().FindChild(child)) o->SetActive(false);
  });
  DongHua = engine::Ref<engine::Animator>(animator);
}

void DuiBai::SetDuiBai(const std::string& line) {
  text = line;
  // The box must be set before Fill, which wraps and centres the text by it. An empty line hides
  // the bubble and starts no clip.
  DuiBaiKuangRT = KuangSize(engine::ui::CharacterCount(line));
  Fill();
  if (engine::Object* kuang = GetObject().FindChild("Kuang")) kuang->SetActive(!line.empty());
  if (engine::Animator* a = DongHua.Get(); a && !line.empty()) a->SetTrigger("DuiBai");
}

void DuiBai::Fill() {
  // Broken into lines as wide as the box, the font shrinking until they fit its height.
  static engine::ui::ApproxTextMetrics metrics;
  const std::vector<engine::ui::TextSpan> spans{{text, engine::Color::White(), 0.0f}};
  engine::ui::TextLayoutResult layout;
  // Tries 10, 9.5 and so on down to 6, at most nine layouts. Size 6 is accepted even if the text
  // still does not fit; lines beyond the fourth are then left out below.
  for (fontSize = kMaxFont;; fontSize -= 0.5f) {
    engine::ui::TextLayoutParams params;
    params.pixels = fontSize;
    params.maxWidth = DuiBaiKuangRT.x;
    layout = engine::ui::LayoutText(spans, metrics, params);
    const int n = std::min(layout.lines, kMaxLines);
    if (fontSize <= kMinFont || (layout.lines <= kMaxLines &&
                                 n * metrics.LineHeight(fontSize) <= DuiBaiKuangRT.y)) {
      break;
    }
  }
  lines.assign(static_cast<size_t>(std::min(layout.lines, kMaxLines)), std::string());
  // A line may arrive as several runs, which are joined again in order.
  for (const engine::ui::PlacedRun& run : layout.runs) {
    if (run.line < kMaxLines) lines[static_cast<size_t>(run.line)] += run.text;
  }
  if (engine::SpriteRenderer* frame = KuangImage.Get()) {
    // The frame picture is chosen by box size, for example "UI/DuiBai_100x40" for 27 characters,
    // so a change to the size constants needs pictures with matching names.
    frame->SetPath("UI/DuiBai_" + std::to_string(static_cast<int>(DuiBaiKuangRT.x)) + "x" +
                   std::to_string(static_cast<int>(DuiBaiKuangRT.y)));
  }
  const float lh = metrics.LineHeight(fontSize);
  const float centre = kTail + kMargin + DuiBaiKuangRT.y * 0.5f;
  // Centres the block of lines in the box. With a box height of 40 the centre is 5 + 3 + 20 = 28;
  // two lines at a line height of 12 then sit at 34 and 22.
  const float top = centre + (static_cast<float>(lines.size()) - 1.0f) * 0.5f * lh;
  for (size_t i = 0; i < DuiBaiText.size(); ++i) {
    engine::TextRenderer* t = DuiBaiText[i].Get();
    if (!t) continue;
    // Renderers without a line get an empty string, so nothing of a longer earlier text remains.
    t->SetText(i < lines.size() ? lines[i] : std::string());
    t->SetFontSize(fontSize);
    t->GetObject().SetLocalPosition({0.0f, top - static_cast<float>(i) * lh});
  }
}

void DuiBai::SetBiaoQing(int) {
  engine::SpriteRenderer* picture = BiaoQingImage.Get();
  if (!picture) return;
  picture->SetPath(kEmotePath);
  picture->GetObject().SetActive(true);
  if (engine::Animator* a = DongHua.Get()) a->SetTrigger("BiaoQing");
}

bool DuiBai::IsShowing() const {
  const engine::Object* kuang = GetObject().FindChild("Kuang");
  return kuang && kuang->ActiveSelf();
}

bool DuiBai::IsEmoteShowing() const {
  const engine::SpriteRenderer* picture = BiaoQingImage.Get();
  return picture && picture->GetObject().ActiveSelf();
}
