// Ground tiles, props and gatherables. Tiles are 32x32 (one map cell) and low in contrast so that a
// field of them reads as ground, not as a grid; props stand on their bottom centre.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "art/ArtLook.h"
#include "art/ArtPalette.h"
#include "art/ProceduralArt.h"

namespace art {

using namespace engine;
using namespace engine::paint;

namespace {

using namespace palette;

// Must stay divisible by 8: the patterned tiles count rows and columns as kT / 4 and kT / 8, and a
// remainder would leave a strip uncovered.
constexpr int kT = 32;  // texels per tile side

// Compares lowered copies, so "DarkGrass" holds both "dark" and "grass". Because a word matches
// anywhere in a kind, the order in which callers test words decides which picture wins.
bool Has(std::string_view text, std::string_view word) {
  std::string t(text), w(word);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t.find(w) != std::string::npos;
}

// Writes every texel, so it must run before any detail is drawn. ValueNoise at size `cell` has
// weight 0.7 and the per-texel hash 0.3. A larger `amount` gives a calmer field, because it widens
// the middle band that stays plain `base`: 0.12 leaves 0.38 to 0.62 untouched, 0.16 leaves 0.34 to
// 0.66.
void Mottle(Image& img, Rgba base, float amount, float cell, uint32_t seed) {
  const Ramp r = MakeRamp(base);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const float n = ValueNoise(static_cast<float>(x), static_cast<float>(y), cell, seed) * 0.7f +
                      HashNoise(x, y, seed + 7) * 0.3f;
      Rgba c = base;
      if (n < 0.5f - amount)
        c = Mix(r[1], base, 0.55f);
      else if (n > 0.5f + amount)
        c = Mix(base, r[3], 0.45f);
      img.Set(x, y, c);
    }
  }
}

// The variant is the sole source of the seed, so a variant repeats exactly. Tufts and flower share
// one generator; adding or removing a draw moves everything placed after it.
Image Grass(int variant, Rgba base) {
  Image img(kT, kT);
  const uint32_t seed = 11u + static_cast<uint32_t>(variant) * 131u;
  Mottle(img, base, 0.12f, 5.0f, seed);
  ArtRng rng(seed);
  const Ramp r = MakeRamp(base);
  // x is 0 to 30 and y 2 to 30, so the texels at x + 1, y - 1 and y + 1 all stay within 0 to 31.
  for (int i = 0; i < 14; ++i) {
    const int x = rng.Below(kT - 1), y = 2 + rng.Below(kT - 3);
    img.Set(x, y, r[3]);
    img.Set(x + 1, y - 1, r[3]);
    img.Set(x, y + 1, r[1]);
  }
  // Variants 3, 7, 11 and so on get one flower, three petal texels and a yellow one in a 2x2
  // square, drawn last so that no tuft cuts into it.
  if (variant % 4 == 3) {
    const Rgba petals[] = {MakeRgba(250, 236, 120), MakeRgba(250, 250, 250),
                           MakeRgba(236, 120, 150)};
    const int x = 3 + rng.Below(10), y = 3 + rng.Below(10);
    const Rgba c = petals[rng.Below(3)];
    img.Set(x, y, c), img.Set(x + 1, y, c), img.Set(x, y + 1, c),
        img.Set(x + 1, y + 1, MakeRgba(240, 190, 60));
  }
  return img;
}

// `pebbles` is half the number drawn: 3 gives six. Each is an L of three texels in three ramp
// steps, starting at 1 to 30 so that its +1 texels reach 31 at most.
Image Speckled(int variant, Rgba base, Rgba pebble, int pebbles) {
  Image img(kT, kT);
  const uint32_t seed = 23u + static_cast<uint32_t>(variant) * 97u;
  Mottle(img, base, 0.14f, 4.0f, seed);
  ArtRng rng(seed);
  const Ramp pr = MakeRamp(pebble);
  for (int i = 0; i < pebbles * 2; ++i) {
    const int x = 1 + rng.Below(kT - 2), y = 1 + rng.Below(kT - 2);
    img.Set(x, y, pr[3]);
    img.Set(x + 1, y, pr[2]);
    img.Set(x, y + 1, pr[1]);
  }
  return img;
}

Image Water(int variant) {
  Image img(kT, kT);
  const Rgba base = MakeRgba(60, 124, 196);
  Mottle(img, base, 0.16f, 6.0f, 41u + static_cast<uint32_t>(variant));
  ArtRng rng(41u + static_cast<uint32_t>(variant));
  for (int i = 0; i < 6; ++i) {
    const int x = rng.Below(kT - 4), y = 2 + rng.Below(kT - 4);
    for (int k = 0; k < 4; ++k) img.Set(x + k, y, MakeRgba(150, 200, 240));
  }
  return img;
}

Image Cobbles(int variant, Rgba stone) {
  Image img(kT, kT);
  const Rgba mortar = Mix(stone, MakeRgba(40, 36, 50), 0.55f);
  // Mortar fills the tile first; the joints are simply where no stone covers it.
  for (Rgba& c : img.pixels) c = mortar;
  Painter p(img);
  ArtRng rng(59u + static_cast<uint32_t>(variant) * 17u);
  for (int row = 0; row < kT / 8; ++row) {
    for (int col = -1; col < kT / 8; ++col) {
      const float cx = col * 8 + (row ? 8.0f : 4.0f), cy = row * 8 + 4.0f;
      const Rgba s = Mix(stone, MakeRgba(220, 210, 190), rng.Range(-0.1f, 0.2f));
      p.Blob(cx, cy, 3.6f, 3.3f, MakeRamp(s), 0.1f);
    }
  }
  return img;
}

Image Planks(int variant) {
  Image img(kT, kT);
  Painter p(img);
  ArtRng rng(71u + static_cast<uint32_t>(variant));
  for (int row = 0; row < kT / 4; ++row) {
    const Rgba wood = Mix(MakeRgba(168, 118, 70), MakeRgba(120, 80, 50), rng.Range(0.0f, 0.5f));
    p.Box(0, row * 4, kT, 4, MakeRamp(wood));
    // Joints move 11 texels from row to row, so touching planks never break at the same x: variant
    // 0 gives 0, 11, 22, 1, 12 and so on, and variant 1 shifts them all by 5.
    const int seam = (row * 11 + variant * 5) % kT;
    p.Rect(seam, row * 4, 1, 4, MakeRamp(wood)[0]);
  }
  return img;
}

Image Bricks(int variant) {
  Image img(kT, kT);
  Painter p(img);
  const Rgba mortar = MakeRgba(70, 62, 74);
  for (Rgba& c : img.pixels) c = mortar;
  ArtRng rng(83u + static_cast<uint32_t>(variant));
  for (int row = 0; row < kT / 4; ++row) {
    // Starts one column early because odd rows are shifted by 4. There the first brick covers x -4
    // to 2 and the one at 28 covers 28 to 34, so the cut halves meet when two tiles lie side by
    // side. A 7x3 brick in an 8x4 cell leaves one texel of mortar.
    for (int col = -1; col < kT / 8 + 1; ++col) {
      const int x = col * 8 + (row % 2) * 4;
      const Rgba b = Mix(MakeRgba(150, 132, 120), MakeRgba(120, 100, 96), rng.Range(0.0f, 1.0f));
      p.Box(x, row * 4, 7, 3, MakeRamp(b));
    }
  }
  return img;
}

Image Tree(int variant, bool pine) {
  // About two map cells high: trees frame the paths instead of dotting them.
  ArtRng rng(101u + static_cast<uint32_t>(variant) * 7u);
  // The crown is laid out on a smaller grid centred on x 13 and enlarged by `k`: X(13) is 23, the
  // middle of the image, and X(24) is 41.7. Trunk and shadow are given directly in image texels,
  // so a change of `k` alone shifts the crown against the trunk.
  const float k = 1.7f;
  Image img(46, 58);
  Painter p(img);
  p.Ellipse(23, 55, 15, 3.2f, MakeRgba(10, 8, 20, 70));
  p.Box(19, 36, 8, 20, MakeRamp(MakeRgba(116, 78, 48)));
  const Rgba leaf = Mix(MakeRgba(70, 140, 64), MakeRgba(110, 160, 60), rng.Range(0, 1));
  auto X = [k](float x) { return 23 + (x - 13) * k; };
  auto Y = [k](float y) { return y * k; };
  if (pine) {
    const Ramp r = MakeRamp(Mix(leaf, MakeRgba(40, 100, 80), 0.5f));
    // Tiers go from the lowest and widest upwards, so each one covers the tip of the tier below
    // it.
    p.Polygon({{X(13), Y(10)}, {X(24), Y(26)}, {X(2), Y(26)}}, r);
    p.Polygon({{X(13), Y(4)}, {X(21), Y(18)}, {X(5), Y(18)}}, r);
    p.Polygon({{X(13), Y(0)}, {X(18), Y(10)}, {X(8), Y(10)}}, r);
  } else {
    const Ramp r = MakeRamp(leaf);
    p.Blob(X(8), Y(17), 7 * k, 6 * k, r);
    p.Blob(X(18), Y(17), 7 * k, 6 * k, r);
    p.Blob(X(13), Y(10), 9 * k, 8 * k, r);
    for (int i = 0; i < 5; ++i)
      p.Ellipse(X(rng.Range(7, 19)), Y(rng.Range(6, 18)), 1.6f, 1.6f, r[4]);
    // Variants 2, 5, 8 and so on bear red fruit; pines never get here.
    if (variant % 3 == 2) {
      for (int i = 0; i < 5; ++i) {
        p.Blob(X(rng.Range(6, 20)), Y(rng.Range(8, 20)), 2.0f, 2.0f,
               MakeRamp(MakeRgba(220, 60, 60)));
      }
    }
  }
  // The outline comes after all shapes because it works on what is already painted. The pivot is
  // then set to the row of the ground shadow's centre, 55, so the tree stands on its shadow and
  // not on the image's lower edge.
  p.Outline();
  img.pivotY = 55.0f;
  return img;
}

Image House(int variant) {
  ArtRng rng(131u + static_cast<uint32_t>(variant));
  Image img(52, 48);
  Painter p(img);
  const Rgba roofs[] = {MakeRgba(186, 70, 60), MakeRgba(70, 100, 170), MakeRgba(96, 130, 70),
                        MakeRgba(140, 90, 60)};
  // The roof colour is the only random choice, so two variants differ in nothing else and may look
  // the same.
  const Ramp roof = MakeRamp(roofs[rng.Below(4)]);
  const Ramp wall = MakeRamp(MakeRgba(232, 214, 178));
  const Ramp beam = MakeRamp(MakeRgba(120, 80, 50));
  p.Ellipse(26, 46, 24, 2.5f, MakeRgba(10, 8, 20, 70));
  p.Box(5, 22, 42, 24, wall);
  for (int x : {5, 25, 45}) p.Box(x, 22, 2, 24, beam);
  p.Box(5, 32, 42, 2, beam);
  p.Box(20, 32, 11, 14, beam);  // door
  p.Box(22, 34, 7, 12, MakeRamp(MakeRgba(160, 104, 60)));
  p.Dot(27, 40, MakeRgba(240, 200, 80));
  for (int x : {10, 35}) {  // windows with warm light
    p.Box(x, 26, 7, 6, beam);
    p.Rect(x + 1, 27, 5, 4, MakeRgba(250, 216, 120));
    p.Rect(x + 3, 27, 1, 4, beam[1]);
  }
  // Painted over the walls: the eaves reach y 24, below the wall top at 22, so no gap shows. The
  // chimney has to follow, or the roof would hide its lower part.
  p.Polygon({{1, 24}, {26, 3}, {51, 24}}, roof);
  for (int i = 0; i < 5; ++i)
    p.Line(6.0f + i * 2, 22.0f - i * 4, 46.0f - i * 2, 22.0f - i * 4, 1.0f, roof[1]);
  p.Box(36, 4, 5, 10, MakeRamp(MakeRgba(150, 130, 120)));  // chimney
  p.Outline();
  img.pivotY = 46.0f;
  return img;
}

Image Portal() {
  Image img(28, 32);
  Painter p(img);
  const Ramp stone = MakeRamp(MakeRgba(150, 146, 160));
  p.Ellipse(14, 30, 12, 2.2f, MakeRgba(10, 8, 20, 70));
  p.Ellipse(14, 16, 9, 12, MakeRgba(120, 220, 255, 170));
  p.Ellipse(14, 16, 6, 9, MakeRgba(200, 250, 255, 200));
  // The pillars are painted over the glow's edges. The outer ellipse spans x 5 to 23 at its widest
  // and the opening is x 7 to 20, so light reaches both pillars without showing beyond them.
  p.Box(1, 6, 6, 25, stone);
  p.Box(21, 6, 6, 25, stone);
  p.Box(0, 1, 28, 6, stone);
  p.Blob(14, 4, 2.5f, 2.5f, MakeRamp(MakeRgba(90, 220, 250)));
  p.Outline();
  img.pivotY = 30.0f;
  return img;
}

Image Small(std::string_view kind, int variant) {
  // Hashing the kind into the seed lets kinds with the same variant scatter differently. Only
  // flowers and the leafy fallback draw from the generator; the other kinds look alike in every
  // variant.
  ArtRng rng(151u + static_cast<uint32_t>(variant) * 13u + static_cast<uint32_t>(HashText(kind)));
  Image img(20, 20);
  Painter p(img);
  float bottom = 19.0f;
  if (Has(kind, "bush")) {
    const Ramp r = MakeRamp(MakeRgba(84, 150, 70));
    p.Ellipse(10, 18, 8, 1.8f, MakeRgba(10, 8, 20, 70));
    p.Blob(6, 13, 5, 4.5f, r), p.Blob(14, 13, 5, 4.5f, r), p.Blob(10, 10, 6, 5, r);
  } else if (Has(kind, "rock") || Has(kind, "stone")) {
    p.Ellipse(10, 18, 8, 1.8f, MakeRgba(10, 8, 20, 70));
    p.Blob(10, 13, 8, 5.5f, MakeRamp(MakeRgba(140, 136, 146)));
    p.Blob(5, 15, 3.5f, 3, MakeRamp(MakeRgba(124, 120, 132)));
  } else if (Has(kind, "flower")) {
    const Rgba petals[] = {MakeRgba(250, 230, 110), MakeRgba(250, 120, 150),
                           MakeRgba(170, 140, 250), MakeRgba(250, 250, 250)};
    for (int i = 0; i < 5; ++i) {
      const float x = rng.Range(3, 17), y = rng.Range(9, 17);
      p.Line(x, y, x, y + 3, 1.0f, MakeRgba(70, 130, 60));
      p.Blob(x, y, 1.8f, 1.6f, MakeRamp(petals[rng.Below(4)]));
    }
  } else if (Has(kind, "fence")) {
    const Ramp w = MakeRamp(MakeRgba(160, 112, 68));
    for (int x : {1, 9, 17}) p.Box(x, 6, 3, 13, w);
    // The rails run the full 20 texels, past the outer posts, so those of adjoining fences can
    // meet.
    p.Box(0, 9, 20, 2, w), p.Box(0, 14, 20, 2, w);
  } else if (Has(kind, "lamp")) {
    p.Box(9, 6, 2, 13, MakeRamp(MakeRgba(70, 66, 80)));
    p.Box(6, 1, 8, 6, MakeRamp(MakeRgba(70, 66, 80)));
    p.Rect(7, 2, 6, 4, MakeRgba(255, 220, 120));
  } else if (Has(kind, "well")) {
    p.Box(2, 10, 16, 9, MakeRamp(MakeRgba(150, 146, 160)));
    p.Ellipse(10, 10, 7, 2, MakeRgba(40, 60, 110));
    p.Box(2, 1, 2, 10, MakeRamp(kWood)), p.Box(16, 1, 2, 10, MakeRamp(kWood));
    p.Polygon({{0, 3}, {10, -2}, {20, 3}}, MakeRamp(MakeRgba(186, 70, 60)));
  } else if (Has(kind, "crate")) {
    p.Box(3, 7, 14, 12, MakeRamp(MakeRgba(176, 124, 72)));
    p.Line(4, 8, 16, 18, 1.4f, MakeRgba(120, 80, 50));
  } else if (Has(kind, "barrel")) {
    p.Blob(10, 13, 6, 6.5f, MakeRamp(MakeRgba(160, 104, 60)));
    p.Rect(4, 9, 12, 1, MakeRgba(90, 90, 100)), p.Rect(4, 16, 12, 1, MakeRgba(90, 90, 100));
  } else if (Has(kind, "sign")) {
    p.Box(9, 10, 2, 9, MakeRamp(kWood));
    p.Box(3, 3, 14, 8, MakeRamp(MakeRgba(180, 130, 80)));
    p.Rect(5, 5, 10, 1, MakeRgba(90, 60, 40)), p.Rect(5, 8, 7, 1, MakeRgba(90, 60, 40));
  } else if (Has(kind, "stump")) {
    p.Box(5, 11, 10, 8, MakeRamp(MakeRgba(120, 80, 50)));
    p.Ellipse(10, 11, 5, 2, MakeRgba(210, 170, 110));
  } else {  // tall grass and anything leafy
    const Ramp r = MakeRamp(MakeRgba(96, 166, 70));
    for (int i = 0; i < 7; ++i) {
      const float x = 3.0f + i * 2.2f;
      p.Line(x, 19, x + rng.Range(-2, 2), rng.Range(8, 13), 1.2f, r[2 + i % 2]);
    }
  }
  p.Outline();
  img.pivotY = bottom;
  return img;
}

}  // namespace

// The first word found decides, so a longer word has to be tested before any word inside it:
// "SnowPath" stops at "snowpath" and never reaches "snow" or "path". A kind with no known word
// becomes plain grass, so a misspelt name raises no error.
Image Tile(std::string_view kind, int variant) {
  // Ground families of the wilder lands, tested before the plain words they contain.
  if (Has(kind, "marshwater"))
    return Speckled(variant, MakeRgba(62, 92, 80), MakeRgba(90, 120, 96), 2);
  if (Has(kind, "darkwater"))
    return Speckled(variant, MakeRgba(30, 44, 78), MakeRgba(60, 80, 120), 2);
  if (Has(kind, "ice"))
    return Speckled(variant, MakeRgba(178, 214, 236), MakeRgba(236, 248, 255), 3);
  if (Has(kind, "snowpath"))
    return Speckled(variant, MakeRgba(200, 204, 214), MakeRgba(150, 140, 130), 3);
  if (Has(kind, "snow"))
    return Speckled(variant, MakeRgba(232, 238, 246), MakeRgba(200, 212, 232), 3);
  if (Has(kind, "cavewall"))
    return Speckled(variant, MakeRgba(58, 50, 56), MakeRgba(36, 30, 36), 5);
  if (Has(kind, "cavemoss"))
    return Speckled(variant, MakeRgba(70, 84, 62), MakeRgba(96, 120, 80), 4);
  if (Has(kind, "cave")) return Speckled(variant, MakeRgba(104, 92, 86), MakeRgba(70, 62, 60), 5);
  if (Has(kind, "mud")) return Speckled(variant, MakeRgba(96, 80, 52), MakeRgba(70, 58, 40), 4);
  if (Has(kind, "marsh")) return Grass(variant, MakeRgba(88, 112, 62));
  if (Has(kind, "heather")) return Grass(variant, MakeRgba(138, 108, 128));
  if (Has(kind, "hill")) return Grass(variant, MakeRgba(150, 164, 82));
  if (Has(kind, "dry")) return Grass(variant, MakeRgba(170, 152, 96));
  if (Has(kind, "deepforest")) return Grass(variant, MakeRgba(48, 100, 54));
  if (Has(kind, "icewall")) return Cobbles(variant, MakeRgba(170, 200, 226));
  if (Has(kind, "ruinwall")) return Cobbles(variant, MakeRgba(176, 150, 110));
  if (Has(kind, "ruinstone")) return Cobbles(variant, MakeRgba(196, 178, 140));
  if (Has(kind, "water")) return Water(variant);
  if (Has(kind, "sand"))
    return Speckled(variant, MakeRgba(226, 204, 146), MakeRgba(200, 170, 120), 3);
  if (Has(kind, "path") || Has(kind, "road"))
    return Speckled(variant, MakeRgba(198, 166, 114), MakeRgba(150, 140, 130), 3);
  if (Has(kind, "dirt") || Has(kind, "soil"))
    return Speckled(variant, MakeRgba(146, 106, 70), MakeRgba(120, 110, 100), 4);
  if (Has(kind, "cobble") || Has(kind, "stone") || Has(kind, "plaza"))
    return Cobbles(variant, MakeRgba(170, 164, 170));
  if (Has(kind, "floor") || Has(kind, "wood") || Has(kind, "plank")) return Planks(variant);
  if (Has(kind, "wall") || Has(kind, "brick") || Has(kind, "zudang")) return Bricks(variant);
  // Reached only when no earlier word matched: "DarkGrass" gets here, while "DarkDirt" has already
  // become dirt.
  if (Has(kind, "dark") || Has(kind, "forest")) return Grass(variant, MakeRgba(86, 148, 72));
  return Grass(variant, MakeRgba(96, 160, 74));
}

// Order matters here too: "Treehouse" is a tree. The portal test is broad, since any kind
// containing "men", such as "Monument", ends there. Whatever is left goes to Small, whose fallback
// makes sure there is a picture.
Image Prop(std::string_view kind, int variant) {
  if (Has(kind, "pine")) return Tree(variant, true);
  if (Has(kind, "tree")) return Tree(variant, false);
  if (Has(kind, "house") || Has(kind, "home")) return House(variant);
  if (Has(kind, "portal") || Has(kind, "gate") || Has(kind, "men")) return Portal();
  return Small(kind, variant);
}

Image Gatherable(int id, const ArtHint* hint) {
  ArtShape shape = hint ? hint->shape : ArtShape::Generic;
  // A hint with any other shape counts as none, and the id picks the kind: 0 ore, 1 herb, 2 fish,
  // then round again. The extra + 3 keeps the index in range for negative ids: -1 % 3 is -1, which
  // becomes 2. The hint's look still tints the result.
  if (shape != ArtShape::Ore && shape != ArtShape::Herb && shape != ArtShape::Fish) {
    static constexpr ArtShape kinds[] = {ArtShape::Ore, ArtShape::Herb, ArtShape::Fish};
    shape = kinds[((id % 3) + 3) % 3];
  }
  // The name's palette word shows: a vein its metal, a herb its bloom, a spot its water.
  const PaletteColours* tint = hint ? ReadLook(hint->look).palette : nullptr;
  ArtRng rng(HashText("caiji") ^ static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull);
  Image img(22, 18);
  Painter p(img);
  if (shape == ArtShape::Ore) {
    p.Ellipse(11, 16, 10, 2, MakeRgba(10, 8, 20, 70));
    p.Blob(11, 11, 9.5f, 6.5f, MakeRamp(MakeRgba(104, 96, 110)));  // dark, so a vein shows
    // The gem draw is skipped when there is a tint, so the crystals of a tinted vein land
    // elsewhere than those of an untinted one with the same id. Every id still gives the same
    // picture for the same hint.
    const Ramp gem = MakeRamp(tint ? tint->body : kGems[rng.Below(6)]);
    for (int i = 0; i < 4; ++i) {
      const float x = rng.Range(5, 17), y = rng.Range(6, 13);
      p.Polygon({{x, y - 3.5f}, {x + 2, y}, {x, y + 2.5f}, {x - 2, y}}, gem);
    }
  } else if (shape == ArtShape::Herb) {
    const Ramp leaf = MakeRamp(MakeRgba(92, 176, 80));
    const Ramp bloom = MakeRamp(tint ? tint->body : kGems[rng.Below(6)]);
    for (int i = 0; i < 5; ++i) {
      // Leaves fan out from the root at (11, 16). Angles run from -2.6 to -0.4 radians, and as y
      // grows downwards a negative sine points up: the middle leaf, at -1.5, ends near (11.6, 7),
      // just under the main bloom.
      const float a = -2.6f + i * 0.55f;
      p.Line(11, 16, 11 + std::cos(a) * 8, 16 + std::sin(a) * 9, 2.0f, leaf[2 + i % 2]);
    }
    p.Blob(11, 6, 2.5f, 2.5f, bloom), p.Blob(6, 9, 2, 2, bloom), p.Blob(16, 8, 2, 2, bloom);
  } else {
    const Rgba water = tint ? tint->body : MakeRgba(60, 130, 200);
    // Three ellipses, each smaller and paler, make the ripple. The outer one reaches down to y 16,
    // the pivot row. Nothing random is drawn, so without a tint all fishing spots look the same.
    p.Ellipse(11, 11, 10.5f, 5, WithAlpha(water, 210));
    p.Ellipse(11, 11, 7, 3.2f, WithAlpha(Mix(water, MakeRgba(230, 245, 255), 0.45f), 170));
    p.Ellipse(11, 11, 3.5f, 1.5f, MakeRgba(230, 250, 255, 200));
    p.Polygon({{14, 7}, {19, 4}, {18, 9}}, MakeRamp(MakeRgba(96, 156, 210)));  // a fish's tail
  }
  p.Outline();
  img.pivotY = 16.0f;
  return img;
}

}  // namespace art
