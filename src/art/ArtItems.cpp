// Item icons: one silhouette per shape, coloured by a seed from the item id, with a rim and
// sparkles that grow with the quality tier.
#include <cmath>

#include "art/ArtPalette.h"
#include "art/ProceduralArt.h"

namespace art {

using namespace engine;
using namespace engine::paint;

namespace {

using P = std::vector<std::array<float, 2>>;
using namespace palette;

// Everything a shape function needs for one icon. p and rng refer to locals of ItemIcon, so a Kit
// must not outlive that call. The shapes use ramp index 0 for dark slots and soles and 4 for
// highlights. The random stream is shared: an added, dropped or reordered roll changes what the
// later rolls give for the same item id.
struct Kit {
  Painter& p;
  ArtRng& rng;
  Ramp metal, accent, wood, gem;
};

// Expects the base at the lower left and the tip at the upper right, as Sword and Claw pass them.
// The highlight's small offsets then pull both of its ends inward along the blade; on a blade
// running another way they would push it sideways.
void Blade(Kit& k, float x0, float y0, float x1, float y1, float w) {
  k.p.ShadedLine(x0, y0, x1, y1, w, k.metal);
  // bright edge along the blade
  k.p.Line(x0 + 0.5f, y0 - 0.5f, x1 - 0.2f, y1 + 0.2f, 1.0f, k.metal[4]);
}

// The tip moves along the diagonal x + y = 32, so len stretches the blade without turning it: 15
// puts the tip at (24, 8), the dagger's 10 at (19, 13). Guard, grip and pommel have fixed places
// and are painted after the blade, so the guard covers its lower end.
void Sword(Kit& k, float len) {
  const float tipX = 9 + len, tipY = 23 - len;
  Blade(k, 10, 22, tipX, tipY, 3.6f);
  k.p.Line(6.5f, 18.5f, 13.5f, 25.5f, 2.4f, k.accent[2]);
  k.p.Line(6.5f, 18.0f, 12.5f, 24.0f, 1.0f, k.accent[3]);
  k.p.Line(9, 23, 5.5f, 26.5f, 2.2f, MakeRamp(kLeather)[2]);
  k.p.Blob(4.5f, 27.5f, 2.0f, 2.0f, k.accent);
}

// The shaft goes first because it ends inside the head, which has to cover it.
void Axe(Kit& k) {
  k.p.ShadedLine(7, 28, 21, 6, 2.6f, k.wood);
  k.p.Polygon({{17, 5}, {24, 2}, {29, 9}, {27, 16}, {20, 13}, {18, 9}}, k.metal);
  k.p.Line(24.5f, 3, 28.5f, 10, 1.0f, k.metal[4]);
}

void Mace(Kit& k) {
  k.p.ShadedLine(7, 28, 19, 11, 2.6f, k.wood);
  k.p.Blob(21, 9, 6.0f, 6.0f, k.metal);
  for (int i = 0; i < 6; ++i) {
    // 1.047 radians is about 60 degrees, so six steps go once round the ball; the 0.3 turns the
    // set so that no spike lies exactly level.
    const float a = i * 1.047f + 0.3f;
    // A spike starts at radius 5.5, inside the ball's radius of 6, so no gap shows between them.
    // It ends at 8, which puts the highest possible point at y 1, still on the icon.
    k.p.Line(21 + std::cos(a) * 5.5f, 9 + std::sin(a) * 5.5f, 21 + std::cos(a) * 8.0f,
             9 + std::sin(a) * 8.0f, 1.6f, k.metal[3]);
  }
}

// Both variants share the shaft and the binding and differ in the head. The head is painted over
// the shaft's end at (22, 10).
void Spear(Kit& k, bool polearm) {
  k.p.ShadedLine(4, 29, 22, 10, 2.2f, k.wood);
  if (polearm) {
    k.p.Polygon({{19, 4}, {26, 1}, {30, 8}, {27, 14}, {21, 12}}, k.metal);
    k.p.Line(21, 12, 27, 6, 1.2f, k.metal[4]);
  } else {
    k.p.Polygon({{21, 11}, {24, 5}, {29, 2}, {27, 8}, {23, 13}}, k.metal);
    k.p.Line(22, 11, 28, 3, 1.0f, k.metal[4]);
  }
  // The binding crosses the shaft almost at a right angle, just below the head, and comes last so
  // that it hides the join.
  k.p.Line(19.5f, 11, 22.5f, 14, 2.0f, k.accent[2]);
}

// The rod is gold with a large stone on its end; the long staff is wood, and two extra lines bend
// its top into a hook around a smaller stone.
void Staff(Kit& k, bool shortRod) {
  if (shortRod) {
    k.p.ShadedLine(9, 26, 20, 13, 2.4f, MakeRamp(kGold));
    k.p.Blob(21.5f, 11, 4.5f, 4.5f, k.gem);
  } else {
    k.p.ShadedLine(6, 29, 20, 9, 2.6f, k.wood);
    k.p.Line(20, 9, 22, 4, 2.2f, k.wood[2]);
    k.p.Line(22, 4, 26, 5, 2.2f, k.wood[2]);
    k.p.Blob(22.5f, 8.5f, 3.6f, 3.6f, k.gem);
  }
  // One glint serves both variants because (20.5, 9.5) lies on either stone: about 1.8 from the
  // rod's centre with radius 4.5, and about 2.2 from the staff's with radius 3.6. Moving a stone
  // means checking this point again.
  k.p.Ellipse(20.5f, 9.5f, 1.0f, 1.0f, MakeRgba(255, 255, 255, 220));
}

void Orb(Kit& k) {
  // The translucent glow is wider than the ball (11 against 8.5) and is painted first, so it shows
  // as a ring around it.
  k.p.Ellipse(16, 17, 11, 11, WithAlpha(k.gem[3], 60));
  k.p.Blob(16, 17, 8.5f, 8.5f, k.gem);
  k.p.Line(11, 18, 15, 12, 1.2f, k.gem[4]);
  k.p.Ellipse(12.5f, 13, 1.6f, 1.6f, MakeRgba(255, 255, 255, 230));
  k.p.Box(11, 25, 10, 3, k.accent);
}

void Bow(Kit& k, bool crossbow) {
  if (crossbow) {
    k.p.ShadedLine(8, 26, 24, 10, 3.0f, k.wood);
    // Fourteen segments of 0.17 radians form the metal arc. With the added 0.8 it runs from -0.4
    // to 1.98 radians around (19, 11) at radius 9, and a segment begins at the angle where the one
    // before it ended, so the arc has no breaks.
    for (int i = 0; i < 14; ++i) {
      const float a0 = -1.2f + i * 0.17f, a1 = a0 + 0.17f;
      k.p.Line(19 + std::cos(a0 + 0.8f) * 9, 15 + std::sin(a0 + 0.8f) * 9 - 4,
               19 + std::cos(a1 + 0.8f) * 9, 15 + std::sin(a1 + 0.8f) * 9 - 4, 2.2f, k.metal[2]);
    }
    return;
  }
  float px = 0, py = 0;
  // Seventeen points give sixteen segments from -1.25 to 1.25 radians; the first pass just records
  // the starting point, as there is nothing yet to join it to.
  for (int i = 0; i <= 16; ++i) {
    const float a = -1.25f + i * (2.5f / 16.0f);
    const float x = 9 + std::cos(a) * 13.0f, y = 16 + std::sin(a) * 13.0f;
    // The limb thins towards its ends: width 2.6 at the middle, where a is 0, and 1.85 at 1.25
    // radians. The two alternating wood shades give it a grain.
    if (i) k.p.Line(px, py, x, y, 2.6f - std::fabs(a) * 0.6f, k.wood[i % 2 ? 2 : 3]);
    px = x, py = y;
  }
  // The string repeats the arc's centre, radius and end angles, so it meets the tips near (13,
  // 3.7) and (13, 28.3). Change them together or the string comes loose.
  k.p.Line(9 + std::cos(-1.25f) * 13, 16 + std::sin(-1.25f) * 13, 9 + std::cos(1.25f) * 13,
           16 + std::sin(1.25f) * 13, 1.0f, MakeRgba(236, 230, 210));
  k.p.Box(20, 14, 3, 5, MakeRamp(kLeather));
}

void Claw(Kit& k) {
  k.p.Box(6, 20, 10, 8, MakeRamp(kLeather));
  // The next blade sits 3 to the right and 1 higher, so the third runs from (16, 18) to (28, 4).
  // The glove is painted before them, and their roots lie on top of it.
  for (int i = 0; i < 3; ++i) Blade(k, 10.0f + i * 3, 20.0f - i, 22.0f + i * 3, 6.0f - i, 2.2f);
}

void Throwing(Kit& k) {
  // A four-pointed star around (16, 16): the points reach 13 out along the axes and the notches
  // lie 3 away both across and down. Experience draws the same outline.
  k.p.Polygon({{16, 3}, {19, 13}, {29, 16}, {19, 19}, {16, 29}, {13, 19}, {3, 16}, {13, 13}},
              k.metal);
  k.p.Ellipse(16, 16, 2.5f, 2.5f, k.metal[0]);
}

void Helmet(Kit& k, bool circlet) {
  if (circlet) {
    k.p.Ellipse(16, 17, 11, 6, k.accent[2]);
    // Punching out the middle turns the filled ellipse into a band, 2.5 wide at the sides and 2 at
    // the top and bottom. The peak and the stone come afterwards so that the hole cannot cut into
    // them.
    k.p.EraseEllipse(16, 17, 8.5f, 4);
    k.p.Polygon({{13, 13}, {16, 6}, {19, 13}}, k.accent);
    k.p.Blob(16, 11, 2.2f, 2.2f, k.gem);
    return;
  }
  k.p.Blob(16, 16, 11, 11, k.metal);
  // Clears rows 19 to 31, which leaves the upper part of the ball as a dome. The brim, nose guard
  // and eye slots reach into those rows, so they have to be painted after this.
  k.p.Erase(0, 19, 32, 13);
  k.p.Box(4, 17, 24, 4, k.accent);
  k.p.Box(14, 19, 4, 7, k.metal);
  k.p.Rect(8, 21, 5, 2, k.metal[0]);
  k.p.Rect(19, 21, 5, 2, k.metal[0]);
  if (k.rng.Chance(0.5f)) k.p.Polygon({{15, 5}, {17, 5}, {19, 0}, {13, 0}}, k.gem);
}

void Armor(Kit& k) {
  // The cloth colour is rolled just when the coin toss does not choose metal, so the two outcomes
  // use up different numbers of rolls before TierDecor places its sparkles.
  const Ramp cloth = k.rng.Chance(0.5f) ? k.metal : MakeRamp(kCloth[k.rng.Below(6)]);
  k.p.Polygon(
      {{6, 6}, {12, 4}, {20, 4}, {26, 6}, {29, 14}, {24, 15}, {23, 28}, {9, 28}, {8, 15}, {3, 14}},
      cloth);
  k.p.Polygon({{12, 4}, {16, 9}, {20, 4}}, MakeRamp(cloth[1]));
  k.p.Box(9, 19, 14, 3, MakeRamp(kLeather));
  k.p.Rect(15, 19, 2, 3, k.accent[3]);
  k.p.Line(16, 9, 16, 18, 1.0f, cloth[1]);
  k.p.Blob(7, 8, 3.5f, 3.0f, k.accent);
  k.p.Blob(25, 8, 3.5f, 3.0f, k.accent);
}

void Shield(Kit& k) {
  k.p.Polygon({{5, 4}, {27, 4}, {27, 14}, {16, 29}, {5, 14}}, k.accent);
  // The field has the same outline as the shield but set in by 3 at the top and sides and by 4 at
  // the lower tip; what stays uncovered of the accent colour forms the rim.
  k.p.Polygon({{8, 7}, {24, 7}, {24, 14}, {16, 25}, {8, 14}}, MakeRamp(kCloth[k.rng.Below(6)]));
  k.p.Line(16, 8, 16, 22, 2.0f, k.accent[3]);
  k.p.Line(10, 12, 22, 12, 2.0f, k.accent[3]);
}

void Gloves(Kit& k) {
  const Ramp r = k.rng.Chance(0.5f) ? MakeRamp(kLeather) : k.metal;
  k.p.Blob(15, 13, 8, 9, r);
  k.p.Blob(24, 16, 3, 5, r);
  k.p.Box(8, 21, 14, 7, k.accent);
  // Dark lines at x 11, 14.5 and 18 split the upper part of the hand into fingers.
  for (int i = 0; i < 3; ++i) k.p.Line(11.0f + i * 3.5f, 6, 11.0f + i * 3.5f, 11, 1.0f, r[1]);
}

void Boots(Kit& k) {
  const Ramp r = MakeRamp(k.rng.Chance(0.6f) ? kLeather : kIron);
  k.p.Polygon({{9, 3}, {19, 3}, {19, 19}, {28, 22}, {28, 28}, {8, 28}}, r);
  k.p.Box(8, 3, 12, 4, k.accent);
  k.p.Rect(8, 26, 21, 2, r[0]);
}

void Belt(Kit& k) {
  k.p.Box(2, 13, 28, 7, MakeRamp(kLeather));
  k.p.Box(12, 11, 9, 11, k.accent);
  // Cuts x 14 to 18 and y 14 to 18 out of the buckle and the strap beneath it, so the background
  // shows through. The prong is painted afterwards because it lies partly inside this opening.
  k.p.Erase(14, 14, 5, 5);
  k.p.Rect(16, 15, 4, 1, k.accent[1]);
}

void Amulet(Kit& k) {
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of 0.25 go from 3.3 to 6.3 radians, roughly pi to two pi. With y growing
    // downwards that is the upper half of the ellipse; the two straight lines below carry the
    // chain on from its ends to the pendant.
    const float a0 = 3.3f + i * 0.25f, a1 = a0 + 0.25f;
    k.p.Line(16 + std::cos(a0) * 11, 11 + std::sin(a0) * 9, 16 + std::cos(a1) * 11,
             11 + std::sin(a1) * 9, 1.2f, k.accent[i % 2 ? 2 : 3]);
  }
  k.p.Line(5, 11, 13, 22, 1.2f, k.accent[2]);
  k.p.Line(27, 11, 19, 22, 1.2f, k.accent[2]);
  k.p.Blob(16, 23, 5.5f, 6.0f, k.accent);
  k.p.Blob(16, 23, 3.5f, 4.0f, k.gem);
}

void Ring(Kit& k) {
  k.p.Blob(16, 20, 9, 8, k.accent);
  // The hole's centre is half a texel lower than the band's, which leaves 3.5 of metal at the top,
  // under the stone, and 2.5 at the bottom.
  k.p.EraseEllipse(16, 20.5f, 6, 5);
  k.p.Blob(16, 10, 5, 5, k.gem);
  k.p.Ellipse(14.5f, 8.5f, 1.2f, 1.2f, MakeRgba(255, 255, 255, 230));
}

void Gem(Kit& k, bool jewel) {
  if (jewel) {
    k.p.Blob(16, 16, 10, 10, k.gem);
    k.p.Polygon({{16, 9}, {22, 16}, {16, 23}, {10, 16}}, MakeRamp(k.gem[3]));
  } else {
    k.p.Polygon({{10, 6}, {22, 6}, {28, 13}, {16, 28}, {4, 13}}, k.gem);
    // One flat translucent colour without shading makes this read as the level top facet of a cut
    // stone.
    k.p.PolygonFlat({{10, 6}, {22, 6}, {20, 13}, {12, 13}}, WithAlpha(k.gem[4], 200));
    k.p.Line(4, 13, 28, 13, 1.0f, k.gem[3]);
  }
  k.p.Ellipse(12, 10, 1.5f, 1.5f, MakeRgba(255, 255, 255, 240));
}

void Rune(Kit& k) {
  k.p.Blob(16, 16, 10, 12, MakeRamp(MakeRgba(120, 118, 130)));
  const Rgba glow = k.gem[4];
  k.p.Line(16, 8, 16, 24, 1.6f, glow);
  k.p.Line(16, 12, 21, 8, 1.6f, glow);
  k.p.Line(16, 17, 11, 13, 1.6f, glow);
}

void Potion(Kit& k, Rgba liquid) {
  const Ramp glass = MakeRamp(MakeRgba(200, 220, 235));
  k.p.Blob(16, 20, 9, 9, glass);
  k.p.Blob(16, 21, 7.5f, 7.5f, MakeRamp(liquid));
  // Recolours whatever is painted in rows 0 to 14, so the liquid, whose blob begins at 13.5, gets
  // a level surface at row 15 with plain glass above it. It works on the whole image and therefore
  // must run before the neck and cork, which lie in those rows and would turn to glass as well.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      const Rgba c = k.p.Target().At(x, y);
      if (AlphaOf(c) && y < 15) k.p.Target().Set(x, y, glass[2]);
    }
  k.p.Box(13, 5, 6, 7, glass);
  k.p.Box(12, 2, 8, 4, MakeRamp(kWood));
  k.p.Ellipse(12, 17, 1.6f, 2.4f, MakeRgba(255, 255, 255, 220));
}

void Coins(Kit& k) {
  const Ramp gold = MakeRamp(kGold);
  // The list order is the stacking order: a coin covers those listed before it.
  const float spots[][2] = {{11, 22}, {21, 23}, {16, 16}, {10, 13}, {22, 12}};
  for (auto& s : spots) {
    // A darker ellipse 1.5 lower gives the coin its thickness; the face must follow it, or the
    // edge would hide the face.
    k.p.Ellipse(s[0], s[1] + 1.5f, 6, 4, gold[1]);
    k.p.Blob(s[0], s[1], 6, 4, gold);
    k.p.Ellipse(s[0], s[1], 3, 1.8f, gold[3]);
  }
}

void Experience(Kit& k) {
  k.p.Ellipse(16, 16, 12, 12, MakeRgba(120, 255, 200, 50));
  k.p.Polygon({{16, 3}, {19, 13}, {29, 16}, {19, 19}, {16, 29}, {13, 19}, {3, 16}, {13, 13}},
              MakeRamp(MakeRgba(110, 230, 170)));
  k.p.Blob(16, 16, 4, 4, MakeRamp(MakeRgba(220, 255, 230)));
}

void Material(Kit& k, int id) {
  // The item id itself picks the picture here, so neighbouring ids differ: 6 is an ingot, 7 a hide
  // bundle, 8 crystals. A negative id has a zero or negative remainder, which leads to the ingot
  // or to the default.
  switch (id % 3) {
    case 0:  // ingot
      k.p.Polygon({{4, 22}, {9, 13}, {25, 13}, {28, 22}}, k.metal);
      k.p.Polygon({{9, 13}, {12, 9}, {26, 9}, {25, 13}}, MakeRamp(k.metal[4]));
      break;
    case 1:  // hide bundle
      k.p.Blob(16, 17, 12, 9, MakeRamp(MakeRgba(168, 120, 80)));
      k.p.Line(8, 10, 10, 25, 1.5f, MakeRamp(kLeather)[1]);
      k.p.Line(22, 9, 23, 25, 1.5f, MakeRamp(kLeather)[1]);
      break;
    default:  // crystal shards
      k.p.Polygon({{8, 28}, {11, 10}, {15, 28}}, k.gem);
      k.p.Polygon({{13, 28}, {18, 4}, {22, 28}}, k.gem);
      k.p.Polygon({{20, 28}, {25, 14}, {27, 28}}, k.gem);
  }
}

void Scroll(Kit& k) {
  const Ramp paper = MakeRamp(MakeRgba(236, 220, 178));
  k.p.Box(7, 8, 18, 16, paper);
  k.p.Blob(7, 16, 3, 9, paper);
  k.p.Blob(25, 16, 3, 9, paper);
  for (int i = 0; i < 4; ++i) k.p.Line(10, 11.0f + i * 3, 22, 11.0f + i * 3, 1.0f, paper[1]);
  k.p.Blob(16, 24, 3, 2.5f, MakeRamp(MakeRgba(190, 40, 50)));
}

void Egg(Kit& k) {
  const Ramp shell = MakeRamp(Hsv(k.rng.Range(20, 60), 0.25f, 0.95f));
  k.p.Blob(16, 17, 9, 12, shell);
  // The spots stay on the shell because even the corner (10, 9) of their range lies inside it:
  // (6/9)² + (8/12)² is about 0.89, below 1.
  for (int i = 0; i < 5; ++i) {
    k.p.Ellipse(k.rng.Range(10, 22), k.rng.Range(9, 25), 1.8f, 1.4f, k.gem[2]);
  }
}

void Herb(Kit& k) {
  const Ramp leaf = MakeRamp(MakeRgba(86, 170, 76));
  k.p.Line(16, 29, 16, 12, 1.4f, leaf[1]);
  k.p.Blob(10, 14, 6, 3.5f, leaf);
  k.p.Blob(22, 11, 6, 3.5f, leaf);
  k.p.Blob(16, 6, 3.5f, 5, leaf);
  k.p.Blob(12, 22, 5, 3, leaf);
  k.p.Blob(21, 20, 5, 3, leaf);
}

void Fish(Kit& k) {
  const Ramp scale = MakeRamp(MakeRgba(96, 156, 210));
  k.p.Polygon({{24, 16}, {30, 9}, {30, 23}}, scale);
  k.p.Blob(14, 16, 11, 7, scale);
  k.p.Ellipse(8, 14, 1.5f, 1.5f, kInk);
}

void Ore(Kit& k) {
  k.p.Blob(16, 18, 12, 10, MakeRamp(MakeRgba(120, 112, 120)));
  // The crystals' centres keep to the lump: the corner (9, 12) gives (7/12)² + (6/10)², about
  // 0.70, which is below 1.
  for (int i = 0; i < 5; ++i) {
    const float x = k.rng.Range(9, 23), y = k.rng.Range(12, 24);
    k.p.Polygon({{x, y - 3}, {x + 2, y}, {x, y + 3}, {x - 2, y}}, k.gem);
  }
}

void GenericIcon(Kit& k) {
  const Ramp bag = MakeRamp(MakeRgba(170, 124, 80));
  k.p.Blob(16, 19, 11, 10, bag);
  k.p.Box(11, 6, 10, 5, bag);
  k.p.Line(10, 11, 22, 11, 1.6f, k.accent[2]);
  k.p.Blob(16, 20, 3, 3, k.gem);
}

// A soft halo outside the outline for magic and better items, and sparkles for rare ones.
void TierDecor(Image& img, int tier, ArtRng& rng) {
  if (tier < 3) return;
  const Rgba glow = Tier(tier);
  // Neighbours are counted in an untouched copy. Counting in img would take halo texels just
  // written for part of the item, and the halo would creep across the icon.
  const Image src = img;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // A texel with some alpha belongs to the item and stays as it is. Empty texels inside a
      // hole, such as a ring's, qualify for the glow just like those around the item.
      if (AlphaOf(src.At(x, y))) continue;
      // n counts the filled texels in the 5 by 5 square around this one. At the border the square
      // reaches two texels outside the image, so this relies on At accepting coordinates such as
      // -2.
      int n = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) n += AlphaOf(src.At(x + dx, y + dy)) ? 1 : 0;
      // The glow grows stronger near the item: one filled neighbour gives alpha 44, ten give 170,
      // and more stay at 170.
      if (n) img.Set(x, y, WithAlpha(glow, std::min(170, 30 + n * 14)));
    }
  }
  // Tier 3 gets the halo alone, and tier 8 gets five attempts at a sparkle.
  for (int i = 0; i < tier - 3; ++i) {
    // Rolls of 0 to 25 put the centre at 3 to 28, which leaves room for the arms one texel to each
    // side.
    const int x = 3 + rng.Below(26), y = 3 + rng.Below(26);
    // Solid parts are skipped, while halo texels, at most 170, may carry a sparkle. A skipped
    // attempt is not repeated, so fewer sparkles than attempts can appear.
    if (AlphaOf(img.At(x, y)) > 200) continue;
    img.Set(x, y, MakeRgba(255, 255, 240));
    img.Blend(x - 1, y, WithAlpha(glow, 200));
    img.Blend(x + 1, y, WithAlpha(glow, 200));
    img.Blend(x, y - 1, WithAlpha(glow, 200));
    img.Blend(x, y + 1, WithAlpha(glow, 200));
  }
}

}  // namespace

// Paints the icon in a fixed order: colours rolled from the seed, the shape, the outline, then the
// tier's glow. The tier also chooses the metal, so the same id looks different at another tier.
Image ItemIcon(int id, const ArtHint& hint) {
  Image img(32, 32);
  Painter p(img);
  // The seed depends on the id alone, so an item's rolls repeat whenever its icon is built. The
  // product may wrap around, which is well defined for unsigned numbers; for id 0 it is 0 and the
  // text hash alone is the seed.
  ArtRng rng(HashText("icon") ^ (static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull));
  // Tiers outside 0 to 8 are pulled to the nearest end, so 12 counts as 8 and -1 as 0.
  const int tier = hint.tier < 0 ? 0 : (hint.tier > 8 ? 8 : hint.tier);
  Rgba metalBase = tier <= 0 ? MakeRgba(140, 130, 120) : (tier >= 2 ? kSteel : kIron);
  if (tier == 8) metalBase = MakeRgba(236, 200, 120);
  // A braced list is evaluated from left to right, so the accent's coin toss comes before the gem
  // roll. Reordering these entries would recolour existing icons.
  Kit k{p,
        rng,
        MakeRamp(metalBase),
        MakeRamp(rng.Chance(0.5f) ? kGold : kBronze),
        MakeRamp(kWood),
        MakeRamp(kGems[rng.Below(6)])};
  // There is no default case: a shape without its own case leaves the canvas blank.
  switch (hint.shape) {
    case ArtShape::Sword:
      Sword(k, 15.0f + rng.Below(3));
      break;
    case ArtShape::Dagger:
      Sword(k, 10.0f);
      break;
    case ArtShape::Axe:
      Axe(k);
      break;
    case ArtShape::Mace:
      Mace(k);
      break;
    case ArtShape::Spear:
    case ArtShape::Javelin:
      Spear(k, false);
      break;
    case ArtShape::Polearm:
      Spear(k, true);
      break;
    case ArtShape::Staff:
      Staff(k, false);
      break;
    case ArtShape::Wand:
      Staff(k, true);
      break;
    case ArtShape::Orb:
      Orb(k);
      break;
    case ArtShape::Bow:
      Bow(k, false);
      break;
    case ArtShape::Crossbow:
      Bow(k, true);
      break;
    case ArtShape::Claw:
      Claw(k);
      break;
    case ArtShape::Throwing:
      Throwing(k);
      break;
    case ArtShape::Helmet:
      Helmet(k, false);
      break;
    case ArtShape::Circlet:
      Helmet(k, true);
      break;
    case ArtShape::Armor:
      Armor(k);
      break;
    case ArtShape::Shield:
      Shield(k);
      break;
    case ArtShape::Gloves:
      Gloves(k);
      break;
    case ArtShape::Boots:
      Boots(k);
      break;
    case ArtShape::Belt:
      Belt(k);
      break;
    case ArtShape::Amulet:
      Amulet(k);
      break;
    case ArtShape::Ring:
      Ring(k);
      break;
    case ArtShape::Jewel:
      Gem(k, true);
      break;
    case ArtShape::Gem:
      Gem(k, false);
      break;
    case ArtShape::Rune:
      Rune(k);
      break;
    case ArtShape::PotionRed:
      Potion(k, MakeRgba(220, 40, 56));
      break;
    case ArtShape::PotionBlue:
      Potion(k, MakeRgba(50, 100, 236));
      break;
    case ArtShape::Coin:
      Coins(k);
      break;
    case ArtShape::Experience:
      Experience(k);
      break;
    case ArtShape::Material:
      Material(k, id);
      break;
    case ArtShape::Ore:
      Ore(k);
      break;
    case ArtShape::Herb:
      Herb(k);
      break;
    case ArtShape::Fish:
      Fish(k);
      break;
    case ArtShape::PetEgg:
      Egg(k);
      break;
    case ArtShape::Scroll:
      Scroll(k);
      break;
    case ArtShape::Mount:
    case ArtShape::Generic:
      GenericIcon(k);
      break;
  }
  // The outline has to come before the tier effects, otherwise it would be traced around the halo
  // and the sparkles instead of the item.
  p.Outline();
  TierDecor(img, tier, rng);
  return img;
}

}  // namespace art
