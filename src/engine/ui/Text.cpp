/*
 * Turns a label's marked-up text into placed runs and draw commands, doing the costly steps only
 * when their inputs change. SetText discards the parsed spans and both cached results; Spans
 * parses again on demand, and LayoutFor and PreferredSize compare a key of their inputs before
 * measuring. Populate draws from the cached layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  parsed_ = false;
  // The keys do not contain the text, so they must be reset here or the old layout would be
  // returned.
  key_ = Key{};
  preferredKey_ = PreferredKey{};
}

const std::vector<TextSpan>& Text::Spans() {
  if (!parsed_) {
    // Tag colours are multiplied by the base, and white leaves them as written. The label's own
    // colour is applied in Populate, so changing it needs no new layout.
    spans_ = ParseMarkup(text_, Color::White());
    parsed_ = true;
  }
  return spans_;
}

const TextLayoutResult& Text::LayoutFor(float w, float h, float scale) {
  UiSystem& ui = UiSystem::Of(GetRuntime());
  // Every setting that affects the layout belongs in this key; one left out would leave a stale
  // layout after it changes.
  const Key key{w,
                h,
                scale,
                fontSize,
                minSize,
                lineSpacing,
                static_cast<int>(alignment),
                wrap,
                truncate,
                bestFit,
                ui.MetricsGeneration()};
  if (key == key_) return layout_;
  key_ = key;
  TextMetrics& m = ui.Metrics();
  TextLayoutParams p;
  p.sizeScale = scale;
  // Zero would mean no wrapping, so a collapsed box still wraps at one pixel.
  p.maxWidth = wrap ? std::max(1.0f, w) : 0.0f;
  p.lineSpacing = lineSpacing;
  p.pixels = std::max(1.0f, fontSize * scale);
  layout_ = LayoutText(Spans(), m, p);
  if (bestFit) {
    // Largest whole pixel size between minSize and fontSize whose lines fit the box.
    auto fits = [&](const TextLayoutResult& r) {
      return r.height <= h + 0.5f && (wrap || r.width <= w + 0.5f);
    };
    if (!fits(layout_)) {
      int lo = static_cast<int>(std::floor(std::max(1.0f, minSize * scale)));
      int hi = static_cast<int>(std::floor(p.pixels)) - 1;
      TextLayoutResult best;
      p.pixels = static_cast<float>(lo);
      // The smallest size is laid out first, so it is the result when nothing larger fits.
      best = LayoutText(Spans(), m, p);
      while (lo < hi) {
        // Rounds up so that lo = mid makes progress: from 20 and 21 it tries 21, where rounding
        // down would try 20 forever.
        const int mid = (lo + hi + 1) / 2;
        p.pixels = static_cast<float>(mid);
        TextLayoutResult r = LayoutText(Spans(), m, p);
        if (fits(r)) {
          lo = mid;
          best = std::move(r);
        } else {
          hi = mid - 1;
        }
      }
      layout_ = std::move(best);
    }
  }
  if (truncate) {
    // Must run before AlignText, while y still counts from the top of the text.
    std::erase_if(layout_.runs, [&](const PlacedRun& r) {
      return r.y + m.LineHeight(r.pixels) * lineSpacing > h + 0.5f;
    });
  }
  AlignText(layout_, alignment, w, h);
  return layout_;
}

Vec2 Text::PreferredSize(float width) {
  UiSystem& ui = UiSystem::Of(GetRuntime());
  TextLayoutParams p;
  p.pixels = fontSize;
  p.lineSpacing = lineSpacing;
  p.maxWidth = wrap ? width : 0.0f;
  const PreferredKey key{p.maxWidth, fontSize, lineSpacing, ui.MetricsGeneration()};
  if (key == preferredKey_) return preferred_;
  const TextLayoutResult r = LayoutText(Spans(), ui.Metrics(), p);
  preferredKey_ = key;
  // Rounded up so that a box of this size is not a fraction too narrow for the text.
  preferred_ = {std::ceil(r.width), std::ceil(r.height)};
  return preferred_;
}

void Text::Populate(DrawContext& ctx) {
  if (text_.empty() || color.a * ctx.alpha <= 0.0f) return;
  const TextLayoutResult& l = LayoutFor(ctx.rect.w, ctx.rect.h, ctx.scale);
  const float top = ctx.rect.YMax();
  for (const PlacedRun& run : l.runs) {
    DrawCmd cmd = Base(ctx, color);
    cmd.kind = DrawCmd::Kind::Text;
    cmd.path = run.text;
    // A colour tag overrides the label's colour; the label's alpha fades both.
    const Color c = run.tagged ? run.color : Color{color.r, color.g, color.b, 1.0f};
    cmd.color = Color{c.r, c.g, c.b, c.a * color.a * ctx.alpha};
    cmd.pixelSize = run.pixels;
    cmd.outline = outline;
    const float lineH = run.pixels * 1.25f;
    // Layout y runs down while canvas y runs up: with top 100, run.y 20 and a 20 high line, the
    // rectangle starts at y = 60.
    cmd.rect = {ctx.rect.x + run.x, top - run.y - lineH, run.w, lineH};
    ctx.out.push_back(std::move(cmd));
  }
}

}  // namespace engine::ui
