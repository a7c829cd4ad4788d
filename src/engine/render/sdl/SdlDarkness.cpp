// The darkness on the software renderer: a dark veil over the frame, lighter around the
// lights. The software renderer multiplies textures slowly but blends them fast, so the veil's
// alpha is computed on the CPU: frame * (1 - a) + veil * a with a = (1 - ambient) * (1 -
// light). For a grey ambient this equals the multiplied light map; a tinted ambient tints the
// veil. Light colours are not applied here.
//
// The game's lights sit on the camera, so their veil is the same picture frame after frame:
// it is made once per radii, ambient colour and pixel phase and placed, and only lights that
// move on the screen (or lights apart, whose veils multiply) have theirs computed in place
// each frame: blended straight onto the frame's pixels with the renderer's own arithmetic,
// the fill around them too, rows shared out to a few worker threads (FrameVeil).
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sdl/FrameVeil.h"
#include "engine/render/Light2D.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/sdl/VeilKernels.h"

namespace engine {
namespace {

constexpr size_t kMaxGradients = 3;

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

float Strength(const Light2D& l) {
  return std::min(1.0f, l.Intensity()) * l.GetColor().a;
}

constexpr int kBandRows = 16;

// The widest run of clear pixels (alpha 0) around the middle of rows [y0, y1).
void FindClearRun(const std::vector<uint32_t>& px, int n, int y0, int y1, int& from, int& to) {
  from = n / 2, to = n / 2;
  for (int y = y0; y < y1; ++y) {
    const uint32_t* row = &px[static_cast<size_t>(y) * static_cast<size_t>(n)];
    if (row[n / 2] >> 24) {
      from = to = n / 2;
      return;
    }
  }
  auto clearColumn = [&](int x) {
    for (int y = y0; y < y1; ++y) {
      if (px[static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)] >> 24) {
        return false;
      }
    }
    return true;
  };
  while (from > 0 && clearColumn(from - 1)) --from;
  while (to < n && clearColumn(to)) ++to;
}

void PackRow(const std::vector<float>& keep, float darkness, uint32_t rgb, uint32_t* row) {
  const float scale = darkness * 255.0f;
  for (size_t x = 0; x < keep.size(); ++x) {
    row[x] = (static_cast<uint32_t>(keep[x] * scale + 0.5f) << 24) | rgb;
  }
}

}  // namespace

SdlRenderDevice::VeilGradient::~VeilGradient() {
  if (texture) SDL_DestroyTexture(texture);
}

void SdlRenderDevice::DrawDarknessOverlay(const std::vector<ScreenLight>& lit, const SDL_Rect& box,
                                          Color amb, int w, int h) {
  const float ambLum = std::max({amb.r, amb.g, amb.b});
  const float darkness = 1.0f - ambLum;
  const float tintScale = ambLum > 0.0f ? 0.5f / ambLum : 0.0f;
  const Uint8 vr = Byte(amb.r * tintScale * ambLum), vg = Byte(amb.g * tintScale * ambLum),
              vb = Byte(amb.b * tintScale * ambLum);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, vr, vg, vb, Byte(darkness));
  const uint32_t rgb = (static_cast<uint32_t>(vr) << 16) | (static_cast<uint32_t>(vg) << 8) | vb;
  const VeilGradient* g = box.w == 0 ? nullptr : GradientFor(lit, box, amb);
  auto place = [this](const VeilGradient& made, const std::vector<ScreenLight>& at,
                      const SDL_Rect& in) {
    PlaceGradient(made, in, static_cast<int>(std::floor(at.front().centre.x)) - made.radius,
                  static_cast<int>(std::floor(at.front().centre.y)) - made.radius);
  };
  std::vector<veil::Light> lights;
  if (box.w > 0 && !g) {
    for (const ScreenLight& l : lit)
      lights.push_back({l.centre, l.inner, l.outer, Strength(*l.light)});
  }
  SDL_Surface* frame =
      SDL_RenderIsClipEnabled(renderer_) ? nullptr : FrameSurface(veil::FrameMatchesSdl);
  if (frame && frame->w >= w && frame->h >= h) {
    const veil::Veil v{std::move(lights), {box.x, box.y, box.w, box.h}, darkness, rgb,
                       (static_cast<uint32_t>(Byte(darkness)) << 24) | rgb};
    veil::DrawOnFrame({frame->pixels, frame->pitch, w, h}, v, Workers(), &veilLead_);
    if (g) place(*g, lit, box);
    return;
  }
  FillAround(box, w, h);
  if (box.w == 0) return;
  if (g) {
    place(*g, lit, box);
    return;
  }
  if (!veil_ || veilW_ != w || veilH_ != h) {
    if (veil_) SDL_DestroyTexture(veil_);
    veil_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    veilW_ = w, veilH_ = h;
    if (!veil_) return;
    SDL_SetTextureBlendMode(veil_, SDL_BLENDMODE_BLEND);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(veil_, &box, &pixels, &pitch) != 0) return;
  std::vector<float> keep(static_cast<size_t>(box.w));
  for (int y = 0; y < box.h; y += 2) {
    veil::KeepRow(lights, box.x, box.w, box.y + y + 1.0f, keep);
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                            static_cast<ptrdiff_t>(y) * pitch);
    PackRow(keep, darkness, rgb, row);
    if (y + 1 < box.h) {
      std::copy(row, row + box.w,
                reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(row) + pitch));
    }
  }
  SDL_UnlockTexture(veil_);
  SDL_RenderCopy(renderer_, veil_, &box, &box);
}

void SdlRenderDevice::FindClearBands(VeilGradient& g, const std::vector<uint32_t>& px) {
  g.bands.clear();
  for (int y0 = 0; y0 < g.size; y0 += kBandRows) {
    VeilGradient::Band b{y0, std::min(g.size, y0 + kBandRows), 0, 0};
    FindClearRun(px, g.size, b.y0, b.y1, b.clearFrom, b.clearTo);
    g.bands.push_back(b);
  }
}

void SdlRenderDevice::PlaceGradient(const VeilGradient& g, const SDL_Rect& box, int ox, int oy) {
  // In the gradient's own coordinates: the part of it the box shows.
  const int left = box.x - ox, right = left + box.w, top = box.y - oy, bottom = top + box.h;
  for (const VeilGradient::Band& b : g.bands) {
    const int y0 = std::max(b.y0, top), y1 = std::min(b.y1, bottom);
    if (y0 >= y1) continue;
    auto copy = [&](int x0, int x1) {
      x0 = std::max(x0, left), x1 = std::min(x1, right);
      if (x0 >= x1) return;
      const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
      const SDL_Rect to{x0 + ox, y0 + oy, x1 - x0, y1 - y0};
      SDL_RenderCopy(renderer_, g.texture, &from, &to);
    };
    if (b.clearFrom >= b.clearTo) {
      copy(0, g.size);
    } else {
      copy(0, b.clearFrom);
      copy(b.clearTo, g.size);
    }
  }
}

const SdlRenderDevice::VeilGradient* SdlRenderDevice::GradientFor(
    const std::vector<ScreenLight>& lit, const SDL_Rect& box, Color amb) {
  if (lit.empty()) return nullptr;
  const Vec2 c = lit.front().centre;
  for (const ScreenLight& l : lit) {
    if (!(l.centre == c)) return nullptr;  // apart: their veils multiply per pixel
  }
  auto key = std::make_unique<VeilGradient>();
  const float ambLum = std::max({amb.r, amb.g, amb.b});
  const float tintScale = ambLum > 0.0f ? 0.5f / ambLum : 0.0f;
  key->rgb = (static_cast<uint32_t>(Byte(amb.r * tintScale * ambLum)) << 16) |
             (static_cast<uint32_t>(Byte(amb.g * tintScale * ambLum)) << 8) |
             Byte(amb.b * tintScale * ambLum);
  key->darkness = 1.0f - ambLum;
  float outer = 0;
  for (const ScreenLight& l : lit) {
    key->rings.push_back({l.inner, l.outer, Strength(*l.light)});
    outer = std::max(outer, l.outer);
  }
  key->radius = static_cast<int>(std::ceil(outer));
  key->size = 2 * key->radius + 2;
  key->phaseX = c.x - std::floor(c.x);
  key->phaseY = c.y - std::floor(c.y);
  const int oy = static_cast<int>(std::floor(c.y)) - key->radius;
  key->rowPhase = (box.y - oy) & 1;
  for (size_t i = 0; i < gradients_.size(); ++i) {
    if (!gradients_[i]->SameKey(*key)) continue;
    std::rotate(gradients_.begin(), gradients_.begin() + static_cast<ptrdiff_t>(i),
                gradients_.begin() + static_cast<ptrdiff_t>(i) + 1);
    return gradients_.front().get();
  }
  // A light between pixels is moving on the screen (a shake) unless it stays put: make its
  // veil only when the same one comes twice in a row.
  const bool whole = key->phaseX == 0.0f && key->phaseY == 0.0f;
  if (!whole && !(lastMiss_ && lastMiss_->SameKey(*key))) {
    lastMiss_ = std::move(key);
    return nullptr;
  }
  // Computed in the square's own coordinates, exactly as in place on the screen.
  std::vector<veil::Light> lights;
  const Vec2 local{key->radius + key->phaseX, key->radius + key->phaseY};
  for (const VeilGradient::Ring& r : key->rings)
    lights.push_back({local, r.inner, r.outer, r.strength});
  const int n = key->size;
  std::vector<uint32_t> px(static_cast<size_t>(n) * static_cast<size_t>(n));
  std::vector<float> keep(static_cast<size_t>(n));
  for (int y = 0; y < n; ++y) {
    const bool pairStart = ((y - key->rowPhase) & 1) == 0;
    if (!pairStart && y > 0) {
      std::copy_n(&px[static_cast<size_t>(y - 1) * n], n, &px[static_cast<size_t>(y) * n]);
      continue;
    }
    const int start = pairStart ? y : y - 1;
    veil::KeepRow(lights, 0, n, start + 1.0f, keep);
    PackRow(keep, key->darkness, key->rgb, &px[static_cast<size_t>(y) * n]);
  }
  FindClearBands(*key, px);
  key->texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, n, n);
  if (!key->texture) return nullptr;
  SDL_UpdateTexture(key->texture, nullptr, px.data(), n * 4);
  SDL_SetTextureBlendMode(key->texture, SDL_BLENDMODE_BLEND);
  if (gradients_.size() >= kMaxGradients) gradients_.pop_back();
  gradients_.insert(gradients_.begin(), std::move(key));
  lastMiss_.reset();
  return gradients_.front().get();
}

}  // namespace engine
