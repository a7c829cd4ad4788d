/*
 * Draws scaled and clipped picture copies straight into frame memory, aiming at the very pixels
 * SDL's software renderer gives. PlanCopy decides how a copy is to be made, or leaves it to the
 * renderer; DrawPlanned carries the plan out row by row, taking sampled pixels from ScaledCopies,
 * which keeps them between frames. NextFrame has to be called as frames pass, since the cache
 * judges age by its counter. ScaledMatchesSdl compares the whole path with a real renderer on
 * random copies.
 */
#include "engine/render/sdl/ScaledCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace engine::blend {

namespace {

// The scaled blit's own clipping: the float rectangles cut to the clip rectangle, the source
// cut in proportion, both rounded. Its sampling then starts afresh on the cut rectangles.
CopyPlan PlanClipped(const SDL_Rect& src, const SDL_Rect& d, const SDL_Rect& area, int picW,
                     int picH) {
  // Example: a source 10 wide drawn 20 wide at x = 0 under a clip from 5 to 15. The scale is 2, so
  // 5 pixels off each side take 2.5 off the source, leaving 2.5 to 7.5; rounded, that is 5 source
  // pixels from 3 on, stretched over 10.
  CopyPlan p;
  const double scaleW = static_cast<double>(d.w) / src.w,
               scaleH = static_cast<double>(d.h) / src.h;
  double sx0 = src.x, sy0 = src.y, sx1 = sx0 + src.w, sy1 = sy0 + src.h;
  // Measured from the clip rectangle's corner, so the cuts compare with 0 and its size; the offset
  // is added back after them.
  double dx0 = d.x - area.x, dy0 = d.y - area.y, dx1 = dx0 + d.w, dy1 = dy0 + d.h;
  if (dx0 < 0) sx0 -= dx0 / scaleW, dx0 = 0;
  if (dx1 > area.w) sx1 -= (dx1 - area.w) / scaleW, dx1 = area.w;
  if (dy0 < 0) sy0 -= dy0 / scaleH, dy0 = 0;
  if (dy1 > area.h) sy1 -= (dy1 - area.h) / scaleH, dy1 = area.h;
  dx0 += area.x, dx1 += area.x, dy0 += area.y, dy1 += area.y;
  const SDL_Rect s{static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)),
                   static_cast<int>(std::round(sx1 - sx0)), static_cast<int>(std::round(sy1 - sy0))};
  SDL_Rect out{static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)),
               static_cast<int>(std::round(dx1 - dx0)), static_cast<int>(std::round(dy1 - dy0))};
  SDL_IntersectRect(&area, &out, &out);
  if (out.w == 0 || out.h == 0 || s.w <= 0 || s.h <= 0) {
    p.way = CopyPlan::Way::Nothing;
    return p;
  }
  // An empty cut with a source left, or a source past the picture's edge: the renderer's.
  if (out.w < 0 || out.h < 0 || s.x < 0 || s.y < 0 || s.x + s.w > picW || s.y + s.h > picH)
    return p;
  // The sampled size is the drawn size here, so unlike PlanCopy's other ways this one needs no
  // offset into the copy.
  p.way = CopyPlan::Way::Scaled;
  p.source = s;
  p.sampledW = out.w, p.sampledH = out.h;
  p.drawn = out;
  return p;
}

}  // namespace

CopyPlan PlanCopy(int picW, int picH, const SDL_Rect* srcPart, const SDL_FRect& dst, int frameW,
                  int frameH, const SDL_Rect* clip) {
  // Returned as it is, the plan leaves the copy to the renderer.
  CopyPlan p;
  SDL_Rect src{0, 0, picW, picH};
  const SDL_Rect whole = src;
  const SDL_FRect view{0, 0, static_cast<float>(frameW), static_cast<float>(frameH)};
  // The source part is cut to the picture but the destination is not shrunk with it, so a part
  // reaching past the edge is stretched. The frame test uses the float rectangle, before
  // truncation.
  if ((srcPart && !SDL_IntersectRect(srcPart, &whole, &src)) || !SDL_HasIntersectionF(&dst, &view)) {
    p.way = CopyPlan::Way::Nothing;
    return p;
  }
  // The renderer truncates the float rectangle, each number on its own.
  const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                   static_cast<int>(dst.h)};
  // A width of 0.6 truncates to 0; such slivers are the renderer's.
  if (d.w <= 0 || d.h <= 0) return p;
  SDL_Rect area{0, 0, frameW, frameH};
  if (clip && !SDL_IntersectRect(clip, &area, &area)) {
    p.way = CopyPlan::Way::Nothing;
    return p;
  }
  const bool scaled = src.w != d.w || src.h != d.h;
  // Measured against the frame, not the clip rectangle. A scaled copy wholly inside is cut first
  // and then sampled; one that pokes out is sampled whole and cut afterwards, which can pick other
  // source pixels.
  const bool inside = d.x >= 0 && d.y >= 0 && d.x + d.w <= frameW && d.y + d.h <= frameH;
  if (scaled && inside) return PlanClipped(src, d, area, picW, picH);
  // One to one (the picture itself, or its copy scaled aside to the whole rectangle), clipped
  // to the clip rectangle and the frame.
  SDL_Rect drawn;
  if (!SDL_IntersectRect(&d, &area, &drawn)) {
    p.way = CopyPlan::Way::Nothing;
    return p;
  }
  p.way = scaled ? CopyPlan::Way::Aside : CopyPlan::Way::Unscaled;
  p.source = src;
  p.sampledW = d.w, p.sampledH = d.h;
  p.drawn = drawn;
  // Skips the columns and rows cut away: with d.x = -4 drawing starts at 0, so fromX is 4.
  p.fromX = drawn.x - d.x, p.fromY = drawn.y - d.y;
  return p;
}

// Pitch counts pixels, not bytes; w and h must be at least 1, and out needs room for w * h pixels.
// Source sides must stay below 65536 for the shift to fit 32 bits.
void Sample(const uint32_t* picture, int pitch, const SDL_Rect& src, int w, int h,
            uint32_t* out) {
  // 16.16 steps from the middle of the first step, as SDL's scaler walks.
  const uint32_t incX = (static_cast<uint32_t>(src.w) << 16) / static_cast<uint32_t>(w);
  const uint32_t incY = (static_cast<uint32_t>(src.h) << 16) / static_cast<uint32_t>(h);
  // Starting half a step in, 2 source rows over 4 step by 0.5 from 0.25 and give rows 0, 0, 1, 1.
  // The last position is always less than h whole steps, so it stays inside the source.
  uint32_t posY = incY / 2;
  for (int y = 0; y < h; ++y, posY += incY) {
    const uint32_t* row =
        picture + static_cast<ptrdiff_t>(src.y + static_cast<int>(posY >> 16)) * pitch + src.x;
    uint32_t posX = incX / 2;
    for (int x = 0; x < w; ++x, posX += incX) *out++ = row[posX >> 16];
  }
}

// Meant for plans that are Unscaled, Aside or Scaled; the caller deals with Nothing and Renderer
// beforehand. The id stands for the picture's pixels in the cache, so different pictures need
// different ids.
void DrawPlanned(Pixels frame, const CopyPlan& plan, const uint32_t* picture, int pitch,
                 uint64_t id, Tint tint, ScaledCopies& copies) {
  const uint32_t* from = picture + static_cast<ptrdiff_t>(plan.source.y) * pitch + plan.source.x;
  const bool scaledBlit = plan.way == CopyPlan::Way::Scaled;
  const ScaledCopies::Copy* copy = nullptr;
  if (plan.way != CopyPlan::Way::Unscaled) {
    // The scaled blit's copy is kept tinted and premultiplied: each frame then only weighs
    // the frame's pixels. The copy scaled aside is blended as the picture itself would be.
    ScaledCopies::Key key{id, plan.source, plan.sampledW, plan.sampledH, scaledBlit,
                          scaledBlit ? tint : Tint{}};
    // One fetch serves the whole loop, and nothing in the loop can drop the copy.
    copy = &copies.Get(key, picture, pitch);
  }
  for (int r = 0; r < plan.drawn.h; ++r) {
    uint32_t* to = frame.px + static_cast<ptrdiff_t>(plan.drawn.y + r) * frame.pitch + plan.drawn.x;
    const uint32_t* row = (copy ? copy->Row(plan.fromY + r)
                                : from + static_cast<ptrdiff_t>(plan.fromY + r) * pitch) +
                          plan.fromX;
    // The tint is already in a Scaled copy, so OverRow gets none. A copy made aside is cached
    // without it and tinted here, so one copy serves every tint.
    if (scaledBlit)
      OverRow(to, row, plan.drawn.w);
    else
      PictureRow(to, row, plan.drawn.w, tint);
  }
}

namespace {

// One random copy as the UI makes them: a part or all of a picture, a rectangle that may be
// fractional, larger or smaller, poke out of the frame or be cut by the clip rectangle.
struct Case {
  // May reach up to two pixels past the picture on any side, to test the cut in PlanCopy.
  SDL_Rect src;
  bool wholePicture;
  SDL_FRect dst;
  Tint tint;
  bool clipped;
  // Has meaning only when clipped is set.
  SDL_Rect clip;
};

Case RandomCase(std::mt19937& random, int picW, int picH, int frameW, int frameH) {
  auto uniform = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  Case c{};
  c.wholePicture = pick(0, 2) == 0;
  c.src = {pick(-2, picW - 1), pick(-2, picH - 1), 0, 0};
  // For a picture 10 wide and x = 5 the width goes up to 7, ending at 12, two past the edge.
  c.src.w = pick(1, picW + 2 - std::max(0, c.src.x));
  c.src.h = pick(1, picH + 2 - std::max(0, c.src.y));
  const int sw = c.wholePicture ? picW : c.src.w, sh = c.wholePicture ? picH : c.src.h;
  switch (pick(0, 3)) {
    case 0:  // one to one at a fractional place
      // The fraction added to the size stays below 1 and is truncated away, so the copy remains
      // one to one if its source lies within the picture.
      c.dst = {uniform(-20, frameW), uniform(-20, frameH), static_cast<float>(sw) + uniform(0, 0.99f),
               static_cast<float>(sh) + uniform(0, 0.99f)};
      break;
    case 1:  // whole pixels
      c.dst = {static_cast<float>(pick(-30, frameW)), static_cast<float>(pick(-30, frameH)),
               static_cast<float>(pick(1, 3 * sw + 8)), static_cast<float>(pick(1, 3 * sh + 8))};
      break;
    // Half of all cases. Sizes from 0.2 up include ones that truncate to zero.
    default:
      c.dst = {uniform(-40, frameW + 5), uniform(-40, frameH + 5), uniform(0.2f, 180),
               uniform(0.2f, 140)};
  }
  switch (pick(0, 5)) {
    case 0: c.tint = {}; break;
    case 1: c.tint = {255, 255, 255, static_cast<uint8_t>(pick(0, 255))}; break;
    case 2: c.tint = {static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                      static_cast<uint8_t>(pick(0, 255)), 255}; break;
    default:
      c.tint = {static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255))};
  }
  c.clipped = pick(0, 2) != 0;
  if (c.clipped) {
    if (pick(0, 1)) {  // about the copy, cutting it or not
      // The size may be 0, so empty clip rectangles are tried as well.
      c.clip = {static_cast<int>(c.dst.x) + pick(-10, 30), static_cast<int>(c.dst.y) + pick(-10, 30),
                pick(0, 160), pick(0, 120)};
    } else {
      c.clip = {pick(-20, frameW), pick(-20, frameH), pick(1, frameW), pick(1, frameH)};
    }
  }
  return c;
}

void RandomPixels(std::mt19937& random, uint32_t* px, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    px[i] = static_cast<uint32_t>(random());
    if (i % 5 == 0) px[i] |= 0xFF000000u;  // the shortcuts: opaque and clear pixels
    if (i % 7 == 0) px[i] &= 0x00FFFFFFu;
  }
}

// Draws each case twice, by the renderer into the surface and by the planned path into ours, and
// compares the whole frame after each. Cases pile up on the same pixels, so both sides must be
// equal before the next one starts.
bool CheckFormat(uint32_t format) {
  constexpr int kW = 160, kH = 120, kPictures = 6, kCases = 700;
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
  SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
  // Tests for null before looking at the frame, and asks for rows without padding so the surface
  // can be handled as one array.
  bool same = renderer && !SDL_MUSTLOCK(frame) && frame->format->BytesPerPixel == 4 &&
              frame->pitch == kW * 4;
  std::mt19937 random(19);
  struct Picture {
    std::vector<uint32_t> px;
    int w, h;
    SDL_Texture* texture;
  };
  std::vector<Picture> pictures;
  for (int i = 0; same && i < kPictures; ++i) {
    Picture p;
    p.w = 1 + static_cast<int>(random() % 60), p.h = 1 + static_cast<int>(random() % 50);
    if (i == 0) p.w = p.h = 1;  // a plain colour strip
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    RandomPixels(random, p.px.data(), p.px.size());
    p.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  p.w, p.h);
    same = p.texture && SDL_UpdateTexture(p.texture, nullptr, p.px.data(), p.w * 4) == 0 &&
           SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest) == 0 &&
           SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND) == 0;
    // Kept even when a step above failed, so the clean-up at the end still destroys its texture.
    pictures.push_back(std::move(p));
  }
  auto* sdlPixels = static_cast<uint32_t*>(frame ? frame->pixels : nullptr);
  std::vector<uint32_t> ours(static_cast<size_t>(kW) * kH);
  ScaledCopies copies;
  if (same) {
    // Both sides start from the same random frame.
    RandomPixels(random, sdlPixels, ours.size());
    std::copy(sdlPixels, sdlPixels + ours.size(), ours.begin());
  }
  for (int i = 0; same && i < kCases; ++i) {
    const Picture& pic = pictures[random() % pictures.size()];
    const Case c = RandomCase(random, pic.w, pic.h, kW, kH);
    SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
    SDL_SetTextureColorMod(pic.texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(pic.texture, c.tint.a);
    const SDL_Rect* src = c.wholePicture ? nullptr : &c.src;
    SDL_RenderCopyF(renderer, pic.texture, src, &c.dst);
    // SDL may queue the copy; the surface can only be compared once the queue has been carried
    // out.
    SDL_RenderFlush(renderer);
    const CopyPlan plan = PlanCopy(pic.w, pic.h, src, c.dst, kW, kH, c.clipped ? &c.clip : nullptr);
    if (plan.way == CopyPlan::Way::Renderer) {
      // A copy left to the renderer is taken over as drawn, so the next case starts equal. For
      // Nothing ours stays untouched, and the comparison checks that SDL drew nothing either.
      std::copy(sdlPixels, sdlPixels + ours.size(), ours.begin());
    } else if (plan.way != CopyPlan::Way::Nothing) {
      // Each case counts as a frame, so ageing and dropping of copies are exercised too.
      copies.NextFrame();
      DrawPlanned({ours.data(), kW}, plan, pic.px.data(), pic.w,
                  static_cast<uint64_t>(&pic - pictures.data()) + 1, c.tint, copies);
    }
    same = SamePixels(ours.data(), sdlPixels, ours.size(), *frame->format);
    if (!same) {
      SDL_Log("scaled copy %d differs: way %d src %d,%d %dx%d%s dst %.2f,%.2f %.2fx%.2f tint %d,%d,%d,%d clip %d %d,%d %dx%d",
              i, static_cast<int>(plan.way), c.src.x, c.src.y, c.src.w, c.src.h,
              c.wholePicture ? " (whole)" : "", c.dst.x, c.dst.y, c.dst.w, c.dst.h, c.tint.r,
              c.tint.g, c.tint.b, c.tint.a, c.clipped, c.clip.x, c.clip.y, c.clip.w, c.clip.h);
    }
  }
  // Textures go first, since destroying the renderer frees those it still has; the surface goes
  // last, as the renderer draws into it.
  for (Picture& p : pictures) {
    if (p.texture) SDL_DestroyTexture(p.texture);
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (frame) SDL_FreeSurface(frame);
  return same;
}

}  // namespace

bool ScaledMatchesSdl(uint32_t format) {
  static std::map<uint32_t, bool> known;
  if (auto it = known.find(format); it != known.end()) return it->second;
  // The row check comes first, as unscaled copies and those made aside rest on PictureRow; if it
  // fails, the longer check is skipped. The verdict is kept per format.
  return known[format] = MatchesSdl(format) && CheckFormat(format);
}

size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
  uint64_t h = k.picture * 0x9E3779B97F4A7C15ull;
  // The flag shares the lowest bit of the opacity, so two different keys can hash alike; that
  // costs only an extra key comparison.
  const int tint = (k.tint.r << 24 | k.tint.g << 16 | k.tint.b << 8 | k.tint.a) ^ k.premultiplied;
  for (int v : {k.source.x, k.source.y, k.source.w, k.source.h, k.w, k.h, tint})
    h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

// Example: 2 source rows drawn 4 high pick 0, 0, 1, 1, so px holds two rows and rowAt is 0, 0, 1,
// 1. Steps and rounding must stay the same as in Sample.
void ScaledCopies::SampleCopy(const Key& key, const uint32_t* picture, int pitch, Copy& out) {
  const SDL_Rect& src = key.source;
  // The rows the scaler picks (16.16 steps from the middle of the first step, as SDL's scaler
  // walks), each distinct one sampled once.
  out.w = key.w;
  out.rowAt.resize(static_cast<size_t>(key.h));
  std::vector<int> picked;
  const uint32_t incY = (static_cast<uint32_t>(src.h) << 16) / static_cast<uint32_t>(key.h);
  uint32_t posY = incY / 2;
  for (int y = 0; y < key.h; ++y, posY += incY) {
    const int row = static_cast<int>(posY >> 16);
    // Positions only grow, so repeats of a row are neighbours and comparing with the last one is
    // enough.
    if (picked.empty() || picked.back() != row) picked.push_back(row);
    out.rowAt[static_cast<size_t>(y)] = static_cast<uint32_t>(picked.size() - 1);
  }
  const size_t kept = picked.size() * static_cast<size_t>(key.w);
  // Counts source pixels in the picked rows, while kept counts pixels after sampling; part is
  // smaller just when the width grows.
  const size_t part = picked.size() * static_cast<size_t>(src.w);
  out.px.resize(kept);
  const uint32_t* from = picture + static_cast<ptrdiff_t>(src.y) * pitch + src.x;
  // Enlarged sideways: each pixel premultiplied once, not once for every copy of it (the
  // scaler only picks pixels, so the result is the same).
  const bool first = key.premultiplied && part < kept;
  if (first) {
    scratch_.resize(part);
    // Copied aside because Premultiply writes in place and the picture itself must stay as it is.
    for (size_t r = 0; r < picked.size(); ++r) {
      std::copy_n(from + static_cast<ptrdiff_t>(picked[r]) * pitch, src.w,
                  scratch_.data() + r * static_cast<size_t>(src.w));
    }
    Premultiply(scratch_.data(), part, key.tint);
  }
  for (size_t r = 0; r < picked.size(); ++r) {
    const uint32_t* row = first ? scratch_.data() + r * static_cast<size_t>(src.w)
                                : from + static_cast<ptrdiff_t>(picked[r]) * pitch;
    // A height of 1 always samples row 0, so the pitch of 0 is never used to move on.
    Sample(row, 0, SDL_Rect{0, 0, src.w, 1}, key.w, 1, out.px.data() + r * static_cast<size_t>(key.w));
  }
  // When the width shrinks or stays, sampling first leaves no more pixels to premultiply than the
  // source rows hold.
  if (key.premultiplied && !first) Premultiply(out.px.data(), kept, key.tint);
}

const ScaledCopies::Copy& ScaledCopies::Get(const Key& key, const uint32_t* picture, int pitch) {
  auto [it, made] = copies_.try_emplace(key);
  // Marked before the bound is checked, so the Drop below can't remove the copy about to be
  // returned.
  it->second.used = frame_;
  if (made) {
    SampleCopy(key, picture, pitch, it->second);
    ++made_;
    bytes_ += it->second.px.size() * 4;
    // Over the bound (a UI that keeps changing sizes): keep only what this frame drew.
    if (bytes_ > kMaxBytes) {
      Drop(frame_);
      it = copies_.find(key);
    }
  }
  return it->second;
}

void ScaledCopies::NextFrame() {
  ++frame_;
  // Looks for old copies only every 30th frame, so one may outlive its term by up to 29 frames.
  // The second test keeps the unsigned subtraction from wrapping in the first frames.
  if (frame_ % 30 == 0 && frame_ > kKeepFrames) Drop(frame_ - kKeepFrames);
}

// A copy used exactly in frame unusedSince stays. What is taken off bytes_ must match what Get
// added, four bytes a pixel, or the bound would drift.
void ScaledCopies::Drop(uint64_t unusedSince) {
  std::erase_if(copies_, [&](const auto& kv) {
    if (kv.second.used >= unusedSince) return false;
    bytes_ -= kv.second.px.size() * 4;
    return true;
  });
}

// Needed when a picture's pixels change under the same id: the key holds no content, so Get would
// go on returning the old copy.
void ScaledCopies::Forget(uint64_t picture) {
  std::erase_if(copies_, [&](const auto& kv) {
    if (kv.first.picture != picture) return false;
    bytes_ -= kv.second.px.size() * 4;
    return true;
  });
}

void ScaledCopies::Clear() {
  copies_.clear();
  // The frame counter runs on, as only the copies carry ages.
  bytes_ = 0;
}

}  // namespace engine::blend
