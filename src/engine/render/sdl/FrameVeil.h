#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vec2.h"
#include "engine/render/sdl/VeilKernels.h"

namespace engine {
class WorkerPool;
}

// The darkness veil of the software renderer worked out on the CPU: how much darkness stays
// on each pixel around the lights, and the veil drawn straight onto the frame's pixels with
// the renderer's arithmetic (VeilKernels; whether it is the renderer's own is checked apart).
namespace engine::veil {

struct Light {
  Vec2 centre;  // pixels, in the coordinates of the row being computed
  float inner, outer, k;  // radii in pixels; k the light's weight (1: full inside `inner`)
  bool operator==(const Light&) const = default;
};

/// How much darkness stays on each pixel of one row [x0Row, x0Row + width) whose rows pair at
/// the height py (the veil is smooth: each value serves two rows): the product of the lights'
/// factors, in their order. The plain loop over the whole row: made veils and the reference.
void KeepRow(const std::vector<Light>& lights, int x0Row, int width, float py,
             std::vector<float>& keep, Level level = BestLevel());

/// The frame's pixels: 32 bits each, rows `pitch` bytes apart.
struct Frame {
  void* pixels;
  int pitch, w, h;
};

struct Box {
  int x, y, w, h;
};

/// A veil to draw: the box the lights touch (within the frame; w 0: no light on screen), the
/// veil colour `rgb` and its darkness, and `fill`, the colour and opacity of the renderer's
/// fill outside the box. Without lights only the fill is drawn (a made veil is placed after).
struct Veil {
  std::vector<Light> lights;
  Box box;
  float darkness;
  uint32_t rgb, fill;
};

/// What the leading lights of a veil that share one centre (the camera's ring and halo) leave
/// on each pixel, kept from frame to frame: while they stay put on the screen, only the lights
/// after them (a gate's light apart) are computed again. The product is the same: the leading
/// lights' factors come first either way.
class LeadCache {
 public:
  LeadCache() = default;

 private:
  friend void DrawOnFrame(const Frame&, const Veil&, WorkerPool&, LeadCache*, Level);
  std::vector<Light> lead_;    // the lights it holds
  int w_ = 0, h_ = 0, parity_ = 0;  // the frame, and which rows start a pair of rows
  std::vector<float> keep_;    // w_ per pair of rows
  std::vector<uint8_t> made_;  // per pair of rows: its values are there
};

/// Fills around the box and blends the veil's opacities inside it: what the renderer gives
/// for the fill and for the veil as a picture of pairs of KeepRow rows, to the bit. The rows
/// are shared out to the pool; the pixels do not depend on how (nor on the loops' level, nor
/// on what the cache held).
void DrawOnFrame(const Frame& frame, const Veil& veil, WorkerPool& pool,
                 LeadCache* cache = nullptr, Level level = BestLevel());

}  // namespace engine::veil
