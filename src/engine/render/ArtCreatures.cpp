// Monsters, pets and townsfolk. Each monster number picks a silhouette and a palette; all
// face left and stand on their feet (pivot at the bottom centre).
#include <cmath>

#include "engine/render/ArtPalette.h"
#include "engine/render/ProceduralArt.h"

namespace engine::art {

namespace {

using namespace palette;

// What a draw function needs for one monster. It only refers to the Painter and ArtRng, which
// Monster keeps alive while drawing; body and accent are already hue-shifted, eye is the table's
// colour as is.
struct Look {
  Painter& p;
  ArtRng& rng;
  Ramp body, accent;
  Rgba eye;
};

// The pupil sits half a pixel left of centre to look left, and the cast then cuts to whole pixels:
// x = 9.5 puts it in column 9. A big eye gets a second pupil pixel below.
void Eye(Painter& p, float x, float y, Rgba colour, bool big = false) {
  p.Ellipse(x, y, big ? 1.6f : 1.1f, big ? 1.8f : 1.2f, MakeRgba(250, 250, 250));
  p.Dot(static_cast<int>(x - 0.5f), static_cast<int>(y), colour);
  if (big) p.Dot(static_cast<int>(x - 0.5f), static_cast<int>(y + 1), colour);
}

void Slime(Look& l, Image& img) {
  l.p.Blob(9, 8.5f, 8.5f, 6.5f, l.body);
  // Clears rows 13 and 14, the last two of the canvas, across its full width of 18 to flatten the
  // round body into a base.
  l.p.Erase(0, 13, 18, 2);
  l.p.Ellipse(5, 5, 1.6f, 1.2f, WithAlpha(l.body[4], 220));
  Eye(l.p, 5, 8, kInk, true);
  Eye(l.p, 10, 8, kInk, true);
  (void)img;
}

// The right wing is the left one mirrored about x = 11, the body's centre (x becomes 22 - x), so a
// change to one side needs the same on the other. Wings come first so the body covers their roots.
void Bat(Look& l, Image&) {
  l.p.Polygon({{10, 6}, {1, 1}, {3, 6}, {0, 9}, {5, 9}, {7, 12}}, l.accent);
  l.p.Polygon({{12, 6}, {21, 1}, {19, 6}, {22, 9}, {17, 9}, {15, 12}}, l.accent);
  l.p.Blob(11, 8, 4.5f, 4.5f, l.body);
  l.p.Polygon({{8, 5}, {8, 1}, {10, 4}}, l.body);
  l.p.Polygon({{12, 4}, {14, 1}, {14, 5}}, l.body);
  Eye(l.p, 9.5f, 7.5f, l.eye);
  Eye(l.p, 12.5f, 7.5f, l.eye);
}

void Wolf(Look& l, Image&) {
  const Ramp dark = MakeRamp(l.body[1]);
  // Legs at x = 7 and 16 use the dark ramp, those at 9 and 18 the body's, so each pair reads as a
  // far and a near leg. The body is drawn afterwards and hides their tops.
  for (int i = 0; i < 2; ++i) {
    l.p.Box(7 + i * 9, 11, 2, 5, dark);
    l.p.Box(9 + i * 9, 11, 2, 5, l.body);
  }
  l.p.Line(19, 8, 23, 4, 2.2f, l.body[2]);  // tail
  l.p.Blob(14, 9, 8.5f, 4.5f, l.body);
  l.p.Blob(6, 6, 4.5f, 4.0f, l.body);
  l.p.Polygon({{0, 7}, {3, 5}, {4, 9}, {1, 9}}, l.body);  // snout
  l.p.Polygon({{5, 3}, {6, 0}, {8, 3}}, dark);
  l.p.Ellipse(11, 11, 5, 1.5f, WithAlpha(l.accent[3], 200));  // pale belly
  l.p.Dot(0, 7, kInk);
  Eye(l.p, 4.5f, 5.5f, l.eye);
}

void Skeleton(Look& l, Image&) {
  const Ramp bone = l.body;
  l.p.Line(5, 14, 4, 21, 1.6f, bone[2]);
  l.p.Line(9, 14, 10, 21, 1.6f, bone[2]);
  l.p.Box(4, 8, 7, 6, bone);
  for (int i = 0; i < 3; ++i) l.p.Rect(5, 9 + i * 2, 5, 1, bone[1]);
  l.p.Line(4, 9, 1, 14, 1.4f, bone[3]);
  l.p.Line(11, 9, 13, 13, 1.4f, bone[3]);
  l.p.ShadedLine(1, 15, 1, 4, 1.6f, MakeRamp(kIron));  // a rusty blade
  l.p.Blob(7, 4.5f, 4.5f, 4.2f, bone);
  l.p.Ellipse(5, 4.5f, 1.2f, 1.3f, kInk);
  l.p.Ellipse(8.5f, 4.5f, 1.2f, 1.3f, kInk);
  l.p.Dot(5, 4, l.eye);
  l.p.Dot(8, 4, l.eye);
}

void Goblin(Look& l, Image&) {
  const Ramp cloth = l.accent;
  l.p.Box(4, 15, 2, 3, MakeRamp(kLeather));
  l.p.Box(8, 15, 2, 3, MakeRamp(kLeather));
  l.p.Blob(7, 12, 4.5f, 4.0f, cloth);
  l.p.ShadedLine(1, 14, 2, 5, 2.2f, MakeRamp(kWood));  // club
  l.p.Blob(2, 5, 2.0f, 2.0f, MakeRamp(kWood));
  l.p.Blob(7, 6, 5.0f, 4.5f, l.body);
  l.p.Polygon({{10, 5}, {14, 2}, {11, 8}}, l.body);  // ear
  l.p.Polygon({{3, 5}, {0, 3}, {2, 7}}, l.body);
  Eye(l.p, 4.5f, 6, l.eye);
  Eye(l.p, 8, 6, l.eye);
  l.p.Rect(4, 9, 4, 1, l.body[0]);
}

void Spider(Look& l, Image&) {
  // Each leg goes from (x, 8) up to a knee at (x - 4, 4) and down to a foot two pixels further
  // left at y = 13. The body painted afterwards covers the joints.
  for (int i = 0; i < 4; ++i) {
    const float x = 5.0f + i * 3.0f;
    l.p.Line(x, 8, x - 4, 4, 1.2f, l.body[1]);
    l.p.Line(x - 4, 4, x - 6, 13, 1.2f, l.body[1]);
  }
  l.p.Blob(14, 7, 7, 5.5f, l.body);
  l.p.Ellipse(15, 6, 2.2f, 2.2f, l.accent[3]);
  l.p.Blob(6, 9, 4, 3.5f, l.body);
  Eye(l.p, 4, 8.5f, l.eye);
  Eye(l.p, 6.5f, 8.5f, l.eye);
}

void Mushroom(Look& l, Image&) {
  const Ramp stem = MakeRamp(MakeRgba(236, 222, 196));
  l.p.Box(5, 9, 7, 8, stem);
  l.p.Blob(8.5f, 7, 8, 6, l.body);
  l.p.Erase(0, 10, 17, 1);
  // Spots run left to right 3.6 apart, and i % 2 alternates their height between 4.0 and 6.5.
  for (int i = 0; i < 4; ++i)
    l.p.Ellipse(3.0f + i * 3.6f, 4.0f + (i % 2) * 2.5f, 1.4f, 1.1f, MakeRgba(250, 244, 230));
  Eye(l.p, 6.5f, 13, kInk);
  Eye(l.p, 9.5f, 13, kInk);
}

void Ghost(Look& l, Image& img) {
  l.p.Blob(8, 7, 7, 7, l.body);
  l.p.Polygon({{1, 7}, {15, 7}, {14, 19}, {11, 16}, {8, 19}, {5, 16}, {2, 19}}, l.body);
  l.p.Ellipse(5, 7, 1.4f, 2.0f, l.eye);
  l.p.Ellipse(9, 7, 1.4f, 2.0f, l.eye);
  l.p.Ellipse(7, 11, 1.2f, 1.0f, kInk);
  // Thins the finished figure to alpha 210, eyes included. Empty pixels are skipped, or the
  // background would turn visible. Monster adds the outline later, so the outline is not thinned
  // here.
  for (Rgba& c : img.pixels) {
    if (AlphaOf(c)) c = WithAlpha(c, 210);
  }
}

void Golem(Look& l, Image&) {
  l.p.Blob(4, 16, 3, 5, l.body);
  l.p.Blob(16, 16, 3, 5, l.body);
  l.p.Blob(10, 11, 8, 8, l.body);
  l.p.Blob(10, 4, 4.5f, 3.5f, l.body);
  l.p.Line(7, 9, 11, 14, 1.0f, l.accent[3]);  // glowing crack
  l.p.Line(11, 14, 13, 12, 1.0f, l.accent[3]);
  l.p.Rect(7, 4, 2, 1, l.eye);
  l.p.Rect(11, 4, 2, 1, l.eye);
  // The feet come last, over the torso, and reach row 20, the bottom of the canvas.
  l.p.Box(5, 18, 4, 3, l.body);
  l.p.Box(12, 18, 4, 3, l.body);
}

void Snake(Look& l, Image&) {
  l.p.Blob(15, 10, 6.5f, 3.5f, l.body);
  l.p.Blob(10, 10.5f, 5, 3, l.body);
  l.p.Blob(6, 6, 3, 4, l.body);
  l.p.Blob(5, 3, 3.5f, 2.6f, l.body);
  for (int i = 0; i < 4; ++i) l.p.Rect(9 + i * 3, 9, 1, 2, l.accent[3]);
  l.p.Line(1, 3, -1, 3, 1.0f, MakeRgba(220, 40, 60));
  l.p.Dot(3, 2, l.eye);
}

void Boar(Look& l, Image&) {
  for (int i = 0; i < 2; ++i) {
    l.p.Box(6 + i * 9, 11, 3, 4, MakeRamp(l.body[1]));
  }
  l.p.Blob(13, 8, 8.5f, 5.5f, l.body);
  l.p.Polygon({{10, 3}, {14, 1}, {18, 3}}, l.accent);  // bristles
  l.p.Blob(5, 8, 4.5f, 4.0f, l.body);
  l.p.Box(0, 7, 3, 4, MakeRamp(l.body[3]));
  l.p.Line(2, 11, 1, 8, 1.0f, MakeRgba(246, 240, 220));  // tusk
  Eye(l.p, 5, 6.5f, l.eye);
}

void Imp(Look& l, Image&) {
  l.p.Polygon({{9, 9}, {15, 5}, {15, 11}}, l.accent);  // wing
  l.p.Line(11, 15, 15, 17, 1.2f, l.body[2]);           // tail
  l.p.Box(5, 15, 2, 4, l.body);
  l.p.Box(8, 15, 2, 4, l.body);
  l.p.Blob(7.5f, 12, 4, 4, l.body);
  l.p.Blob(7.5f, 6, 4.5f, 4.2f, l.body);
  l.p.Polygon({{4, 3}, {3, 0}, {6, 2}}, MakeRamp(MakeRgba(240, 230, 200)));
  l.p.Polygon({{10, 2}, {12, 0}, {11, 4}}, MakeRamp(MakeRgba(240, 230, 200)));
  Eye(l.p, 5.5f, 6, l.eye);
  Eye(l.p, 8.5f, 6, l.eye);
}

void Beetle(Look& l, Image&) {
  for (int i = 0; i < 3; ++i) l.p.Line(6.0f + i * 4, 10, 4.0f + i * 4, 13, 1.2f, l.body[0]);
  l.p.Blob(12, 7.5f, 7.5f, 5.5f, l.body);
  l.p.Line(12, 2.5f, 12, 12, 1.0f, l.body[0]);
  l.p.Blob(4.5f, 8, 3, 3, MakeRamp(l.body[1]));
  l.p.Line(2, 7, 0, 3, 1.2f, l.accent[2]);  // horn
  l.p.Ellipse(10, 5, 2, 1.2f, WithAlpha(l.body[4], 220));
  l.p.Dot(3, 7, l.eye);
}

void Treant(Look& l, Image&) {
  const Ramp bark = l.accent;
  l.p.Box(6, 11, 7, 12, bark);
  l.p.Line(6, 14, 2, 10, 2.0f, bark[2]);
  l.p.Line(13, 14, 17, 10, 2.0f, bark[2]);
  // The crown goes over the trunk and ends around row 13, which leaves the face at rows 15 and 18
  // clear.
  l.p.Blob(9.5f, 7, 8.5f, 6.5f, l.body);
  l.p.Blob(5, 5, 4, 3.5f, MakeRamp(l.body[3]));
  l.p.Rect(7, 15, 2, 1, l.eye);
  l.p.Rect(11, 15, 2, 1, l.eye);
  l.p.Rect(8, 18, 3, 1, bark[0]);
}

// w and h are the canvas size that draw's fixed coordinates are made for, so they change together.
struct Archetype {
  int w, h;
  Rgba body, accent, eye;
  void (*draw)(Look&, Image&);
};

// The position is the monster number: entry 0 is id 1. Reordering changes how existing monsters
// look, and adding a row also shifts ids above 14, since both the kind and the recolouring depend
// on the count.
constexpr Archetype kArchetypes[] = {
    {18, 15, MakeRgba(112, 204, 92), MakeRgba(70, 160, 70), MakeRgba(30, 30, 40), Slime},
    {23, 14, MakeRgba(116, 84, 146), MakeRgba(84, 60, 112), MakeRgba(250, 70, 60), Bat},
    {25, 17, MakeRgba(146, 146, 158), MakeRgba(226, 222, 214), MakeRgba(250, 200, 60), Wolf},
    {15, 22, MakeRgba(228, 222, 198), MakeRgba(160, 150, 130), MakeRgba(120, 220, 255), Skeleton},
    {15, 18, MakeRgba(122, 176, 80), MakeRgba(150, 100, 60), MakeRgba(250, 60, 40), Goblin},
    {22, 14, MakeRgba(84, 66, 96), MakeRgba(220, 60, 60), MakeRgba(250, 60, 60), Spider},
    {17, 18, MakeRgba(214, 72, 62), MakeRgba(236, 222, 196), MakeRgba(30, 30, 40), Mushroom},
    {16, 20, MakeRgba(204, 224, 255), MakeRgba(150, 170, 230), MakeRgba(40, 50, 100), Ghost},
    {21, 21, MakeRgba(134, 124, 116), MakeRgba(255, 160, 60), MakeRgba(255, 190, 80), Golem},
    {22, 14, MakeRgba(170, 194, 72), MakeRgba(240, 220, 90), MakeRgba(200, 30, 30), Snake},
    {22, 15, MakeRgba(146, 96, 62), MakeRgba(90, 60, 40), MakeRgba(30, 20, 20), Boar},
    {16, 19, MakeRgba(206, 74, 62), MakeRgba(140, 40, 50), MakeRgba(255, 230, 80), Imp},
    {20, 14, MakeRgba(64, 146, 156), MakeRgba(230, 190, 80), MakeRgba(250, 240, 120), Beetle},
    {19, 23, MakeRgba(92, 156, 64), MakeRgba(124, 86, 52), MakeRgba(255, 220, 90), Treant},
};

constexpr int kArchetypeCount = static_cast<int>(sizeof(kArchetypes) / sizeof(kArchetypes[0]));

Rgba HueShifted(Rgba c, float degrees) {
  // Rotate in RGB space about the grey axis: keeps brightness and looks natural.
  const float r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
  // A rotation matrix about the (1, 1, 1) axis; 0.0174533 turns degrees into radians. Each row's
  // weights add up to 1, so greys stay put. At 120 degrees k and s3 are both 0.5, the weights
  // become 0 and 1, and pure red turns into pure green.
  const float a = degrees * 0.0174533f, cs = std::cos(a), sn = std::sin(a);
  const float k = (1 - cs) / 3.0f, s3 = std::sqrt(1.0f / 3.0f) * sn;
  // Strong colours can rotate out of the 0 to 255 range, so each channel is clamped before it is
  // rounded.
  auto ch = [](float v) {
    return static_cast<int>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v))));
  };
  return MakeRgba(ch(r * (cs + k) + g * (k - s3) + b * (k + s3)),
                  ch(r * (k + s3) + g * (cs + k) + b * (k - s3)),
                  ch(r * (k - s3) + g * (k + s3) + b * (cs + k)), AlphaOf(c));
}

}  // namespace

Image Monster(int id) {
  // Ids count from 1, and the double modulo keeps lower ones in range: id 0 gives (-1 + 14) % 14 =
  // 13, the last entry. Id 15 gives index 0 again, with generation 1.
  const int index = ((id - 1) % kArchetypeCount + kArchetypeCount) % kArchetypeCount;
  const int generation = (id - 1) / kArchetypeCount;  // later numbers: the same kind recoloured
  const Archetype& a = kArchetypes[index];
  ArtRng rng(HashText("monster") ^ static_cast<uint64_t>(id) * 0xD6E8FEB86659FD93ull);
  // Generation 1 turns the hue by about 50 to 70 degrees, generation 2 by 110 to 130. At
  // generation 6 (ids 85 to 98) the turn is close to a full circle, so the colours come back near
  // the originals.
  const float shift = generation > 0 ? 60.0f * generation + rng.Range(-10, 10) : 0.0f;
  // The figure is drawn on its own canvas and copied in one pixel right and down, which leaves a
  // free border for the outline. Slime's 18 by 15 becomes 20 by 17.
  Image img(a.w + 2, a.h + 2);
  Image inner(a.w, a.h);
  Painter p(inner);
  Look look{p, rng, MakeRamp(HueShifted(a.body, shift)), MakeRamp(HueShifted(a.accent, shift)),
            a.eye};
  a.draw(look, inner);
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) img.Set(x + 1, y + 1, inner.At(x, y));
  Painter outer(img);
  outer.Outline();
  img.pivotX = img.width * 0.5f;
  img.pivotY = static_cast<float>(img.height - 1);
  return img;
}

Image Pet(int id, bool hatched) {
  // Egg and hatched pet start from the same seed, made from the id, so an id keeps its look. The
  // order of rng calls is part of that look: a new call placed earlier changes what follows.
  ArtRng rng(HashText("pet") ^ static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull);
  if (!hatched) {
    Image img(12, 14);
    Painter p(img);
    p.Blob(6, 7.5f, 5, 6, MakeRamp(Hsv(rng.Range(20, 60), 0.22f, 0.96f)));
    const Rgba spot = kGems[rng.Below(6)];
    for (int i = 0; i < 4; ++i) p.Ellipse(rng.Range(3, 9), rng.Range(3, 11), 1.2f, 1.0f, spot);
    p.Outline();
    img.pivotY = 13.0f;
    return img;
  }
  Image img(16, 14);
  Painter p(img);
  const Ramp fur = MakeRamp(Hsv(rng.Range(0, 360), 0.45f, 0.92f));
  p.Blob(9, 9, 5.5f, 4.5f, fur);
  p.Blob(5.5f, 6, 4.5f, 4.2f, fur);
  p.Polygon({{2, 4}, {2, 0}, {5, 3}}, fur);
  p.Polygon({{7, 3}, {9, 0}, {9, 4}}, fur);
  p.Line(13, 8, 15, 4, 1.6f, fur[3]);
  p.Ellipse(4, 8, 1.6f, 1.0f, WithAlpha(MakeRgba(255, 150, 160), 200));
  Eye(p, 3.5f, 5.5f, kInk, true);
  Eye(p, 6.5f, 5.5f, kInk, true);
  p.Outline();
  // The last row of the 14-high canvas. Unlike in Monster, pivotX is left as Image sets it.
  img.pivotY = 13.0f;
  return img;
}

Image Npc(int id) {
  ArtRng rng(HashText("npc") ^ static_cast<uint64_t>(id) * 0xBF58476D1CE4E5B9ull);
  Image img(18, 28);
  Painter p(img);
  // These rolls all come before the headgear, even the hair that only the default case uses, so
  // the sequence is the same for each outfit. The bounds 6 and 4 are written by hand and must not
  // exceed the sizes of the palette tables.
  const Ramp robe = MakeRamp(kCloth[rng.Below(6)]);
  const Ramp trim = MakeRamp(rng.Chance(0.5f) ? kGold : MakeRgba(236, 230, 214));
  const Ramp skin = MakeRamp(kSkin[rng.Below(4)]);
  const Ramp hair = MakeRamp(kHair[rng.Below(4)]);
  p.Polygon({{5, 13}, {13, 13}, {15, 26}, {3, 26}}, robe);  // robe
  p.Rect(8, 13, 2, 13, trim[2]);
  p.Blob(4, 17, 2, 2, skin);
  p.Blob(9, 9, 5.5f, 5.2f, skin);
  p.Dot(4, 10, skin[1]);
  p.Rect(6, 9, 2, 2, kInk);
  p.Rect(10, 9, 2, 2, kInk);
  // A glint on the top-left pixel of each 2 by 2 eye, so it must follow the dark squares.
  p.Dot(6, 9, MakeRgba(255, 255, 255));
  p.Dot(10, 9, MakeRgba(255, 255, 255));
  switch (rng.Below(4)) {
    case 0:  // pointed hat
      p.Polygon({{3, 6}, {15, 6}, {11, 0}, {8, 0}}, robe);
      p.Box(2, 5, 14, 2, trim);
      break;
    case 1:  // hood
      p.Blob(10, 6, 6, 4, robe);
      p.Erase(3, 7, 7, 4);
      break;
    case 2:  // beard and bald top
      p.Blob(9, 14, 4, 3.5f, MakeRamp(MakeRgba(230, 230, 236)));
      break;
    default:
      p.Blob(10, 5, 6, 3.5f, hair);
  }
  p.Box(4, 26, 4, 2, MakeRamp(kLeather));
  p.Box(10, 26, 4, 2, MakeRamp(kLeather));
  p.Outline();
  img.pivotY = 27.0f;
  return img;
}

}  // namespace engine::art
