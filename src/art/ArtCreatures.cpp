// Pets and townsfolk. All face left and stand on their feet (pivot at the bottom centre).
// The monsters are in ArtMonsters.cpp.
#include "art/ArtLook.h"
#include "art/ArtPalette.h"
#include "art/ProceduralArt.h"

namespace art {

using namespace engine;
using namespace engine::paint;

using namespace palette;

// The seed depends on the id only, so a pet looks the same on every call. Egg and animal start
// from the same seed but use the draws differently, so the egg's colour does not foretell the
// fur's.
Image Pet(int id, bool hatched) {
  ArtRng rng(HashText("pet") ^ static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull);
  if (!hatched) {
    Image img(12, 14);
    Painter p(img);
    p.Blob(6, 7.5f, 5, 6, MakeRamp(Hsv(rng.Range(20, 60), 0.22f, 0.96f)));
    const Rgba spot = kGems[rng.Below(6)];
    for (int i = 0; i < 4; ++i) p.Ellipse(rng.Range(3, 9), rng.Range(3, 11), 1.2f, 1.0f, spot);
    p.Outline();
    // Row 13 is the last of the 14 rows, so the egg stands on the same line as the hatched pet.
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
  // The tail is on the right, behind a body that faces left.
  p.Line(13, 8, 15, 4, 1.6f, fur[3]);
  p.Ellipse(4, 8, 1.6f, 1.0f, WithAlpha(MakeRgba(255, 150, 160), 200));
  Eye(p, 3.5f, 5.5f, kInk, true);
  Eye(p, 6.5f, 5.5f, kInk, true);
  p.Outline();
  img.pivotY = 13.0f;
  return img;
}

// The id alone seeds the look. Robe, trim, skin, hair and headgear are drawn in this order, and
// hair is drawn even when a hat or bald head hides it; reordering the draws would change the
// townsfolk's appearance.
Image Npc(int id) {
  ArtRng rng(HashText("npc") ^ static_cast<uint64_t>(id) * 0xBF58476D1CE4E5B9ull);
  Image img(18, 28);
  Painter p(img);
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
  // The shoes fill rows 26 and 27, so the pivot lies on the bottom row.
  img.pivotY = 27.0f;
  return img;
}

}  // namespace art
