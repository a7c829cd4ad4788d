#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl/PictureBlend.h"

// The software renderer's copy of a picture into a rectangle, done without it: where its
// pixels land, which picture pixels its nearest-neighbour scaler picks, and which arithmetic
// blends them. The UI copies the same pictures to the same rectangles frame after frame, so a
// copy scaled once and kept turns each frame's scaled blend (a slow loop in SDL) into a one to
// one blend of rows.
namespace engine::blend {

/// How SDL's software renderer lands one SDL_RenderCopyF.
struct CopyPlan {
  enum class Way {
    Nothing,   // no pixel changes
    Renderer,  // a case not reproduced here: leave it to the renderer
    Unscaled,  // one to one, the unscaled blit's arithmetic
    Scaled,    // scaled straight onto the frame, the scaled blit's arithmetic
    Aside,     // poking out of the frame: scaled aside, then blitted one to one (clipped)
  };
  Way way = Way::Renderer;
  SDL_Rect source{};             // the picture's pixels sampled
  int sampledW = 0, sampledH = 0;  // the size they are sampled to (Unscaled: the source's)
  SDL_Rect drawn{};              // the frame pixels written
  int fromX = 0, fromY = 0;      // where `drawn` starts in the sampled picture
};

/// Where a copy of `src` (nullptr = all) of a picW x picH picture to `dst` lands on a frame of
/// frameW x frameH, clipped by `clip` (nullptr = none).
CopyPlan PlanCopy(int picW, int picH, const SDL_Rect* src, const SDL_FRect& dst, int frameW,
                  int frameH, const SDL_Rect* clip);

/// Samples `src` of a picture (rows `pitch` pixels apart) to w x h pixels in `out`, picking
/// the pixels SDL's nearest-neighbour scaler picks.
void Sample(const uint32_t* picture, int pitch, const SDL_Rect& src, int w, int h,
            uint32_t* out);

/// 32-bit pixels, rows `pitch` pixels apart.
struct Pixels {
  uint32_t* px = nullptr;
  int pitch = 0;
};

/// Whether planned copies give exactly what the software renderer gives on a frame of
/// `format`: random pictures, parts, tints, rectangles (some poking out of the frame) and clip
/// rectangles, checked against the renderer itself once per format.
bool ScaledMatchesSdl(uint32_t format);

/// Scaled copies kept while they are used: a picture (by id, a new id for new pixels), the
/// part of it, the size it is scaled to and, premultiplied, the tint.
class ScaledCopies {
 public:
  struct Key {
    uint64_t picture = 0;
    SDL_Rect source{};
    int w = 0, h = 0;
    bool premultiplied = false;
    Tint tint;  // of a premultiplied copy
    bool operator==(const Key& o) const {
      return picture == o.picture && source.x == o.source.x && source.y == o.source.y &&
             source.w == o.source.w && source.h == o.source.h && w == o.w && h == o.h &&
             premultiplied == o.premultiplied && tint.r == o.tint.r && tint.g == o.tint.g &&
             tint.b == o.tint.b && tint.a == o.tint.a;
    }
  };

  /// A kept copy, row by row: where the scaler repeats a row of the picture (an enlarged
  /// frame's middle), that row is kept once.
  struct Copy {
    std::vector<uint32_t> px;     // the distinct rows, w pixels each
    std::vector<uint32_t> rowAt;  // for each of the h rows, which of them it is
    int w = 0;
    uint64_t used = 0;
    const uint32_t* Row(int y) const {
      return px.data() + static_cast<size_t>(rowAt[static_cast<size_t>(y)]) * static_cast<size_t>(w);
    }
  };
  /// The copy of `key` (w x h pixels), sampled from `picture` when not kept.
  const Copy& Get(const Key& key, const uint32_t* picture, int pitch);
  uint64_t Made() const { return made_; }
  /// Starts a frame: copies unused for `kKeepFrames` frames are dropped.
  void NextFrame();
  /// Drops every copy of one picture (its pixels changed) or all.
  void Forget(uint64_t picture);
  void Clear();
  size_t Count() const { return copies_.size(); }
  size_t Bytes() const { return bytes_; }

  static constexpr uint64_t kKeepFrames = 120;
  static constexpr size_t kMaxBytes = 32u << 20;

 private:
  /// Samples the copy of `key`, premultiplied when the key asks.
  void SampleCopy(const Key& key, const uint32_t* picture, int pitch, Copy& out);
  std::vector<uint32_t> scratch_;  // the part of a picture premultiplied before enlarging
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  void Drop(uint64_t unusedSince);
  std::unordered_map<Key, Copy, KeyHash> copies_;
  uint64_t frame_ = 0;
  size_t bytes_ = 0;
  uint64_t made_ = 0;
};

/// Draws a planned copy of a picture (rows `pitch` pixels apart, its pixels named `id` among
/// `copies`) onto the frame, tinted.
void DrawPlanned(Pixels frame, const CopyPlan& plan, const uint32_t* picture, int pitch,
                 uint64_t id, Tint tint, ScaledCopies& copies);

}  // namespace engine::blend
