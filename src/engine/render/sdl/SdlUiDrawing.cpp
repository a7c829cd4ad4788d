// The retained UI's part of a frame: nine-slice frames, fills, radial sweeps and text runs,
// each clipped to its mask.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/Runtime.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/sdl/ScaledCopy.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/sdl/SpanPicture.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/Object.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Turns a 0..1 colour channel into a byte, rounding to the nearest: 0.5 becomes 127.5 and so 128.
// Values outside the range are clamped first, so they cannot wrap around.
Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Widths from the font itself, remembered, so wrapping matches what is drawn.
class FontMetrics : public ui::TextMetrics {
 public:
  // Keeps a reference only, so the text cache has to outlive these metrics, which the device and
  // the UI system are both handed.
  explicit FontMetrics(TextCache& cache) : cache_(cache) {}
  float Width(std::string_view text, float pixels) override {
    // Sizes are whole pixels, as DrawUiText asks for them, and never under 4. The key is the size,
    // a bar, then the text; the size is all digits, so two different pairs cannot share a key.
    const int px = std::max(4, static_cast<int>(std::lround(pixels)));
    std::string key = std::to_string(px) + '|';
    key.append(text);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    float width = cache_.Measure(std::string(text), px, w, h) ? static_cast<float>(w)
                                                              : fallback_.Width(text, pixels);
    // Bounds the memory by dropping everything at once. It comes before the insertion, so the
    // width just measured survives.
    if (widths_.size() > 20000) widths_.clear();
    return widths_[key] = width;
  }

 private:
  TextCache& cache_;
  ui::ApproxTextMetrics fallback_;
  std::unordered_map<std::string, float> widths_;
};

// UI rectangles have y going up with r.y their bottom edge; SDL wants the top edge with y going
// down. With h = 720, a rect at y = 20 and 100 high gets its top at 720 - 20 - 100 = 600.
SDL_FRect Flip(const ui::Rect& r, int h) {
  return {r.x, static_cast<float>(h) - r.y - r.h, r.w, r.h};
}

// A plain function because FrameSurface takes a function pointer; it accepts the frame only in
// formats where the scaled blend equals SDL's.
bool UiCopiesMatch(uint32_t format) {
  return blend::ScaledMatchesSdl(format);
}

}  // namespace

// The UI's pictures as ARGB pixels (a target's read back when it was drawn again) and their
// scaled copies.
struct SdlRenderDevice::UiCopies {
  // One entry per path. For pictures loaded from files px stays empty, since their pixels come
  // from kept_; only target pictures fill it.
  struct Picture {
    SDL_Texture* texture = nullptr;
    uint64_t id = 0;     // names these pixels among the scaled copies
    uint64_t drawn = 0;  // a target's: targetDraws_ when read back
    std::vector<uint32_t> px;  // a target's, read back
  };
  std::unordered_map<std::string, Picture> pictures;
  blend::ScaledCopies scaled;
  // A start value meant to differ from the real generation, so the first DrawUi takes the reset
  // branch and records the current one.
  uint64_t generation = ~0ull;
  // Starts at 1 because id 0 marks a Picture that has not been named yet.
  uint64_t nextId = 1;
};

void SdlRenderDevice::DrawUi(Runtime& runtime, int w, int h) {
  // Once per frame in which a target was redrawn. UiCopyToFrame compares this count with the one
  // stored at its last read-back to notice stale target pixels.
  if (stats_.targets > 0) ++targetDraws_;
  auto* ui = runtime.FindService<ui::UiSystem>();
  if (!ui) return;
  if (!uiCopies_) uiCopies_ = std::make_shared<UiCopies>();
  // After a reload a new texture may get the address of an old one, so comparing pointers would
  // not reveal the change; everything is dropped instead. nextId runs on, so old ids are not
  // handed out again.
  if (uiCopies_->generation != Resources::Instance().Generation()) {
    uiCopies_->pictures.clear();
    uiCopies_->scaled.Clear();
    uiCopies_->generation = Resources::Instance().Generation();
  }
  uiCopies_->scaled.NextFrame();
  // Must happen before Layout, which wraps texts by these widths. Without a font the UI system
  // keeps whatever metrics it has.
  if (!uiMetrics_ && text_ && text_->HasFont()) uiMetrics_ = std::make_shared<FontMetrics>(*text_);
  if (uiMetrics_) ui->SetMetrics(uiMetrics_);
  // After everything this frame changed (and for a screenshot taken between frames).
  ui->Layout(static_cast<float>(w), static_cast<float>(h));
  static thread_local ui::DrawList list;
  ui->BuildDrawList(list);
  stats_.uiCommands = static_cast<int>(list.size());
  for (const ui::DrawCmd& cmd : list) {
    if (cmd.clipped) {
      const SDL_FRect c = Flip(cmd.clip, h);
      const SDL_Rect clip{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                          static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
      // An empty mask shows nothing, so the command is skipped before the clip is set, and there
      // is none to undo.
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    if (cmd.kind == ui::DrawCmd::Kind::Text)
      DrawUiText(cmd, h);
    else
      DrawUiImage(cmd, h);
    // The clip belongs to this command alone; left in place, it would cut the next unclipped one.
    if (cmd.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
  }
  WarmHiddenTexts(runtime);
}

void SdlRenderDevice::WarmHiddenTexts(Runtime& runtime) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kQuietFrame = std::chrono::milliseconds(4);
  constexpr auto kBudget = std::chrono::microseconds(1500);
  constexpr size_t kMostTexts = 400;  // well inside the text pictures kept
  if (!text_ || !text_->HasFont() || !uiMetrics_) return;
  const Clock::time_point now = Clock::now();
  // Measured from the start of the frame: one that has already taken over 4 ms does no warming.
  // Otherwise up to about 1.5 ms is spent below, checked between texts, so a single slow text can
  // overrun it.
  if (now - frameStart_ > kQuietFrame) return;
  if (warmNext_ >= warmQueue_.size()) {
    // The counter moves only in quiet frames whose queue is used up, and starts at 0, so the first
    // such frame looks at once.
    if (warmLooks_++ % 120 != 0) return;  // a new look for closed panels every 120 frames
    warmQueue_.clear();
    warmNext_ = 0;
    for (ui::Text* t : runtime.FindComponents<ui::Text>(true)) {
      if (warmQueue_.size() == kMostTexts) break;
      if (!t->GetObject().ActiveInHierarchy() && !t->Value().empty()) warmQueue_.emplace_back(t);
    }
  }
  while (warmNext_ < warmQueue_.size() && Clock::now() - now < kBudget) {
    // The queue lives across frames, so by now a text may be gone, or shown and therefore drawn
    // the normal way.
    ui::Text* t = warmQueue_[warmNext_++].Get();
    if (!t || t->GetObject().ActiveInHierarchy()) continue;
    // Laid out as it will be: its own size, at the scale of the nearest shown parent (the
    // canvas, for a closed panel). A text whose size comes from a layout is left alone.
    Object* shown = t->GetObject().Parent();
    while (shown && !shown->ActiveInHierarchy()) shown = shown->Parent();
    // With no shown ancestor there is no scale to predict the final size from.
    if (!shown) continue;
    const float scale = ui::RectOf(*shown).WorldScale().x;
    const Vec2 size = ui::RectOf(t->GetObject()).Size();
    if (scale <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) continue;
    for (const ui::PlacedRun& run : t->LayoutFor(size.x * scale, size.y * scale, scale).runs) {
      // The result is ignored; the call is made for the picture it leaves in the cache. Size and
      // outline must be formed just as in DrawUiText, or the picture made here would not be the
      // one asked for later.
      text_->Get(run.text, static_cast<int>(std::lround(run.pixels)), t->outline);
    }
  }
}

void SdlRenderDevice::DrawUiText(const ui::DrawCmd& cmd, int h) {
  if (!text_) return;
  const TextCache::Glyphs g =
      text_->Get(cmd.path, static_cast<int>(std::lround(cmd.pixelSize)), cmd.outline);
  if (!g.texture) return;
  const Uint8 r = Byte(cmd.color.r), gr = Byte(cmd.color.g), b = Byte(cmd.color.b),
              a = Byte(cmd.color.a);
  const SDL_FRect box = Flip(cmd.rect, h);
  // Left-aligned and centred vertically, on whole pixels so the picture is copied one to one: a
  // box at y = 600, 100 high, with a 25 high text gives 637.5, rounded to 638.
  const SDL_FRect dst{std::round(box.x), std::round(box.y + (box.h - g.h) * 0.5f),
                      static_cast<float>(g.w), static_cast<float>(g.h)};
  if (!CopyToFrame(g.spans, static_cast<int>(dst.x), static_cast<int>(dst.y), r, gr, b, a)) {
    SDL_SetTextureColorMod(g.texture, r, gr, b);
    SDL_SetTextureAlphaMod(g.texture, a);
    SDL_RenderCopyF(renderer_, g.texture, nullptr, &dst);
  }
  ++stats_.texts;
}

void SdlRenderDevice::UiCopy(const std::string& path, const Texture& t, const SDL_Rect* src,
                             const SDL_FRect& dst, const SDL_Color& tint) {
  if (UiCopyToFrame(path, t, src, dst, tint)) {
    ++uiCopiesDirect_;
    return;
  }
  // Blend mode and tint stay on the texture, which other commands share, so all three are set
  // before each copy.
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t.texture, tint.a);
  SDL_RenderCopyF(renderer_, t.texture, src, &dst);
}

// True means the copy is dealt with, including when nothing of it is visible; false sends UiCopy
// to the renderer.
bool SdlRenderDevice::UiCopyToFrame(const std::string& path, const Texture& t, const SDL_Rect* src,
                                    const SDL_FRect& dst, const SDL_Color& tint) {
  if (!uiCopies_) return false;
  SDL_Surface* frame = FrameSurface(UiCopiesMatch);
  if (!frame) return false;
  SDL_Rect clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  const blend::CopyPlan plan =
      blend::PlanCopy(t.w, t.h, src, dst, frame->w, frame->h, clipped ? &clip : nullptr);
  if (plan.way == blend::CopyPlan::Way::Nothing) return true;
  if (plan.way == blend::CopyPlan::Way::Renderer) return false;
  UiCopies::Picture& pic = uiCopies_->pictures[path];
  const bool target = path.starts_with("@rt/");
  // A file's picture is stale only when its texture changed; a target keeps its texture while its
  // camera draws new content, so its draw count is compared too.
  if (pic.texture != t.texture || (target && pic.drawn != targetDraws_)) {
    // New pixels: the picture's own, or what its camera drew into the target.
    bool read = true;
    if (target) {
      pic.px.assign(static_cast<size_t>(t.w) * t.h, 0);
      SDL_SetRenderTarget(renderer_, t.texture);
      read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pic.px.data(),
                                  t.w * 4) == 0;
      // Reading back pointed the renderer at the target, so the window target and this command's
      // clip are put back and the frame's surface is fetched again before drawing on it.
      SDL_SetRenderTarget(renderer_, nullptr);
      if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
      frame = FrameSurface(UiCopiesMatch);
    }
    // Scaled copies are filed under the id, so those of the old pixels are released and the new
    // pixels get a fresh id.
    if (pic.id) uiCopies_->scaled.Forget(pic.id);
    // After a failed read the null texture matches no real one, so the next copy tries again.
    pic.texture = read ? t.texture : nullptr;
    pic.id = uiCopies_->nextId++;
    pic.drawn = targetDraws_;
    if (!read || !frame) return false;
  }
  const uint32_t* pixels = pic.px.data();
  if (!target) {
    // The device keeps the pixels of the textures it makes from pictures.
    auto it = kept_.find(t.texture);
    if (it == kept_.end() || it->second->Width() != t.w || it->second->Height() != t.h)
      return false;
    // The first row stands for the whole picture: rows are read from here on with a stride of t.w
    // pixels, hence the size check above.
    pixels = it->second->Row(0);
  }
  blend::DrawPlanned({static_cast<uint32_t*>(frame->pixels), frame->pitch / 4}, plan, pixels,
                     t.w, pic.id, {tint.r, tint.g, tint.b, tint.a},
                     uiCopies_->scaled);
  return true;
}

void SdlRenderDevice::DrawUiImage(const ui::DrawCmd& cmd, int h) {
  const Texture& t = TextureFor(cmd.path);
  if (!t.texture) return;
  const SDL_Color tint{Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b), Byte(cmd.color.a)};
  const SDL_FRect dst = Flip(cmd.rect, h);
  const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
  if (cmd.type == ui::ImageType::Sliced) {
    // Nine pieces: corners keep their size, edges stretch one way, the middle both.
    const float l = cmd.border.left, r = cmd.border.right, tp = cmd.border.top,
                b = cmd.border.bottom;
    float s = cmd.borderScale;
    // Shrinks the borders when opposite ones do not fit. With left and right 20, scale 1 and a
    // width of 30, s becomes 30 / 40 = 0.75: each corner is 15 wide and the middle column 0, which
    // the size test below leaves out.
    s = std::min({s, (l + r) > 0 ? dst.w / (l + r) : s, (tp + b) > 0 ? dst.h / (tp + b) : s});
    const float sx[4] = {0, l, tw - r, tw}, sy[4] = {0, tp, th - b, th};
    // Whole-pixel edges shared by neighbouring pieces: rounded apart, a piece's right edge
    // and the next one's left edge could leave a seam of one pixel between them.
    const float dx[4] = {std::round(dst.x), std::round(dst.x + l * s),
                         std::round(dst.x + dst.w - r * s), std::round(dst.x + dst.w)};
    const float dy[4] = {std::round(dst.y), std::round(dst.y + tp * s),
                         std::round(dst.y + dst.h - b * s), std::round(dst.y + dst.h)};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        const SDL_Rect src{static_cast<int>(sx[i]), static_cast<int>(sy[j]),
                           static_cast<int>(sx[i + 1] - sx[i]),
                           static_cast<int>(sy[j + 1] - sy[j])};
        const SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
        if (src.w > 0 && src.h > 0 && d.w > 0 && d.h > 0) UiCopy(cmd.path, t, &src, d, tint);
      }
    }
    return;
  }
  if (cmd.type == ui::ImageType::Filled && cmd.fillAmount < 1.0f) {
    const float f = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
    if (cmd.fill == ui::FillMethod::Radial360) {
      // Origins 0 to 3 start at the bottom, right, top and left.
      const float start =
          std::array<float, 4>{-90.0f, 0.0f, 90.0f, 180.0f}[std::clamp(cmd.fillOrigin, 0, 3)];
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(t.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(t.texture, tint.a);
      RadialSweep(t.texture, dst, f, start, tint);
      return;
    }
    SDL_FRect d = dst;
    SDL_Rect src{0, 0, t.w, t.h};
    if (cmd.fill == ui::FillMethod::Horizontal) {
      d.w = dst.w * f;
      // Picture and rectangle are cut by the same fraction, so the picture is revealed, not
      // squeezed: 64 pixels at 0.25 show 16. At least one source column is kept. Origin 1 keeps
      // the right end, so both cuts move right.
      src.w = std::max(1, static_cast<int>(std::lround(tw * f)));
      if (cmd.fillOrigin == 1) d.x = dst.x + dst.w - d.w, src.x = t.w - src.w;
    } else {
      d.h = dst.h * f;
      src.h = std::max(1, static_cast<int>(std::lround(th * f)));
      // SDL's y goes down, so filling from the bottom moves both top edges down; origin 1 fills
      // from the top.
      if (cmd.fillOrigin != 1) d.y = dst.y + dst.h - d.h, src.y = t.h - src.h;
    }
    UiCopy(cmd.path, t, &src, d, tint);
    return;
  }
  UiCopy(cmd.path, t, nullptr, dst, tint);
}

void SdlRenderDevice::RadialSweep(SDL_Texture* texture, const SDL_FRect& dst, float fill,
                                  float startDeg, const SDL_Color& col) {
  // A clockwise sweep from the origin side, as a fan of triangles over the picture.
  const SDL_FPoint c{dst.x + dst.w * 0.5f, dst.y + dst.h * 0.5f};
  std::vector<SDL_Vertex> v;
  // At 48 steps for a full turn, a triangle spans at most 7.5 degrees; even a tiny fill gets two.
  const int steps = std::max(2, static_cast<int>(std::ceil(fill * 48)));
  auto edge = [&](float deg) {
    const float rad = deg * 0.017453292f;
    const float ex = std::cos(rad), ey = -std::sin(rad);  // screen y down: clockwise
    // Stretches the unit direction until it meets the edge of the square: at 45 degrees both parts
    // are 0.707, k is 1.414, and the point lands in a corner. The same u and vv place the vertex
    // and pick its texel, so the picture is not distorted.
    const float k = 1.0f / std::max(std::fabs(ex), std::fabs(ey));
    const float u = 0.5f + 0.5f * ex * k, vv = 0.5f - 0.5f * ey * k;
    return SDL_Vertex{{dst.x + dst.w * u, dst.y + dst.h * vv}, col, {u, vv}};
  };
  for (int i = 0; i < steps; ++i) {
    const float a0 = startDeg - 360.0f * fill * i / steps,
                a1 = startDeg - 360.0f * fill * (i + 1) / steps;
    v.push_back(SDL_Vertex{c, col, {0.5f, 0.5f}});
    // The angle is negated to suit the signs inside edge: for a start of 90, edge(-90) gives u =
    // 0.5, vv = 0, the top middle, and falling angles then move to the right, clockwise.
    v.push_back(edge(-a0));
    v.push_back(edge(-a1));
  }
  // Without an index list each three vertices in a row form a triangle, which is why the centre is
  // repeated for every step.
  SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

}  // namespace engine
