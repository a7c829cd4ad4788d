// Effects, missiles, status icons, markers, minimap dots and the few UI pictures the engine
// draws itself; plus the generic picture for a path nobody asked for by family.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "art/ArtPalette.h"
#include "art/ProceduralArt.h"

namespace art {

using namespace engine;
using namespace engine::paint;

namespace {

using namespace palette;

// Matches anywhere in the name and minds the case, so callers must test a longer word before a
// shorter one it contains.
bool Has(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

// A glow that fades from the centre: additive-looking sprites without a blend mode.
void Glow(Image& img, float cx, float cy, float r, Rgba colour, float power = 1.6f) {
  // Visits the whole image, measuring from each pixel's centre and dividing by the radius, so d is
  // 0 in the middle and 1 at the rim.
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
      // Beyond the rim the base of pow() would be negative, which gives no number for a fractional
      // power.
      if (d >= 1.0f) continue;
      // Halfway out, with power 1.6 and an alpha of 200, this is 0.33 * 200, cut to 65. A higher
      // power fades faster: 2.0 would give 50.
      const int a = static_cast<int>(std::pow(1.0f - d, power) * AlphaOf(colour));
      img.Blend(x, y, WithAlpha(colour, a));
    }
  }
}

// Builds a star from 2 * points corners that alternate between the outer and the inner radius,
// starting with an outer tip at angle phase. Because y grows downwards, a phase of -1.5708 points
// the first tip up.
void Star(Painter& p, float cx, float cy, int points, float inner, float outer, Rgba c,
          float phase) {
  std::vector<std::array<float, 2>> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float a = phase + i * 3.14159265f / points;
    const float r = i % 2 ? inner : outer;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  p.PolygonFlat(pts, c);
}

}  // namespace

// Picks the picture by the first word found in the name, so the order of the branches matters. In
// most of them the glow is laid down first and the solid shapes go on top; swapping them would
// veil the shapes.
Image Effect(std::string_view name) {
  Image img(24, 24);
  Painter p(img);
  if (Has(name, "Fire")) {
    Glow(img, 12, 13, 12, MakeRgba(255, 120, 30, 200));
    p.PolygonFlat({{5, 18}, {7, 9}, {10, 13}, {12, 3}, {15, 12}, {17, 8}, {19, 18}, {12, 21}},
                  MakeRgba(255, 140, 40));
    p.PolygonFlat({{8, 18}, {10, 13}, {12, 8}, {14, 13}, {16, 18}, {12, 20}},
                  MakeRgba(255, 220, 90));
  } else if (Has(name, "Cold")) {
    Glow(img, 12, 12, 12, MakeRgba(120, 200, 255, 180));
    // Six arms 60 degrees apart (1.0472 radians), each with a twig that leaves it at distance 6
    // and ends at distance 8, turned by half a radian.
    for (int i = 0; i < 6; ++i) {
      const float a = i * 1.0472f;
      p.Line(12, 12, 12 + std::cos(a) * 10, 12 + std::sin(a) * 10, 2.0f, MakeRgba(200, 240, 255));
      p.Line(12 + std::cos(a) * 6, 12 + std::sin(a) * 6, 12 + std::cos(a + 0.5f) * 8,
             12 + std::sin(a + 0.5f) * 8, 1.0f, MakeRgba(160, 220, 255));
    }
  } else if (Has(name, "Lighting") || Has(name, "Lightning")) {
    Glow(img, 12, 12, 12, MakeRgba(255, 240, 80, 180));
    p.Line(14, 1, 9, 11, 2.2f, MakeRgba(255, 250, 200));
    p.Line(9, 11, 15, 12, 2.2f, MakeRgba(255, 250, 200));
    p.Line(15, 12, 10, 23, 2.2f, MakeRgba(255, 250, 200));
    // Goes over the first stroke again, thinner and pure white, as the bolt's hot core.
    p.Line(14, 1, 9, 11, 1.0f, MakeRgba(255, 255, 255));
  } else if (Has(name, "Poison")) {
    Glow(img, 12, 12, 11, MakeRgba(80, 230, 90, 170));
    // Each row is a bubble's x, y and radius.
    const float bubbles[][3] = {
        {8, 14, 3.5f}, {15, 10, 3}, {13, 17, 2.2f}, {17, 16, 1.6f}, {9, 8, 1.8f}};
    for (auto& b : bubbles) {
      p.Blob(b[0], b[1], b[2], b[2], MakeRamp(MakeRgba(90, 220, 90)));
      p.Dot(static_cast<int>(b[0] - 1), static_cast<int>(b[1] - 1), MakeRgba(220, 255, 220));
    }
  } else if (Has(name, "Glow") || Has(name, "Light")) {
    // "Light" is also part of "Lighting" and "Lightning", so this branch must come after theirs.
    Glow(img, 12, 12, 12, MakeRgba(255, 240, 190, 220), 2.0f);
  } else if (Has(name, "LevelUp") || Has(name, "Heal")) {
    Glow(img, 12, 12, 12, MakeRgba(255, 230, 120, 160));
    Star(p, 12, 12, 4, 2.5f, 10, MakeRgba(255, 250, 210), 0.0f);
  } else {  // TX_Hit and any other strike
    Glow(img, 12, 12, 12, MakeRgba(255, 250, 220, 170));
    Star(p, 12, 12, 5, 3.5f, 11, MakeRgba(255, 236, 150), -1.5708f);
    Star(p, 12, 12, 5, 2.0f, 6.5f, MakeRgba(255, 255, 255), -1.5708f);
  }
  return img;
}

// Draws a projectile. The hint matters only for thrown items and may be null, in which case a
// throwing weapon of tier 1 stands in for it.
Image Missile(std::string_view name, const ArtHint* hint) {
  if (Has(name, "TouZhi_")) {
    ArtHint h = hint ? *hint : ArtHint{ArtShape::Throwing, 1};
    // The number at the end of the name is used as the item id, so what flies looks like the
    // item's own icon.
    Image icon = ItemIcon(TrailingNumber(name), h);
    Image img(16, 16);
    // Halves the 32-pixel icon by taking every second pixel, at the odd positions 1 to 31.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) img.Set(x, y, icon.At(x * 2 + 1, y * 2 + 1));
    return img;
  }
  Image img(16, 6);
  Painter p(img);
  if (Has(name, "JianShi")) {  // an arrow flying to the right
    p.Line(1, 3, 12, 3, 1.0f, MakeRgba(170, 120, 70));
    p.PolygonFlat({{11, 0.5f}, {16, 3}, {11, 5.5f}}, MakeRgba(200, 206, 220));
    p.PolygonFlat({{0, 1}, {3, 3}, {0, 5}}, MakeRgba(240, 240, 240));
  } else {  // a thorn spat by monsters
    Glow(img, 10, 3, 6, MakeRgba(200, 120, 255, 160));
    p.PolygonFlat({{2, 1}, {15, 3}, {2, 5}}, MakeRgba(150, 90, 200));
    p.Line(4, 3, 13, 3, 1.0f, MakeRgba(230, 200, 255));
  }
  return img;
}

// Kind 0 is the frozen icon; every other number gets the poison one.
Image BuffIcon(int kind) {
  Image img(16, 16);
  Painter p(img);
  if (kind == 0) {  // frozen: a snowflake
    p.Blob(8, 8, 7.5f, 7.5f, MakeRamp(MakeRgba(60, 110, 190)));
    // Three strokes straight through the middle make the six arms, so 60-degree steps need only
    // half a turn.
    for (int i = 0; i < 3; ++i) {
      const float a = i * 1.0472f;
      p.Line(8 - std::cos(a) * 5, 8 - std::sin(a) * 5, 8 + std::cos(a) * 5, 8 + std::sin(a) * 5,
             1.0f, MakeRgba(220, 245, 255));
    }
  } else {  // poisoned: a drop
    p.Blob(8, 8, 7.5f, 7.5f, MakeRamp(MakeRgba(60, 130, 60)));
    p.Blob(8, 9.5f, 3.5f, 3.5f, MakeRamp(MakeRgba(130, 240, 90)));
    p.PolygonFlat({{5.2f, 8}, {8, 3}, {10.8f, 8}}, MakeRamp(MakeRgba(130, 240, 90))[2]);
  }
  p.Outline();
  return img;
}

// The name is ignored: each emote is the same speech bubble with a red exclamation mark, its tail
// ending at the pivot.
Image Emote(std::string_view) {
  Image img(12, 15);
  Painter p(img);
  p.Blob(6, 6, 5.5f, 5.5f, MakeRamp(MakeRgba(250, 250, 246)));
  p.PolygonFlat({{4, 10}, {8, 10}, {5, 14}}, MakeRgba(250, 250, 246));
  p.Rect(5, 2, 2, 6, MakeRgba(220, 50, 50));
  p.Rect(5, 9, 2, 2, MakeRgba(220, 50, 50));
  p.Outline();
  img.pivotY = 14.0f;
  return img;
}

// Combines a sign and a colour from words in the name. "Complete" gives a golden question mark,
// "Active" a grey one, "Locked" a grey exclamation mark, and a name with none of these words a
// golden exclamation mark.
Image Mark(std::string_view name) {
  Image img(10, 16);
  Painter p(img);
  if (Has(name, "Done")) {  // every quest of this NPC handed in: a green tick
    p.Line(1.5f, 9, 4, 12.5f, 2.4f, MakeRgba(110, 220, 110));
    p.Line(4, 12.5f, 8.5f, 4, 2.4f, MakeRgba(110, 220, 110));
    p.Outline(kInk);
    img.pivotY = 15.0f;
    return img;
  }
  const bool locked = Has(name, "Locked");
  const bool grey = locked || Has(name, "Active") || Has(name, "Grey");
  const Rgba c = grey ? MakeRgba(170, 170, 180) : MakeRgba(255, 214, 60);
  // Only golden marks shine, and the glow has to be laid down before the strokes.
  if (!grey) Glow(img, 5, 7, 7, MakeRgba(255, 230, 120, 120));
  // Grey alone is enough for the question mark, unless the mark is locked; that is why locked is
  // tested apart from grey.
  if (!locked && (Has(name, "Complete") || Has(name, "Question") || grey)) {
    p.Line(2, 4, 4, 1.5f, 2.4f, c);
    p.Line(4, 1.5f, 7, 2.5f, 2.4f, c);
    p.Line(7, 2.5f, 7, 5.5f, 2.4f, c);
    p.Line(7, 5.5f, 5, 8, 2.4f, c);
    p.Line(5, 8, 5, 10, 2.4f, c);
    p.Rect(4, 12, 3, 3, c);
  } else {
    p.Box(3, 1, 4, 10, MakeRamp(c));
    p.Box(3, 12, 4, 3, MakeRamp(c));
  }
  p.Outline(kInk);
  img.pivotY = 15.0f;
  return img;
}

// Chooses the minimap sign by kind. The special cases come first: "Guai_1" and "CaiJi_RenWu" would
// otherwise be taken for a plain monster or an unknown spot by the chain at the end.
Image MiniMapDot(std::string_view kind) {
  if (Has(kind, "Portal") || Has(kind, "ChuanSong")) {  // a ring, told apart from every dot
    Image ring(9, 9);
    Painter p(ring);
    // Discs of shrinking radius are stacked, each leaving the edge of the one before visible;
    // drawn in another order the larger ones would hide the rest.
    p.Ellipse(4.5f, 4.5f, 4.4f, 4.4f, kInk);
    p.Ellipse(4.5f, 4.5f, 3.5f, 3.5f, MakeRgba(90, 230, 250));
    p.Ellipse(4.5f, 4.5f, 2.0f, 2.0f, kInk);
    p.Ellipse(4.5f, 4.5f, 1.1f, 1.1f, MakeRgba(230, 252, 255));
    return ring;
  }
  // The game's own names too: "Guai_0" a monster and "Guai_1" one a quest needs;
  // "CaiJi_0/1/2" ore, herb and fishing spots and "CaiJi_RenWu" one a quest needs.
  if (Has(kind, "Quest") || Has(kind, "RenWu") || kind == "Guai_1") {
    Image ring(9, 9);  // bigger, with a bright rim, so quest targets stand out
    Painter p(ring);
    p.Ellipse(4.5f, 4.5f, 4.4f, 4.4f, kInk);
    p.Ellipse(4.5f, 4.5f, 3.6f, 3.6f, MakeRgba(255, 236, 120));
    p.Ellipse(4.5f, 4.5f, 2.5f, 2.5f, MakeRgba(255, 150, 40));
    return ring;
  }
  Image img(7, 7);
  Painter p(img);
  // Near-white remains for a kind that no test below recognises.
  Rgba c = MakeRgba(240, 240, 240);
  if (Has(kind, "Monster") || Has(kind, "Guai"))
    c = MakeRgba(236, 70, 60);
  else if (Has(kind, "Npc") || Has(kind, "NPC"))
    c = MakeRgba(255, 214, 60);
  else if (Has(kind, "Ore") || kind == "CaiJi_0")
    c = MakeRgba(180, 150, 255);
  else if (Has(kind, "Herb") || kind == "CaiJi_1")
    c = MakeRgba(110, 230, 110);
  else if (Has(kind, "Fish") || kind == "CaiJi_2")
    c = MakeRgba(110, 190, 255);
  // The larger dark disc forms the dot's rim, which is why no outline is drawn.
  p.Ellipse(3.5f, 3.5f, 3.4f, 3.4f, kInk);
  p.Ellipse(3.5f, 3.5f, 2.5f, 2.5f, c);
  p.Dot(2, 2, MakeRgba(255, 255, 255, 200));
  return img;
}

// Finds an interface picture by name. The skin is asked first, and the shapes below are drawn only
// when it has nothing for that name.
Image UiPicture(std::string_view name) {
  if (std::optional<Image> skin = UiSkinPicture(name)) return *std::move(skin);
  if (Has(name, "Knob")) {
    Image img(48, 48);
    Painter p(img);
    p.Ellipse(24, 24, 23, 23, MakeRgba(20, 16, 30, 110));
    p.Blob(24, 24, 20, 20, MakeRamp(MakeRgba(226, 222, 240)));
    // Caps the alpha at 200 to let the game show through the knob; a pixel that is already
    // fainter, such as one at 110, keeps its value.
    for (Rgba& c : img.pixels)
      if (AlphaOf(c)) c = WithAlpha(c, std::min(AlphaOf(c), 200));
    return img;
  }
  if (Has(name, "Joystick")) {
    Image img(128, 128);
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        const float d = std::hypot(x + 0.5f - 64, y + 0.5f - 64);
        // Leaves the corners outside the circle untouched.
        if (d > 63) continue;
        // Between 58 and 63 pixels from the centre lies the brighter rim; everything further in is
        // a faint dark disc.
        const int a = d > 58 ? 150 : 60;
        img.Set(x, y, d > 58 ? MakeRgba(236, 232, 250, a) : MakeRgba(30, 24, 44, a));
      }
    }
    return img;
  }
  if (Has(name, "XuanZe")) {
    // A selection ring lying on the ground: a flat white ellipse band, tinted by the sprite.
    Image img(44, 18);
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        // Scales both axes so that the ellipse becomes a unit circle and d is 1 on its edge.
        const float dx = (x + 0.5f - 22.0f) / 21.5f, dy = (y + 0.5f - 9.0f) / 8.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Keeps only the band from 0.68 to 1. On row 8, column 42 has d = 0.96 and gets alpha 230,
        // column 38 has 0.77 and gets 150, and column 36 with just under 0.68 stays empty.
        if (d > 1.0f || d < 0.68f) continue;
        img.Set(x, y, MakeRgba(255, 255, 255, d > 0.9f ? 230 : 150));
      }
    }
    return img;
  }
  if (Has(name, "Frame") || Has(name, "Panel")) {
    Image img(32, 32);
    Painter p(img);
    p.Box(0, 0, 32, 32, MakeRamp(MakeRgba(70, 60, 84)));
    p.Rect(2, 2, 28, 28, MakeRgba(28, 24, 38, 230));
    return img;
  }
  if (Has(name, "White") || Has(name, "Pixel")) {
    Image img(4, 4);
    for (Rgba& c : img.pixels) c = MakeRgba(255, 255, 255);
    return img;
  }
  return Generic(std::string("UI/") + std::string(name));
}

// The whole path seeds the colour and the scratches, so a path keeps its stone from call to call.
// Callers put their family in front, such as "UI/", which lets equal names from two families
// differ.
Image Generic(std::string_view path) {
  // A rune stone in a colour of its own: clearly a placeholder, still part of the world.
  ArtRng rng(HashText(path));
  Image img(16, 16);
  Painter p(img);
  const Rgba base = Hsv(rng.Range(0, 360), 0.35f, 0.8f);
  p.Blob(8, 8.5f, 7, 7, MakeRamp(base));
  const Rgba glyph = MakeRamp(base)[4];
  // The ranges keep the ends of the strokes on the stone: the farthest corner is about 5.4 pixels
  // from its middle, and the radius is 7.
  for (int i = 0; i < 3; ++i) {
    p.Line(rng.Range(5, 11), rng.Range(4, 12), rng.Range(5, 11), rng.Range(4, 12), 1.0f, glyph);
  }
  p.Outline();
  return img;
}

}  // namespace art
