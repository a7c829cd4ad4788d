#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "engine/render/sdl/PictureBlend.h"
#include "engine/render/sdl/SpanPicture.h"

namespace {

using engine::SpanPicture;
using engine::blend::Tint;

// A picture like a sprite's or a text's: runs of clear, opaque and translucent pixels.
std::vector<uint32_t> Picture(int w, int h, std::mt19937& random) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  uint32_t alpha = 0;
  for (uint32_t& p : px) {
    if (random() % 4 == 0) alpha = std::array<uint32_t, 4>{0, 255, 255, 90}[random() % 4];
    const uint32_t a = alpha == 90 ? random() % 254 + 1 : alpha;
    p = (a << 24) | (random() & 0xFFFFFFu);
  }
  return px;
}

}  // namespace

// Skipping clear pixels and copying opaque ones must give what blending every pixel of the
// part gives, wherever the part lands: inside the frame, across its edges, past the clip.
TEST(SpanPicture, ACopyEqualsBlendingEveryPixelOfThePartClippedToTheArea) {
  std::mt19937 random(11);
  constexpr int kW = 40, kH = 30;
  const SpanPicture::Box area{3, 2, 34, 25};  // the clip within the frame
  struct Case {
    const char* what;
    SpanPicture::Box from;
    int x, y;
  } cases[] = {
      {"whole, inside", {0, 0, 17, 13}, 8, 6},     {"part, inside", {4, 3, 9, 7}, 10, 10},
      {"over the left and top", {0, 0, 17, 13}, -5, -4}, {"over the right and bottom", {2, 1, 15, 12}, 30, 20},
      {"outside", {0, 0, 17, 13}, 40, 3},          {"one pixel", {16, 12, 1, 1}, 3, 2},
  };
  const Tint tints[] = {{}, {255, 128, 0, 200}, {255, 255, 255, 77}};
  const std::vector<uint32_t> px = Picture(17, 13, random);
  const SpanPicture picture(px.data(), 17, 13);
  for (const Case& c : cases) {
    for (const Tint& t : tints) {
      for (bool blended : {true, false}) {
        if (!blended && !t.None()) continue;
        SCOPED_TRACE(testing::Message() << c.what << ", tint alpha " << int{t.a}
                                        << (blended ? ", blended" : ", copied"));
        std::vector<uint32_t> frame(kW * kH), expect;
        for (uint32_t& p : frame) p = random();
        expect = frame;
        picture.Draw(frame.data(), kW, c.from, c.x, c.y, area, t, blended);
        for (int y = std::max(c.y, area.y); y < std::min(c.y + c.from.h, area.y + area.h); ++y) {
          for (int x = std::max(c.x, area.x); x < std::min(c.x + c.from.w, area.x + area.w); ++x) {
            const uint32_t s = px[static_cast<size_t>(c.from.y + y - c.y) * 17 + c.from.x + x - c.x];
            uint32_t& d = expect[static_cast<size_t>(y) * kW + x];
            if (blended) {
              engine::blend::PictureRow(&d, &s, 1, t);
            } else {
              d = s;
            }
          }
        }
        EXPECT_EQ(frame, expect);
      }
    }
  }
}
