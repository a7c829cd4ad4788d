#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vec2.h"
#include "engine/render/VeilKernels.h"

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

/// Fills around the box and blends the veil's opacities inside it: what the renderer gives
/// for the fill and for the veil as a picture of pairs of KeepRow rows, to the bit. The rows
/// are shared out to the pool; the pixels do not depend on how (nor on the loops' level).
void DrawOnFrame(const Frame& frame, const Veil& veil, WorkerPool& pool, Level level = BestLevel());

}  // namespace engine::veil
