// The UI skin: frames, buttons, bars, cells, marks and the HUD's icons, in the palette of
// the world (violet shadows, warm lights, one-texel outlines).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "art/ArtPalette.h"
#include "art/ProceduralArt.h"
#include "engine/render/Painter.h"

namespace art {

using namespace engine;
using namespace engine::paint;

namespace {

const Rgba kOutline = MakeRgba(18, 12, 26);
// Not the palette's kGold: that one lives in the nested namespace and is not imported here, so the
// unqualified name in this file means this softer tone.
const Rgba kGold = MakeRgba(214, 170, 84);
const Rgba kGoldLight = MakeRgba(250, 222, 140);

// A bevelled frame: outline, a rim of `rim` lit on its top and left sides (shaded when
// `inset`), a flat body of `body` so the middle stretches cleanly in a nine-slice.
Image Frame(int w, int h, Rgba rim, Rgba body, bool inset, int rimWidth = 2) {
  Image img(w, h);
  const Ramp r = MakeRamp(rim);
  const Ramp b = MakeRamp(body);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
      if (corner) continue;
      // Distance to the nearest edge, which picks the layer: 0 is outline, 1 to rimWidth the rim,
      // then one seam texel, then body. The fixed border is therefore rimWidth + 2 texels a side;
      // a 24x16 button with a rim of 2 keeps a 16x8 middle to stretch.
      const int d = std::min({x, y, w - 1 - x, h - 1 - y});
      Rgba c;
      if (d == 0) {
        c = kOutline;
      } else if (d <= rimWidth) {
        // Ties count as top-left, so the two corners where the lit and shaded sides meet go to the
        // lit side of a raised frame.
        const bool topLeft = std::min(x, y) <= std::min(w - 1 - x, h - 1 - y);
        // The inequality swaps the light: an inset frame is shaded on its top and left and lit on
        // its bottom and right, which makes it look sunken.
        const bool lit = topLeft != inset;
        c = r[lit ? (d == 1 ? 4 : 3) : 1];
      } else if (d == rimWidth + 1) {
        c = b[inset ? 0 : 1];  // a dark seam inside the rim
      } else {
        c = b[2];
      }
      img.Set(x, y, c);
    }
  }
  return img;
}

// Caps opacity instead of scaling it: with a cap of 200 an opaque texel drops to 200, while one at
// 150 stays at 150. The image is taken by value, so a temporary Frame can be passed straight in.
Image Alpha(Image img, int alpha) {
  for (Rgba& c : img.pixels)
    if (AlphaOf(c)) c = WithAlpha(c, std::min(AlphaOf(c), alpha));
  return img;
}

Image RadialGlow(int size, Rgba c, float power) {
  Image img(size, size);
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Measured from texel centres, so an even size stays symmetric around its middle; 1 is the
      // edge of the circle.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      if (d >= 1) continue;
      // The guard above keeps the base of the power positive. Opacity fades from the centre,
      // faster for a larger power: with alpha 150 and power 2, a point halfway out gets 0.25 *
      // 150, cut to 37.
      img.Set(x, y, WithAlpha(c, static_cast<int>(std::pow(1 - d, power) * AlphaOf(c))));
    }
  }
  return img;
}

Image Shine() {
  // A four-pointed sparkle over a soft halo: the mark of a rare find.
  Image img = RadialGlow(32, MakeRgba(255, 244, 200, 150), 2.0f);
  Painter p(img);
  // The long upright and level rays are the brightest; the diagonals are shorter, thinner and
  // fainter. The white core comes last to cover the point where all four cross.
  p.Line(16, 3, 16, 29, 1.5f, MakeRgba(255, 255, 240, 230));
  p.Line(3, 16, 29, 16, 1.5f, MakeRgba(255, 255, 240, 230));
  p.Line(10, 10, 22, 22, 1.0f, MakeRgba(255, 250, 220, 160));
  p.Line(22, 10, 10, 22, 1.0f, MakeRgba(255, 250, 220, 160));
  p.Ellipse(16, 16, 3, 3, MakeRgba(255, 255, 255));
  return img;
}

// Draws on a fixed 24x24 canvas. A name that matches no branch gets the map, so a misspelt icon
// shows up as a map and not as an error.
Image Icon(std::string_view name) {
  Image img(24, 24);
  Painter p(img);
  const Ramp wood = MakeRamp(MakeRgba(150, 100, 60));
  const Ramp steel = MakeRamp(MakeRgba(180, 186, 200));
  const Ramp gold = MakeRamp(kGold);
  if (name == "BeiBao") {  // a satchel
    p.Box(4, 8, 16, 13, wood);
    p.Box(4, 8, 16, 5, MakeRamp(MakeRgba(120, 78, 48)));
    p.Rect(11, 11, 2, 3, kGoldLight);
    p.Line(8, 8, 10, 3, 1.5f, wood[1]), p.Line(16, 8, 14, 3, 1.5f, wood[1]);
  } else if (name == "ShuXing") {  // a figure
    p.Blob(12, 6, 4, 4, MakeRamp(MakeRgba(236, 200, 170)));
    p.Polygon({{5, 21}, {7, 12}, {17, 12}, {19, 21}}, MakeRamp(MakeRgba(90, 110, 190)));
  } else if (name == "SheZhi") {  // a gear
    for (int i = 0; i < 8; ++i) {
      // Steps of 45 degrees (pi / 4) give eight teeth. Each runs from the centre to radius 10, and
      // the body of radius 7 drawn over them leaves about 3 texels showing.
      const float a = i * 0.785398f;
      p.Line(12, 12, 12 + std::cos(a) * 10, 12 + std::sin(a) * 10, 3.0f, steel[2]);
    }
    p.Blob(12, 12, 7, 7, steel);
    // Erasing must follow the teeth and the body, since both cover the centre and would fill the
    // hole again.
    p.EraseEllipse(12, 12, 2.5f, 2.5f);
  } else if (name == "JiaoYi") {  // a pile of coins
    p.Blob(9, 15, 6, 4, gold), p.Blob(15, 13, 6, 4, gold), p.Blob(12, 9, 6, 4, gold);
  } else if (name == "JiaGong") {  // a hammer
    p.ShadedLine(6, 20, 15, 9, 2.5f, wood);
    p.Polygon({{11, 4}, {20, 9}, {17, 14}, {8, 9}}, steel);
  } else if (name == "GuaJi") {  // crossed swords
    p.ShadedLine(4, 20, 19, 4, 2.0f, steel), p.ShadedLine(20, 20, 5, 4, 2.0f, steel);
    p.Line(4, 14, 10, 20, 2.0f, gold[2]), p.Line(14, 20, 20, 14, 2.0f, gold[2]);
  } else if (name == "RenWu") {  // a scroll
    p.Box(6, 4, 12, 16, MakeRamp(MakeRgba(230, 210, 160)));
    p.Box(4, 3, 16, 3, wood), p.Box(4, 18, 16, 3, wood);
    for (int y = 8; y < 16; y += 3) p.Rect(8, y, 8, 1, MakeRgba(120, 90, 60));
  } else if (name == "JiaoTan") {  // a speech bubble
    p.Blob(12, 10, 9, 7, MakeRamp(MakeRgba(236, 232, 220)));
    p.Polygon({{7, 15}, {12, 16}, {6, 21}}, MakeRamp(MakeRgba(236, 232, 220)));
    for (int x = 8; x <= 16; x += 4) p.Rect(x, 9, 2, 2, MakeRgba(90, 80, 70));
  } else if (name == "JinRu") {  // an arched door
    p.Box(6, 7, 12, 15, MakeRamp(MakeRgba(120, 80, 200)));
    p.Blob(12, 8, 6, 5, MakeRamp(MakeRgba(150, 110, 230)));
    p.Line(12, 18, 12, 10, 2.0f, MakeRgba(255, 240, 160));
    p.Line(12, 10, 9, 13, 2.0f, MakeRgba(255, 240, 160)),
        p.Line(12, 10, 15, 13, 2.0f, MakeRgba(255, 240, 160));
  } else if (name == "GengDuo") {  // three dots
    for (int x = 5; x <= 19; x += 7) p.Blob(x, 12, 3, 3, gold);
  } else {  // a map
    p.Polygon({{3, 6}, {9, 4}, {15, 6}, {21, 4}, {21, 19}, {15, 21}, {9, 19}, {3, 21}},
              MakeRamp(MakeRgba(200, 180, 130)));
    p.Line(6, 15, 17, 9, 1.0f, MakeRgba(180, 40, 40));
  }
  // Outlining comes after all the shapes, so the line follows their joined silhouette and not each
  // part.
  p.Outline();
  return img;
}

// The wear warning's slots: light silhouettes the warning tints white, yellow or red.
Image WearPart(std::string_view name) {
  Image img(20, 20);
  Painter p(img);
  const Ramp c = MakeRamp(MakeRgba(226, 226, 232));
  if (name == "Tou") {
    // The lower part of the blob is cut away to leave a dome, then the brim is drawn across the
    // cut. Erasing after the brim would remove most of it.
    p.Blob(10, 11, 8, 7, c), p.Erase(0, 13, 20, 7), p.Box(2, 12, 16, 3, c);
  } else if (name == "Shen") {
    p.Polygon({{3, 4}, {7, 2}, {13, 2}, {17, 4}, {15, 18}, {5, 18}}, c);
  } else if (name == "YaoDai") {
    p.Box(1, 8, 18, 5, c), p.Rect(8, 7, 4, 7, MakeRgba(160, 160, 170));
  } else if (name == "ShouTao") {
    p.Polygon({{5, 18}, {4, 8}, {7, 3}, {14, 3}, {16, 9}, {15, 18}}, c);
  } else if (name == "XieZi") {
    p.Polygon({{5, 2}, {11, 2}, {11, 12}, {18, 14}, {18, 18}, {5, 18}}, c);
  } else if (name == "Dun") {
    p.Polygon({{3, 3}, {17, 3}, {17, 10}, {10, 18}, {3, 10}}, c);
  } else {
    // Fallback for any other name: a diagonal blade with a short crossguard.
    p.ShadedLine(4, 16, 16, 4, 2.5f, c), p.Line(3, 11, 9, 17, 2.0f, c[1]);
  }
  p.Outline();
  return img;
}

// A speech bubble drawn at its size ("100x40"): its text box plus a margin, rounded
// corners and a tail below the middle, whose tip is the picture's pivot.
Image SpeechBubble(std::string_view size) {
  const size_t x = size.find('x');
  const int bw =
      x == std::string_view::npos ? 0 : std::atoi(std::string(size.substr(0, x)).c_str());
  const int bh =
      x == std::string_view::npos ? 0 : std::atoi(std::string(size.substr(x + 1)).c_str());
  // The clamp keeps the canvas usable for any parsed size. "100x40" gives a box of 108x46 and a
  // picture of 108x51 with the tail; a size of 0 is raised to 10, giving 18x21.
  const int w = std::clamp(bw, 10, 400) + 8, boxH = std::clamp(bh, 10, 400) + 6, tail = 5;
  Image img(w, boxH + tail);
  const Rgba paper = MakeRgba(252, 250, 240), shade = MakeRgba(222, 216, 206);
  for (int py = 0; py < boxH; ++py) {
    for (int px = 0; px < w; ++px) {
      const int dx = std::min(px, w - 1 - px), dy = std::min(py, boxH - 1 - py);
      // Drops three texels at each corner: the corner itself and its two neighbours along the
      // edges.
      if (dx + dy < 2) continue;  // rounded corners
      // The sum of 2 adds the diagonal texel that closes the outline around the cut corner. Inside
      // the outline, the two lowest rows take the shade colour.
      const bool edge = dx == 0 || dy == 0 || dx + dy == 2;
      img.Set(px, py, edge ? kOutline : (py >= boxH - 3 ? shade : paper));
    }
  }
  Painter p(img);
  const float c = w * 0.5f;
  // Starts above the box's bottom edge on purpose: it paints over that stretch of outline, so the
  // tail opens into the bubble. The two lines after it then redraw the outline along the tail's
  // sides only.
  p.PolygonFlat({{c - 3.5f, boxH - 1.5f}, {c + 3.5f, boxH - 1.5f}, {c, boxH + tail - 0.5f}}, shade);
  p.Line(c - 3.5f, boxH - 1.0f, c, boxH + tail - 0.5f, 1.0f, kOutline);
  p.Line(c + 3.5f, boxH - 1.0f, c, boxH + tail - 0.5f, 1.0f, kOutline);
  // The last row of the picture, 50 for "100x40", so the bubble hangs above its anchor whatever
  // its height.
  img.pivotY = static_cast<float>(boxH + tail - 1);
  return img;
}

}  // namespace

// Draws the named picture afresh on each call, keeping no cache. Exact names are tried first, then
// prefixes whose remainder is passed on as a parameter. An unknown name gives nullopt, but one
// starting with "Icon_" or "NaiJiu_" always yields a picture, because those helpers have a
// fallback.
std::optional<Image> UiSkinPicture(std::string_view name) {
  const Rgba stone = MakeRgba(92, 78, 104), deep = MakeRgba(38, 30, 50);
  if (name == "White") {
    Image img(4, 4);
    for (Rgba& c : img.pixels) c = MakeRgba(255, 255, 255);
    return img;
  }
  if (name == "Panel") return Alpha(Frame(32, 32, kGold, MakeRgba(52, 42, 66), false, 3), 240);
  if (name == "Panel_Dark") return Alpha(Frame(24, 24, stone, deep, true), 245);
  // All four button states share one size and rim width, so the same nine-slice borders fit each
  // and switching state does not move the content. Only the pressed one is inset.
  if (name == "Button") return Frame(24, 16, MakeRgba(160, 120, 80), MakeRgba(112, 84, 62), false);
  if (name == "Button_Pressed")
    return Frame(24, 16, MakeRgba(120, 90, 64), MakeRgba(84, 62, 48), true);
  if (name == "Button_Focus") return Frame(24, 16, kGoldLight, MakeRgba(132, 100, 70), false);
  if (name == "Button_Disabled")
    return Frame(24, 16, MakeRgba(110, 108, 116), MakeRgba(80, 78, 86), false);
  // The thin rim is needed at this height: the deepest rows are only 3 texels from an edge, so a
  // rim of 2 would end in the seam and leave no body to stretch.
  if (name == "Bar_Back") return Frame(12, 8, stone, MakeRgba(24, 18, 30), true, 1);
  if (name == "Bar_Fill") {
    // White, lit along the top, so any tint reads as a rounded bar when stretched.
    Image img(4, 8);
    // One grey per row, from 255 at the top to 170 at the bottom. All columns are equal, so
    // stretching sideways changes nothing.
    const int shade[8] = {255, 245, 232, 224, 218, 210, 196, 170};
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 4; ++x) img.Set(x, y, MakeRgba(shade[y], shade[y], shade[y]));
    return img;
  }
  if (name == "Slot") return Frame(20, 20, stone, MakeRgba(30, 24, 40), true);
  if (name == "Toast")
    return Alpha(Frame(24, 16, MakeRgba(70, 60, 84), MakeRgba(16, 12, 22), false, 1), 200);
  if (name == "Toggle_Box") return Frame(12, 12, stone, MakeRgba(28, 22, 36), true, 1);
  if (name == "Input") return Frame(20, 14, stone, MakeRgba(22, 18, 30), true);
  if (name == "Toggle_Check") {
    // The same 12x12 canvas as Toggle_Box, so the tick lines up when laid over it.
    Image img(12, 12);
    Painter p(img);
    p.Line(2, 6, 5, 9, 1.5f, kGoldLight), p.Line(5, 9, 10, 2, 1.5f, kGoldLight);
    return img;
  }
  if (name == "Slider_Handle") {
    Image img(10, 14);
    Painter p(img);
    // Inset by one texel on each side, which leaves room for the outline inside the canvas.
    p.Box(1, 1, 8, 12, MakeRamp(kGold));
    p.Outline(kOutline);
    return img;
  }
  if (name == "Arrow_Down") {
    Image img(10, 8);
    Painter p(img);
    p.PolygonFlat({{1, 1}, {9, 1}, {5, 7}}, kGoldLight);
    return img;
  }
  if (name == "Lock") {
    Image img(12, 14);
    Painter p(img);
    p.Line(3.5f, 7, 3.5f, 3.5f, 1.5f, MakeRgba(190, 190, 200));
    p.Line(8.5f, 7, 8.5f, 3.5f, 1.5f, MakeRgba(190, 190, 200));
    p.Line(3.5f, 3, 8.5f, 3, 1.5f, MakeRgba(190, 190, 200));
    // Drawn after the shackle so the body covers the feet of both legs, which reach down to 7
    // while the body starts at 6. The keyhole then goes on top.
    p.Box(1, 6, 10, 7, MakeRamp(kGold));
    p.Rect(5, 8, 2, 3, kOutline);
    p.Outline();
    return img;
  }
  if (name == "Unlock") {
    // The shackle is lifted: its right leg still in the body, its left one standing clear.
    Image img(12, 14);
    Painter p(img);
    const Rgba steel = MakeRgba(190, 190, 200);
    // This leg stops at 3.5, short of the body's top at 6, and that gap is what tells the picture
    // from Lock at a small size.
    p.Line(3.5f, 3.5f, 3.5f, 1.5f, 1.5f, steel);
    p.Line(3.5f, 1, 8.5f, 1, 1.5f, steel);
    p.Line(8.5f, 7, 8.5f, 1.5f, 1.5f, steel);
    p.Box(1, 6, 10, 7, MakeRamp(kGold));
    p.Rect(5, 8, 2, 3, kOutline);
    p.Outline();
    return img;
  }
  if (name == "Crack") {
    Image img(16, 16);
    Painter p(img);
    const Rgba c = MakeRgba(240, 60, 50, 230);
    // The strokes share end points, so they read as one crack that forks at (7, 7) into a left and
    // a right branch.
    p.Line(2, 1, 7, 7, 1.0f, c), p.Line(7, 7, 5, 11, 1.0f, c), p.Line(7, 7, 12, 9, 1.0f, c);
    p.Line(12, 9, 15, 15, 1.0f, c), p.Line(5, 11, 3, 15, 1.0f, c);
    return img;
  }
  if (name == "Glow") return RadialGlow(32, MakeRgba(255, 236, 170, 200), 1.6f);
  if (name == "Shine") return Shine();
  if (name == "Save") {
    Image img(16, 16);
    Painter p(img);
    p.Blob(8, 8, 6, 7, MakeRamp(MakeRgba(120, 200, 255)));
    p.Ellipse(6, 5, 1.5f, 2, MakeRgba(240, 250, 255));
    p.Outline();
    return img;
  }
  if (name == "Exclamation") {
    Image img(8, 18);
    Painter p(img);
    p.Box(2, 1, 4, 11, MakeRamp(MakeRgba(255, 214, 60)));
    // Rows 12 and 13 stay empty between stem and dot, so the two remain separate shapes when
    // outlined.
    p.Box(2, 14, 4, 3, MakeRamp(MakeRgba(255, 214, 60)));
    p.Outline();
    return img;
  }
  if (name == "Paper") return Frame(24, 24, MakeRgba(176, 140, 96), MakeRgba(236, 222, 190), true);
  if (name.starts_with("DuiBai_")) return SpeechBubble(name.substr(7));
  // Mark gets the whole name with its prefix, unlike the other helpers here, which get only what
  // follows theirs.
  if (name.starts_with("Quest_")) return Mark(name);
  if (name.starts_with("Icon_")) return Icon(name.substr(5));
  if (name.starts_with("NaiJiu_")) return WearPart(name.substr(7));
  return std::nullopt;
}

}  // namespace art
