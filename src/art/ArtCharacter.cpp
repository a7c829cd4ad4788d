// The character's body parts and equipment layers. Sizes and pivots match kCharacterRig, so
// any mix of parts lines up; everything faces left.
#include <cmath>
#include <cstdlib>
#include <string>

#include "art/ArtPalette.h"
#include "art/CharacterRig.h"
#include "art/ProceduralArt.h"

namespace art {

using namespace engine;
using namespace engine::paint;

namespace {

using namespace palette;

// The pivot is in pixels from the top left corner and may fall between pixels: (5, 4.5) is the
// exact middle of a 10 by 9 canvas.
Image Canvas(int w, int h, float px, float py) {
  Image img(w, h);
  img.pivotX = px;
  img.pivotY = py;
  return img;
}

// Serves both the bare body and the armour layer that EquipLayer draws over it. Both use the same
// canvas, pivot and silhouette, so a change of size here keeps the two aligned, but must still
// agree with the rig.
Image Body(const Ramp& cloth, const Ramp& trim, bool armour) {
  Image img = Canvas(10, 9, 5.0f, 4.5f);
  Painter p(img);
  p.Polygon({{1, 0}, {9, 0}, {10, 3}, {9, 9}, {1, 9}, {0, 3}}, cloth);
  p.Rect(0, 6, 10, 1, trim[1]);
  p.Rect(4, 6, 2, 1, trim[3]);
  if (armour) {
    p.Box(0, 0, 4, 3, trim);
    p.Box(6, 0, 4, 3, trim);
    p.Line(5, 1, 5, 5, 1.0f, cloth[4]);
  } else {
    p.Rect(3, 0, 4, 1, cloth[1]);
  }
  p.Outline();
  return img;
}

Image Head(Rgba skin) {
  Image img = Canvas(12, 11, 6.0f, 5.5f);
  Painter p(img);
  const Ramp r = MakeRamp(skin);
  p.Blob(6, 5.5f, 5.5f, 5.2f, r);
  p.Blob(10.5f, 6.0f, 1.2f, 1.6f, r);  // the ear, on the back of the head
  p.Dot(0, 7, r[1]);                   // nose
  p.Dot(3, 9, r[1]);                   // mouth
  p.Dot(4, 9, r[1]);
  p.Outline();
  return img;
}

// Frame 0 is the open eye on two rows, frame 1 a half-closed one on the middle row, and any other
// frame a closed lid on the bottom row. There is no outline, since the picture is laid over the
// face.
Image Eyes(int style, int frame) {
  Image img = Canvas(7, 3, 3.5f, 1.5f);
  static constexpr Rgba kIris[] = {MakeRgba(70, 44, 30), MakeRgba(40, 90, 170),
                                   MakeRgba(40, 130, 70), MakeRgba(30, 26, 40)};
  // The remainder keeps the sign of a negative style, so 4 is added before the second one: style
  // -1 gives -1, then 3, and picks the last colour.
  const Rgba iris = kIris[((style % 4) + 4) % 4];
  for (int e = 0; e < 2; ++e) {
    // The eyes take columns 0 to 1 and 4 to 5, leaving a gap of two pixels between them.
    const int x = e == 0 ? 0 : 4;
    if (frame == 0) {
      img.Set(x, 0, iris), img.Set(x + 1, 0, iris);
      img.Set(x, 1, iris), img.Set(x + 1, 1, MakeRgba(20, 16, 28));
      // Overwrites the iris pixel set two lines above as the glint, so it has to come after it.
      img.Set(x, 0, MakeRgba(255, 255, 255));
    } else if (frame == 1) {
      img.Set(x, 1, iris), img.Set(x + 1, 1, MakeRgba(20, 16, 28));
    } else {
      img.Set(x, 2, MakeRgba(60, 40, 40)), img.Set(x + 1, 2, MakeRgba(60, 40, 40));
    }
  }
  return img;
}

Image Hair(int style) {
  Image img = Canvas(14, 9, 6.5f, 4.5f);
  Painter p(img);
  const Ramp r = MakeRamp(kHair[((style % 4) + 4) % 4]);
  p.Blob(7, 5, 6.5f, 4.6f, r);
  // Must follow the big blob, which covers the whole head, and precede the outline, so that the
  // outline follows the cut edge.
  p.Erase(0, 6, 7, 3);  // the face stays free
  p.Blob(11, 6.5f, 2.6f, 2.5f, r);
  p.Polygon({{1, 4}, {5, 3}, {4, 6}}, r);  // fringe
  p.Outline();
  return img;
}

Image Hand(const Ramp& r) {
  Image img = Canvas(4, 4, 2.0f, 2.0f);
  Painter p(img);
  p.Blob(2, 2, 2.0f, 2.0f, r);
  return img;
}

Image Foot(const Ramp& r, bool boot) {
  Image img = Canvas(5, boot ? 4 : 3, 2.5f, boot ? 2.5f : 1.5f);
  Painter p(img);
  if (boot) {
    p.Box(1, 0, 4, 2, r);
    p.Box(0, 2, 5, 2, r);
  } else {
    p.Box(0, 0, 5, 3, r);
  }
  return img;
}

Image Ghost() {
  Image img = Canvas(14, 20, 7.0f, 19.0f);
  Painter p(img);
  const Ramp r = MakeRamp(MakeRgba(200, 226, 255));
  p.Blob(7, 7, 6.5f, 6.5f, r);
  p.Polygon({{0.5f, 7}, {13.5f, 7}, {13, 19}, {10, 16}, {7, 19}, {4, 16}, {1, 19}}, r);
  p.Ellipse(4, 7, 1.2f, 1.6f, MakeRgba(40, 50, 90));
  p.Ellipse(8, 7, 1.2f, 1.6f, MakeRgba(40, 50, 90));
  p.Outline();
  // Done after the outline so that the outline turns translucent too. Empty pixels are skipped,
  // because giving them an alpha of 190 would fill in the whole rectangle.
  for (Rgba& c : img.pixels) {
    if (AlphaOf(c)) c = WithAlpha(c, 190);
  }
  return img;
}

Image Shadow() {
  Image img = Canvas(14, 5, 7.0f, 2.5f);
  Painter p(img);
  p.Ellipse(7, 2.5f, 7, 2.5f, MakeRgba(10, 8, 20, 70));
  p.Ellipse(7, 2.5f, 5, 1.6f, MakeRgba(10, 8, 20, 50));
  return img;
}

Image Wings(int style) {
  Image img = Canvas(20, 12, 10.0f, 6.0f);
  Painter p(img);
  // Odd styles are pale and even ones violet; the number has no other effect.
  const Ramp r = MakeRamp(style % 2 ? MakeRgba(236, 240, 255) : MakeRgba(120, 60, 150));
  // The two wings mirror each other around x = 10 and meet at the pivot (10, 6): a corner at x = 1
  // answers one at x = 19.
  p.Polygon({{10, 6}, {1, 0}, {0, 6}, {3, 11}}, r);
  p.Polygon({{10, 6}, {19, 0}, {20, 6}, {17, 11}}, r);
  p.Outline();
  return img;
}

// A weapon held upright: the grip at the pivot, the business end on top.
Image HeldWeapon(ArtShape shape, const Ramp& metal, const Ramp& accent, const Ramp& gem) {
  // The pivot's row 17 is where the hand holds. On a sword the blade ends at row 15, the guard
  // lies on row 16 and the grip runs from 17 to 20; new shapes need their grip at the same height.
  Image img = Canvas(9, 22, 4.5f, 17.0f);
  Painter p(img);
  const Ramp wood = MakeRamp(kWood);
  switch (shape) {
    case ArtShape::Axe:
      p.ShadedLine(4.5f, 21, 4.5f, 1, 2.0f, wood);
      p.Polygon({{4, 2}, {0, 1}, {0, 8}, {4, 7}}, metal);
      break;
    case ArtShape::Mace:
      p.ShadedLine(4.5f, 21, 4.5f, 6, 2.0f, wood);
      p.Blob(4.5f, 4, 3.6f, 3.6f, metal);
      break;
    case ArtShape::Spear:
    case ArtShape::Javelin:
    case ArtShape::Polearm:
      p.ShadedLine(4.5f, 21, 4.5f, 5, 1.6f, wood);
      p.Polygon({{4.5f, 0}, {7, 5}, {4.5f, 7}, {2, 5}}, metal);
      break;
    case ArtShape::Staff:
    case ArtShape::Wand:
      p.ShadedLine(4.5f, 21, 4.5f, 4, 1.8f, shape == ArtShape::Wand ? accent : wood);
      p.Blob(4.5f, 3, 3.0f, 3.0f, gem);
      break;
    case ArtShape::Bow:
    case ArtShape::Crossbow:
      // Ten short chords of 0.26 radians approximate the curve from -1.3 to 1.3. Its belly is at x
      // = 8 - 6 = 2 and its tips near x = 6.4, y = 1.4 and 20.6, which is where the string below
      // is fastened.
      for (int i = 0; i < 10; ++i) {
        const float a0 = -1.3f + i * 0.26f, a1 = a0 + 0.26f;
        p.Line(8 - std::cos(a0) * 6, 11 + std::sin(a0) * 10, 8 - std::cos(a1) * 6,
               11 + std::sin(a1) * 10, 1.6f, wood[2 + i % 2]);
      }
      p.Line(6.5f, 1.5f, 6.5f, 20.5f, 1.0f, MakeRgba(236, 230, 210));
      break;
    case ArtShape::Orb:
      p.Blob(4.5f, 15, 4.0f, 4.0f, gem);
      break;
    case ArtShape::Claw:
    case ArtShape::Dagger:
    case ArtShape::Throwing:
      p.ShadedLine(4.5f, 15, 4.5f, 6, 2.0f, metal);
      p.Line(2, 16, 7, 16, 1.4f, accent[2]);
      p.Line(4.5f, 17, 4.5f, 20, 1.6f, MakeRamp(kLeather)[2]);
      break;
    default:  // swords and anything else held like one
      p.ShadedLine(4.5f, 15, 4.5f, 1, 2.6f, metal);
      p.Line(5, 14, 5, 2, 1.0f, metal[4]);
      p.Line(1, 16, 8, 16, 1.6f, accent[2]);
      p.Line(4.5f, 17, 4.5f, 20, 1.6f, MakeRamp(kLeather)[2]);
      p.Dot(4, 21, accent[3]);
  }
  p.Outline();
  return img;
}

Image ShieldLayer(const Ramp& rim, const Ramp& face) {
  Image img = Canvas(8, 10, 4.0f, 5.0f);
  Painter p(img);
  p.Polygon({{0, 0}, {8, 0}, {8, 5}, {4, 10}, {0, 5}}, rim);
  // The same outline drawn about a pixel smaller, which leaves the first polygon showing as the
  // rim.
  p.Polygon({{1, 1}, {7, 1}, {7, 5}, {4, 8.5f}, {1, 5}}, face);
  p.Outline();
  return img;
}

Image HelmetLayer(ArtShape shape, const Ramp& metal, const Ramp& accent, const Ramp& gem) {
  Image img = Canvas(14, 10, 6.5f, 5.0f);
  Painter p(img);
  if (shape == ArtShape::Circlet) {
    p.Box(1, 6, 12, 2, accent);
    p.Blob(3, 6.5f, 1.5f, 1.5f, gem);
  } else {
    p.Blob(7, 6, 6.8f, 6.0f, metal);
    // Cuts the dome off flat, so that the band drawn next on rows 7 and 8 becomes the helmet's
    // lower edge.
    p.Erase(0, 8, 14, 2);
    p.Box(0, 7, 14, 2, accent);
    p.Erase(0, 9, 14, 1);
  }
  p.Outline();
  return img;
}

}  // namespace

// Picks the painter by the start of the name, first match wins, and hands the trailing number on
// as the style. A name that fits no family gets the placeholder stone from Generic.
Image PlayerPart(std::string_view name) {
  const Ramp skin = MakeRamp(kSkin[0]);
  const Ramp tunic = MakeRamp(MakeRgba(196, 180, 150));
  const int n = TrailingNumber(name, 0);
  if (name.starts_with("Shen")) return Body(tunic, MakeRamp(kLeather), false);
  // The underscore or the exact name is required, so that "TouFa_1" falls through to the hair
  // instead of becoming a head.
  if (name.starts_with("Tou_") || name == "Tou") return Head(kSkin[((n % 4) + 4) % 4]);
  if (name.starts_with("TouFa")) return Hair(n);
  if (name.starts_with("Shou")) return Hand(skin);
  // The back foot is a shade darker: it stands in the body's shadow.
  if (name.starts_with("Jiao_R")) return Foot(MakeRamp(MakeRgba(92, 66, 52)), false);
  // Has to stay after the "Jiao_R" test, since this shorter prefix matches those names as well.
  if (name.starts_with("Jiao")) return Foot(MakeRamp(MakeRgba(110, 80, 60)), false);
  if (name.starts_with("YouLing")) return Ghost();
  if (name.starts_with("YingZi")) return Shadow();
  if (name.starts_with("ChiBang")) return Wings(n);
  if (name.starts_with("YanJing_")) {
    // "YanJing_<style>_<frame>", the frame written with two digits.
    const std::string s(name.substr(8));
    // "YanJing_2_01" leaves "2_01" here: the underscore is at 1, so the style is 2 and the frame
    // 1. With no second underscore the whole rest is the style and the frame is 0.
    const size_t us = s.find('_');
    const int style = std::atoi(s.substr(0, us).c_str());
    const int frame = us == std::string::npos ? 0 : std::atoi(s.substr(us + 1).c_str());
    return Eyes(style, frame);
  }
  return Generic(std::string("PlayerSprite/") + std::string(name));
}

// Draws one item's worn layer. The random generator is seeded from the id alone, so an item gets
// the same colours each time it is drawn. The order and number of draws are part of that look:
// adding or moving one recolours existing items.
Image EquipLayer(int id, const ArtHint& hint, char side) {
  ArtRng rng(HashText("equip") ^ (static_cast<uint64_t>(id) * 0xA24BAED4963EE407ull));
  const int tier = hint.tier;
  // Tier 8 and up is golden, 2 to 7 steel, anything lower iron.
  const Ramp metal = MakeRamp(tier >= 8 ? MakeRgba(236, 200, 120) : (tier >= 2 ? kSteel : kIron));
  const Ramp accent = MakeRamp(rng.Chance(0.5f) ? kGold : kBronze);
  // Gem and cloth are drawn for every shape, even one that uses neither, so the later draws in the
  // switch stay in step.
  const Ramp gem = MakeRamp(kGems[rng.Below(6)]);
  const Ramp cloth = MakeRamp(kCloth[rng.Below(6)]);
  switch (hint.shape) {
    case ArtShape::Armor:
      return Body(rng.Chance(0.5f) ? metal : cloth, accent, true);
    case ArtShape::Helmet:
    case ArtShape::Circlet:
      return HelmetLayer(hint.shape, metal, accent, gem);
    case ArtShape::Shield:
      return ShieldLayer(accent, cloth);
    case ArtShape::Gloves:
      return Hand(rng.Chance(0.5f) ? MakeRamp(kLeather) : metal);
    case ArtShape::Boots: {
      const Rgba base = rng.Chance(0.6f) ? kLeather : kIron;
      // Only boots look at the side: the right one is mixed with a dark colour, just as PlayerPart
      // makes the "Jiao_R" foot darker than the other.
      return Foot(MakeRamp(side == 'R' ? Mix(base, MakeRgba(30, 24, 40), 0.2f) : base), true);
    }
    // These shapes have no worn picture of their own, so their inventory icon is shrunk instead.
    case ArtShape::Belt:
    case ArtShape::Amulet:
    case ArtShape::Ring:
    case ArtShape::Jewel:
    case ArtShape::Gem:
    case ArtShape::Rune:
    case ArtShape::PotionRed:
    case ArtShape::PotionBlue:
    case ArtShape::Coin:
    case ArtShape::Experience:
    case ArtShape::Material:
    case ArtShape::Ore:
    case ArtShape::Herb:
    case ArtShape::Fish:
    case ArtShape::PetEgg:
    case ArtShape::Scroll:
    case ArtShape::Mount:
    case ArtShape::Generic: {
      Image small = ItemIcon(id, hint);
      Image out = Canvas(10, 10, 5.0f, 5.0f);
      // Picks one source pixel per target pixel without averaging. The integer division reads
      // columns 0, 3, 6, 9, 12, 16 and so on up to 28 of a 32-pixel icon.
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) out.Set(x, y, small.At(x * 32 / 10, y * 32 / 10));
      return out;
    }
    default:
      // Weapons end up here, and so does any shape not listed above; HeldWeapon draws those as a
      // sword.
      return HeldWeapon(hint.shape, metal, accent, gem);
  }
}

}  // namespace art
