// Monsters: a body drawn in a palette, holding its gear, at its size. Look words pick them
// (ArtLooks.cpp); a picture path without a look falls back to its number. All face left and
// stand on their feet (pivot at the bottom centre).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "art/ArtLook.h"
#include "art/ArtPalette.h"
#include "art/ProceduralArt.h"

namespace art {

using namespace engine;
using namespace engine::paint;

namespace {

using namespace palette;

// What a body function paints with: ramps already built from the chosen palette or the body's own
// colours. Slime, Mushroom, Tortoise, Bandit and Crab paint their eyes in ink and ignore eye, so a
// palette's eye colour does not show on them.
struct Look {
  Painter& p;
  Ramp body, accent;
  Rgba eye;
};

void Slime(Look& l, Image& img) {
  l.p.Blob(9, 8.5f, 8.5f, 6.5f, l.body);
  // Clears rows 13 and 14 to cut the round blob flat, so the slime sits on the ground instead of
  // balancing on a curve.
  l.p.Erase(0, 13, 18, 2);
  l.p.Ellipse(5, 5, 1.6f, 1.2f, WithAlpha(l.body[4], 220));
  Eye(l.p, 5, 8, kInk, true);
  Eye(l.p, 10, 8, kInk, true);
  (void)img;
}

void Bat(Look& l, Image&) {
  // The wings mirror each other around x 11 (x becomes 22 - x), so a change to one needs the same
  // change in the other. They come before the body, which covers their roots.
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
  // The far legs, in the darker ramp, stand 2 to the left of the near ones. The body follows and
  // hides the tops of both pairs.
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
  // Three darker rows at y 9, 11 and 13 turn the plain chest box into ribs.
  for (int i = 0; i < 3; ++i) l.p.Rect(5, 9 + i * 2, 5, 1, bone[1]);
  // This arm ends at (1, 14), the hand position given for the skeleton in kBodies. Moving the arm
  // without the table would leave the weapon floating.
  l.p.Line(4, 9, 1, 14, 1.4f, bone[3]);
  l.p.Line(11, 9, 13, 13, 1.4f, bone[3]);
  l.p.Blob(7, 4.5f, 4.5f, 4.2f, bone);
  l.p.Ellipse(5, 4.5f, 1.2f, 1.3f, kInk);
  l.p.Ellipse(8.5f, 4.5f, 1.2f, 1.3f, kInk);
  // The glowing dots go on top of the ink sockets, so the eye colour stands out even on a pale
  // skull.
  l.p.Dot(5, 4, l.eye);
  l.p.Dot(8, 4, l.eye);
}

void Goblin(Look& l, Image&) {
  const Ramp cloth = l.accent;
  l.p.Box(4, 15, 2, 3, MakeRamp(kLeather));
  l.p.Box(8, 15, 2, 3, MakeRamp(kLeather));
  l.p.Blob(7, 12, 4.5f, 4.0f, cloth);
  // Ends at (2, 13), which is the hand position in this body's table row.
  l.p.Line(4, 11, 2, 13, 1.6f, l.body[3]);  // arm
  l.p.Blob(7, 6, 5.0f, 4.5f, l.body);
  l.p.Polygon({{10, 5}, {14, 2}, {11, 8}}, l.body);  // ear
  l.p.Polygon({{3, 5}, {0, 3}, {2, 7}}, l.body);
  Eye(l.p, 4.5f, 6, l.eye);
  Eye(l.p, 8, 6, l.eye);
  l.p.Rect(4, 9, 4, 1, l.body[0]);
}

void Spider(Look& l, Image&) {
  // A leg is two lines, hip to knee and knee to foot: the first goes from (5, 8) over (1, 4) to
  // (-1, 13). That foot lies just outside the canvas, so Line has to accept such coordinates. The
  // hips are covered by the bodies painted next.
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
  // The spots alternate between heights 4 and 6.5 while x grows by 3.6, which scatters them over
  // the cap.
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
  // Runs last so that face and body become equally see-through. The alpha is set, not multiplied,
  // so overlapping parts do not turn denser. Empty texels are left alone, or the whole rectangle
  // would show. Gear is painted later, on another canvas, and stays solid.
  for (Rgba& c : img.pixels) {
    if (AlphaOf(c)) c = WithAlpha(c, 210);
  }
}

void Golem(Look& l, Image&) {
  // The arms come first so that the torso overlaps their inner sides and they seem to hang from
  // behind it.
  l.p.Blob(4, 16, 3, 5, l.body);
  l.p.Blob(16, 16, 3, 5, l.body);
  l.p.Blob(10, 11, 8, 8, l.body);
  l.p.Blob(10, 4, 4.5f, 3.5f, l.body);
  l.p.Line(7, 9, 11, 14, 1.0f, l.accent[3]);  // glowing crack
  l.p.Line(11, 14, 13, 12, 1.0f, l.accent[3]);
  l.p.Rect(7, 4, 2, 1, l.eye);
  l.p.Rect(11, 4, 2, 1, l.eye);
  l.p.Box(5, 18, 4, 3, l.body);
  l.p.Box(12, 18, 4, 3, l.body);
}

void Snake(Look& l, Image&) {
  l.p.Blob(15, 10, 6.5f, 3.5f, l.body);
  l.p.Blob(10, 10.5f, 5, 3, l.body);
  l.p.Blob(6, 6, 3, 4, l.body);
  l.p.Blob(5, 3, 3.5f, 2.6f, l.body);
  // Four bands at x 9, 12, 15 and 18 run over both coils, so the separate blobs read as one body.
  for (int i = 0; i < 4; ++i) l.p.Rect(9 + i * 3, 9, 1, 2, l.accent[3]);
  l.p.Line(1, 3, -1, 3, 1.0f, MakeRgba(220, 40, 60));
  l.p.Dot(3, 2, l.eye);
}

void Boar(Look& l, Image&) {
  // Two legs in the darker shade are enough here, as the low body painted over them hides their
  // upper part.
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
  // Wing and tail are behind the imp, so they are painted before the body and the legs.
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
  // The dark line down the middle splits the smooth blob into two wing cases.
  l.p.Line(12, 2.5f, 12, 12, 1.0f, l.body[0]);
  l.p.Blob(4.5f, 8, 3, 3, MakeRamp(l.body[1]));
  l.p.Line(2, 7, 0, 3, 1.2f, l.accent[2]);  // horn
  l.p.Ellipse(10, 5, 2, 1.2f, WithAlpha(l.body[4], 220));
  l.p.Dot(3, 7, l.eye);
}

void Treant(Look& l, Image&) {
  // The ramps swap their usual roles here: the accent colours the trunk and the body colour the
  // leaves. A palette's second colour therefore shows up as bark.
  const Ramp bark = l.accent;
  l.p.Box(6, 11, 7, 12, bark);
  l.p.Line(6, 14, 2, 10, 2.0f, bark[2]);
  l.p.Line(13, 14, 17, 10, 2.0f, bark[2]);
  l.p.Blob(9.5f, 7, 8.5f, 6.5f, l.body);
  l.p.Blob(5, 5, 4, 3.5f, MakeRamp(l.body[3]));
  l.p.Rect(7, 15, 2, 1, l.eye);
  l.p.Rect(11, 15, 2, 1, l.eye);
  l.p.Rect(8, 18, 3, 1, bark[0]);
}

void Bear(Look& l, Image&) {
  const Ramp dark = MakeRamp(l.body[1]);
  // The far legs are in the darker ramp, and the near ones overlap them by a texel: 6 to 9 against
  // 9 to 11 in the first pair.
  for (int i = 0; i < 2; ++i) {
    l.p.Box(6 + i * 11, 12, 4, 6, dark);
    l.p.Box(9 + i * 11, 12, 3, 6, l.body);
  }
  l.p.Blob(15, 9, 10, 6.5f, l.body);
  l.p.Blob(4, 2.5f, 1.8f, 1.8f, l.body);  // ears
  l.p.Blob(8.5f, 2.5f, 1.8f, 1.8f, l.body);
  l.p.Blob(6, 7, 5.5f, 5, l.body);
  l.p.Blob(2.5f, 8.5f, 2.6f, 2.0f, l.accent);  // muzzle
  l.p.Dot(0, 8, kInk);
  Eye(l.p, 4.5f, 6, l.eye);
}

void Troll(Look& l, Image&) {
  const Ramp dark = MakeRamp(l.body[1]);
  l.p.Box(6, 18, 3, 6, dark);
  l.p.Box(12, 18, 3, 6, dark);
  // The far arm goes before the torso and in a darker shade, the near arm after it, which gives
  // the flat figure some depth.
  l.p.Line(16, 10, 18, 18, 2.6f, l.body[1]);  // far arm
  l.p.Blob(11, 13, 7, 7, l.body);
  l.p.Box(5, 16, 11, 3, l.accent);  // loincloth
  l.p.Blob(8, 6, 4.5f, 4, l.body);
  l.p.Blob(5.5f, 8.5f, 2.8f, 1.8f, MakeRamp(l.body[3]));  // jaw
  l.p.Dot(4, 7, MakeRgba(246, 240, 220));                 // tusks
  l.p.Dot(7, 7, MakeRgba(246, 240, 220));
  // Its end at (3, 18) is the troll's hand in kBodies, where the club is held.
  l.p.Line(6, 10, 3, 18, 2.6f, l.body[2]);  // near arm, hanging low
  Eye(l.p, 6, 5, l.eye);
}

void Ghoul(Look& l, Image&) {
  l.p.Line(6, 15, 5, 21, 1.6f, l.body[1]);
  l.p.Line(10, 15, 11, 21, 1.6f, l.body[1]);
  l.p.Line(10, 10, 4, 13, 1.4f, l.body[1]);  // far arm
  l.p.Blob(8, 11, 4, 4.5f, l.body);
  // The lower edge jumps between y 15 and 18, which makes the cloth look torn.
  l.p.Polygon({{3, 13}, {13, 13}, {12, 17}, {10, 15}, {8, 18}, {6, 15}, {4, 17}}, l.accent);
  l.p.Blob(6, 5.5f, 3.8f, 3.8f, l.body);
  l.p.Dot(4, 5, l.eye);
  l.p.Dot(7, 5, l.eye);
  l.p.Rect(4, 8, 3, 1, kInk);
  l.p.Line(6, 11, 1, 12, 1.4f, l.body[3]);  // near arm reaching out
  l.p.Dot(0, 12, l.body[4]);
}

void Tortoise(Look& l, Image&) {
  l.p.Box(5, 10, 3, 4, l.body);
  l.p.Box(16, 10, 3, 4, l.body);
  l.p.Line(4, 8, 8, 9, 3.0f, l.body[2]);  // neck
  l.p.Blob(3.5f, 6.5f, 3.5f, 3.0f, l.body);
  l.p.Blob(13.5f, 7, 9, 6, l.accent);
  // Cuts the round shell flat along row 11. The rim is painted on that row afterwards and finishes
  // the cut edge.
  l.p.Erase(0, 12, 24, 2);
  l.p.Rect(5, 11, 17, 1, l.accent[0]);  // rim
  // Just the first pair names its type; the list's element type is deduced from it and the bare
  // braces after it convert to that type. Without it the loop would not compile.
  for (auto [x, y] :
       {std::pair{10.0f, 4.5f}, {15.5f, 4.5f}, {8.0f, 8.5f}, {13.0f, 8.5f}, {18.0f, 8.5f}}) {
    l.p.Ellipse(x, y, 2, 1.4f, l.accent[3]);
  }
  l.p.Dot(2, 6, kInk);
  l.p.Rect(1, 8, 3, 1, l.body[0]);  // mouth
}

void Bandit(Look& l, Image&) {
  // Skin and boots keep fixed colours, so a palette recolours the clothes and the hood and the
  // bandit still looks human.
  const Ramp skin = MakeRamp(kSkin[1]), boots = MakeRamp(kLeather);
  l.p.Box(5, 17, 2, 6, boots);
  l.p.Box(9, 17, 2, 6, boots);
  l.p.Line(11, 11, 12, 16, 1.6f, l.body[1]);  // far arm
  l.p.Polygon({{4, 10}, {12, 10}, {13, 18}, {3, 18}}, l.body);
  l.p.Rect(3, 15, 10, 1, kLeather);
  // Hood, face and scarf are stacked in this order: the smaller face leaves a border of hood
  // around it, and the scarf covers the lower half of the face.
  l.p.Blob(8.5f, 5.5f, 4.6f, 4.6f, l.accent);  // hood
  l.p.Blob(7, 6.5f, 2.8f, 2.8f, skin);
  l.p.Rect(4, 7, 5, 2, l.accent[1]);  // scarf over the mouth
  l.p.Dot(6, 5, kInk);
  l.p.Line(7, 11, 3, 15, 1.6f, l.body[3]);  // near arm
}

void Cultist(Look& l, Image&) {
  l.p.Polygon({{5, 8}, {11, 8}, {14, 24}, {2, 24}}, l.body);
  l.p.Rect(7, 9, 2, 15, l.accent[3]);
  l.p.Polygon({{4, 9}, {8, 0}, {12, 9}}, l.body);  // pointed hood
  l.p.Blob(8, 6, 4, 3.5f, l.body);
  // An ink-filled opening hides the face, so just the two eye dots show under the hood.
  l.p.Ellipse(7, 7, 2.4f, 2.2f, kInk);
  l.p.Dot(6, 7, l.eye);
  l.p.Dot(8, 7, l.eye);
  l.p.Line(7, 11, 3, 14, 1.8f, l.body[3]);
}

void Lich(Look& l, Image&) {
  // The skull, teeth and arm have their own bone ramp, so a palette changes the robe, the collar
  // and the spikes but not the bones.
  const Ramp bone = MakeRamp(MakeRgba(232, 226, 204));
  // The hem alternates between y 25 and 22, which gives the robe a ragged edge.
  l.p.Polygon({{5, 9}, {12, 9}, {15, 25}, {12, 22}, {9, 25}, {6, 22}, {3, 25}}, l.body);
  l.p.Polygon({{3, 7}, {14, 7}, {14, 10}, {8, 12}, {3, 10}}, l.accent);  // collar
  l.p.Blob(8.5f, 5, 3.8f, 3.8f, bone);
  l.p.Ellipse(7, 5, 1, 1.1f, kInk);
  l.p.Ellipse(10, 5, 1, 1.1f, kInk);
  l.p.Dot(7, 5, l.eye);
  l.p.Dot(10, 5, l.eye);
  l.p.Rect(7, 8, 3, 1, bone[1]);  // teeth
  l.p.Line(6, 1.5f, 5, 0, 1.0f, l.accent[3]);
  l.p.Line(8.5f, 1.2f, 8.5f, 0, 1.0f, l.accent[3]);
  l.p.Line(11, 1.5f, 12, 0, 1.0f, l.accent[3]);
  l.p.Line(7, 12, 3, 15, 1.4f, bone[3]);
}

void Yeti(Look& l, Image&) {
  const Ramp dark = MakeRamp(l.body[1]);
  l.p.Box(6, 19, 4, 5, dark);
  l.p.Box(12, 19, 4, 5, dark);
  l.p.Blob(18.5f, 14, 2.8f, 5, l.body);
  l.p.Blob(11, 13, 8.5f, 8, l.body);
  l.p.Blob(9, 6, 5, 4.5f, l.body);
  l.p.Ellipse(7.5f, 7, 3, 2.5f, l.accent[2]);  // face
  l.p.Dot(6, 6, l.eye);
  l.p.Dot(9, 6, l.eye);
  l.p.Rect(6, 8, 3, 1, kInk);
  // The near arm comes last to lie over the torso; the far one was painted before it.
  l.p.Blob(3.5f, 14, 2.8f, 5, l.body);
}

void Scorpion(Look& l, Image&) {
  for (int i = 0; i < 3; ++i) l.p.Line(8.0f + i * 3, 9, 6.0f + i * 3, 13, 1.1f, l.body[0]);
  l.p.Blob(12, 9, 6, 3.5f, l.body);
  // Three blobs with shrinking radii (2.6, 2.3, 2.1) climb from the rear and bend forward, which
  // forms the curled tail; the sting points back towards the head.
  l.p.Blob(18, 8, 2.6f, 2.4f, l.body);  // tail curls over the back
  l.p.Blob(20.5f, 5.5f, 2.3f, 2.3f, l.body);
  l.p.Blob(19.5f, 2.5f, 2.1f, 2.1f, l.body);
  l.p.Polygon({{15.5f, 2}, {18, 0.5f}, {17.5f, 4}}, l.accent);  // sting
  l.p.Line(7, 9, 3, 8, 1.5f, l.body[2]);
  l.p.Blob(2.5f, 7, 2.5f, 1.8f, l.body);
  // Clears two texels at the front of the claw, which opens it into a pincer. It has to follow the
  // claw's blob.
  l.p.Erase(0, 7, 2, 1);
  l.p.Dot(7, 7, l.eye);
}

void Rat(Look& l, Image&) {
  l.p.Line(15, 9, 19, 6, 1.0f, l.accent[3]);  // tail
  l.p.Blob(11, 7, 6.5f, 3.6f, l.body);
  l.p.Blob(5, 6.5f, 3.5f, 2.8f, l.body);
  l.p.Polygon({{0, 7}, {3, 5}, {3, 8.5f}}, l.body);
  l.p.Blob(6, 3.5f, 1.6f, 1.6f, l.accent);  // ear
  // Two short dark strips serve as feet; the body hangs so low that legs would not show.
  l.p.Rect(7, 10, 2, 1, l.body[0]);
  l.p.Rect(13, 10, 2, 1, l.body[0]);
  l.p.Dot(3, 6, l.eye);
  l.p.Dot(0, 7, l.accent[2]);
}

void Bird(Look& l, Image&) {
  l.p.Polygon({{12, 8}, {20, 0}, {22, 4}, {16, 11}}, MakeRamp(l.body[1]));  // far wing
  l.p.Polygon({{15, 11}, {21, 14}, {20, 10}}, l.body);                      // tail
  l.p.Blob(11, 10, 5.5f, 4, l.body);
  l.p.Blob(6, 6, 3, 3, l.body);
  l.p.Polygon({{0, 7}, {4, 5.5f}, {4, 8}}, l.accent);  // beak
  // The near wing is painted over the body, while the darker far wing went under it.
  l.p.Polygon({{9, 8}, {13, 1}, {16, 3}, {13, 11}}, l.body);
  l.p.Line(9, 14, 9, 17, 1.0f, l.accent[1]);
  l.p.Line(12, 14, 12, 17, 1.0f, l.accent[1]);
  l.p.Dot(5, 5, l.eye);
}

void Crab(Look& l, Image&) {
  // One pass paints a leg on either side, and on both sides the feet are 2 apart while the hips
  // are 2.5 apart.
  for (int i = 0; i < 3; ++i) {
    l.p.Line(8.0f + i * 2.5f, 9, 4.0f + i * 2, 13, 1.1f, l.body[1]);
    l.p.Line(13.0f + i * 2.5f, 9, 17.0f + i * 2, 13, 1.1f, l.body[1]);
  }
  l.p.Line(5, 7, 3, 5, 1.4f, l.body[2]);
  l.p.Line(17, 7, 19, 5, 1.4f, l.body[2]);
  l.p.Blob(11, 8, 7, 4.5f, l.body);
  l.p.Blob(3, 4, 3, 2.4f, l.body);
  l.p.Blob(19, 4, 3, 2.4f, l.body);
  // Opens both claws as in Scorpion: two texels at the outer edge of each, x 0 to 1 and x 20 to 21
  // on this 22-wide canvas.
  l.p.Erase(0, 3, 2, 1);
  l.p.Erase(20, 3, 2, 1);
  l.p.Line(9, 5, 9, 2, 0.9f, l.body[3]);  // eye stalks
  l.p.Line(13, 5, 13, 2, 0.9f, l.body[3]);
  l.p.Dot(9, 2, kInk);
  l.p.Dot(13, 2, kInk);
}

void Elemental(Look& l, Image& img) {
  l.p.Polygon({{4, 15}, {12, 15}, {8, 20}}, l.body);
  l.p.Polygon({{2, 11}, {4, 3}, {6, 8}, {8, 0}, {10, 7}, {12, 2}, {14, 11}}, l.accent);
  l.p.Blob(8, 12, 5, 5.5f, l.body);
  l.p.Ellipse(8, 13, 2.5f, 3, WithAlpha(l.accent[4], 230));
  l.p.Dot(6, 11, l.eye);
  l.p.Dot(10, 11, l.eye);
  // The same treatment as in Ghost but closer to solid, and it also levels the inner glow, painted
  // at 230, with the rest.
  for (Rgba& c : img.pixels) {
    if (AlphaOf(c)) c = WithAlpha(c, 235);
  }
}

void Drake(Look& l, Image&) {
  const Ramp dark = MakeRamp(l.body[1]);
  l.p.Line(20, 14, 27, 10, 2.4f, l.body[2]);
  l.p.Polygon({{25, 8}, {28, 9}, {26, 12}}, l.accent);
  // The far wing takes the accent's darker shade and goes under the body; the near wing is painted
  // after it in the full accent ramp.
  l.p.Polygon({{13, 8}, {20, 0}, {24, 3}, {18, 10}}, MakeRamp(l.accent[1]));  // far wing
  l.p.Box(10, 14, 3, 5, dark);
  l.p.Box(17, 14, 3, 5, dark);
  l.p.Blob(15, 12, 7, 4.5f, l.body);
  l.p.Ellipse(14, 14.5f, 5, 1.4f, l.accent[3]);
  l.p.Line(9, 10, 6, 6, 3.0f, l.body[2]);  // neck
  l.p.Blob(5, 5, 3.5f, 2.8f, l.body);
  l.p.Polygon({{0, 6}, {4, 4}, {4, 7.5f}}, l.body);
  l.p.Polygon({{6, 3}, {9, 0}, {8, 4}}, l.accent);  // horn
  l.p.Polygon({{12, 9}, {16, 0}, {21, 2}, {17, 10}}, l.accent);
  l.p.Dot(4, 4, l.eye);
}

// One table row: how to recognise a body in words, how to paint it, and where a crown and a weapon
// attach. Positions are in texels of the body's own w by h picture, before Monster adds its margin
// and scales.
struct Body {
  const char* name;
  std::initializer_list<const char*> words;  // name words that mean this body
  int w, h;
  Rgba body, accent, eye;
  // Gets the picture as well as the painter, because Ghost and Elemental rewrite its texels
  // directly.
  void (*draw)(Look&, Image&);
  float headX, headTop;  // where a crown sits
  // The spot where the near arm ends; -1 means there is no hand, and Monster then draws no gear,
  // even if the words name some. A row with default gear therefore needs a hand as well.
  int handX = -1, handY = -1;
  Gear gear = Gear::None;
};

// The first fourteen keep the order the pictures had by monster number, which a path
// without a look still uses.
const Body kBodies[] = {
    {"slime",
     {"slime", "ooze", "jelly", "blob", "gel", "pudding", "slimeling"},
     18,
     15,
     MakeRgba(112, 204, 92),
     MakeRgba(70, 160, 70),
     MakeRgba(30, 30, 40),
     Slime,
     9,
     2},
    {"bat",
     {"bat", "vampire"},
     23,
     14,
     MakeRgba(116, 84, 146),
     MakeRgba(84, 60, 112),
     MakeRgba(250, 70, 60),
     Bat,
     11,
     3},
    {"wolf",
     {"wolf", "wolves", "hound", "warg", "jackal", "dog", "fox", "coyote", "hyena"},
     25,
     17,
     MakeRgba(146, 146, 158),
     MakeRgba(226, 222, 214),
     MakeRgba(250, 200, 60),
     Wolf,
     6,
     2},
    {"skeleton",
     {"skeleton", "skeletal", "bones", "skellie"},
     15,
     22,
     MakeRgba(228, 222, 198),
     MakeRgba(160, 150, 130),
     MakeRgba(120, 220, 255),
     Skeleton,
     7,
     0.5f,
     1,
     14,
     Gear::Sword},
    {"goblin",
     {"goblin", "kobold", "gremlin", "hob", "redcap"},
     15,
     18,
     MakeRgba(122, 176, 80),
     MakeRgba(150, 100, 60),
     MakeRgba(250, 60, 40),
     Goblin,
     7,
     1.5f,
     2,
     13,
     Gear::Club},
    {"spider",
     {"spider", "widow", "tarantula", "arachnid", "weaver"},
     22,
     14,
     MakeRgba(84, 66, 96),
     MakeRgba(220, 60, 60),
     MakeRgba(250, 60, 60),
     Spider,
     6,
     5},
    {"mushroom",
     {"mushroom", "shroom", "fungus", "fungal", "toadstool", "sporeling", "myconid", "puffball"},
     17,
     18,
     MakeRgba(214, 72, 62),
     MakeRgba(236, 222, 196),
     MakeRgba(30, 30, 40),
     Mushroom,
     8.5f,
     1},
    {"ghost",
     {"ghost", "wraith", "spirit", "phantom", "spectre", "specter", "banshee", "shade",
      "apparition", "haunt", "poltergeist", "spook"},
     16,
     20,
     MakeRgba(204, 224, 255),
     MakeRgba(150, 170, 230),
     MakeRgba(40, 50, 100),
     Ghost,
     8,
     0.5f},
    {"golem",
     {"golem", "construct", "colossus", "automaton", "sentinel", "gargoyle", "statue"},
     21,
     21,
     MakeRgba(134, 124, 116),
     MakeRgba(255, 160, 60),
     MakeRgba(255, 190, 80),
     Golem,
     10,
     0.5f},
    {"snake",
     {"snake", "serpent", "viper", "cobra", "adder", "naga", "python", "asp", "eel"},
     22,
     14,
     MakeRgba(170, 194, 72),
     MakeRgba(240, 220, 90),
     MakeRgba(200, 30, 30),
     Snake,
     5,
     0.5f},
    {"boar",
     {"boar", "pig", "hog", "swine", "tusker", "warthog"},
     22,
     15,
     MakeRgba(146, 96, 62),
     MakeRgba(90, 60, 40),
     MakeRgba(30, 20, 20),
     Boar,
     5,
     4},
    {"imp",
     {"imp", "demon", "fiend", "devil", "devilkin", "succubus"},
     16,
     19,
     MakeRgba(206, 74, 62),
     MakeRgba(140, 40, 50),
     MakeRgba(255, 230, 80),
     Imp,
     7.5f,
     1.8f},
    {"beetle",
     {"beetle", "scarab", "bug", "ant", "insect", "roach", "mantis", "wasp", "hornet"},
     20,
     14,
     MakeRgba(64, 146, 156),
     MakeRgba(230, 190, 80),
     MakeRgba(250, 240, 120),
     Beetle,
     12,
     2},
    {"treant",
     {"treant", "ent", "tree", "dryad", "sapling", "oak", "willow", "stump", "thicket"},
     19,
     23,
     MakeRgba(92, 156, 64),
     MakeRgba(124, 86, 52),
     MakeRgba(255, 220, 90),
     Treant,
     9.5f,
     0.5f},
    {"bear",
     {"bear", "grizzly", "ursine", "bruin"},
     26,
     18,
     MakeRgba(132, 88, 56),
     MakeRgba(196, 156, 112),
     MakeRgba(30, 20, 20),
     Bear,
     6,
     1.5f},
    {"troll",
     {"troll", "ogre", "giant", "cyclops", "orc", "brute", "hulk"},
     20,
     24,
     MakeRgba(110, 150, 112),
     MakeRgba(132, 96, 64),
     MakeRgba(255, 220, 60),
     Troll,
     8,
     2,
     3,
     18,
     Gear::Club},
    {"ghoul",
     {"ghoul", "zombie", "corpse", "revenant", "mummy", "undead", "husk", "rotter", "wight",
      "drowner"},
     15,
     22,
     MakeRgba(142, 164, 130),
     MakeRgba(96, 86, 74),
     MakeRgba(255, 80, 60),
     Ghoul,
     6,
     1.7f},
    {"tortoise",
     {"tortoise", "turtle", "terrapin", "shellback"},
     24,
     14,
     MakeRgba(150, 170, 96),
     MakeRgba(128, 104, 70),
     MakeRgba(30, 20, 20),
     Tortoise,
     3.5f,
     3.5f},
    {"bandit",
     {"bandit", "rogue", "brigand", "raider", "outlaw", "mercenary", "poacher", "pirate",
      "marauder", "highwayman", "smuggler", "deserter", "human", "man"},
     15,
     24,
     MakeRgba(128, 92, 60),
     MakeRgba(86, 70, 60),
     MakeRgba(30, 20, 20),
     Bandit,
     8.5f,
     1,
     3,
     15,
     Gear::Sword},
    {"cultist",
     {"cultist", "mage", "wizard", "sorcerer", "warlock", "witch", "shaman", "priest", "acolyte",
      "mancer", "conjurer", "summoner", "hexer", "oracle", "druid", "monk", "zealot", "heretic"},
     16,
     25,
     MakeRgba(150, 44, 54),
     MakeRgba(232, 184, 64),
     MakeRgba(255, 160, 60),
     Cultist,
     8,
     1,
     3,
     14,
     Gear::Staff},
    {"lich",
     {"lich", "archlich", "dracolich", "deathlord"},
     17,
     26,
     MakeRgba(70, 58, 110),
     MakeRgba(120, 220, 170),
     MakeRgba(120, 255, 200),
     Lich,
     8.5f,
     1.2f,
     3,
     15,
     Gear::Staff},
    {"yeti",
     {"yeti", "sasquatch", "beast", "bigfoot", "wendigo", "abominable"},
     22,
     24,
     MakeRgba(226, 234, 244),
     MakeRgba(120, 140, 170),
     MakeRgba(30, 40, 80),
     Yeti,
     9,
     1.5f},
    {"scorpion",
     {"scorpion", "stinger"},
     24,
     15,
     MakeRgba(186, 120, 60),
     MakeRgba(120, 40, 40),
     MakeRgba(30, 20, 20),
     Scorpion,
     6,
     6},
    {"rat",
     {"rat", "rodent", "mole", "vermin", "ratling", "mouse", "mice"},
     20,
     11,
     MakeRgba(130, 116, 112),
     MakeRgba(236, 160, 170),
     MakeRgba(250, 60, 60),
     Rat,
     5,
     3.7f},
    {"bird",
     {"bird", "harpy", "hawk", "crow", "raven", "eagle", "owl", "vulture", "roc", "falcon",
      "griffin", "gryphon", "buzzard"},
     22,
     18,
     MakeRgba(96, 84, 110),
     MakeRgba(236, 180, 60),
     MakeRgba(255, 220, 60),
     Bird,
     6,
     3},
    {"crab",
     {"crab", "lobster", "crustacean", "crayfish"},
     22,
     14,
     MakeRgba(220, 96, 66),
     MakeRgba(250, 200, 150),
     MakeRgba(30, 20, 20),
     Crab,
     11,
     3.5f},
    {"elemental",
     {"elemental", "wisp", "essence", "mote", "wildfire", "willowisp"},
     16,
     20,
     MakeRgba(255, 140, 60),
     MakeRgba(255, 220, 100),
     MakeRgba(255, 255, 230),
     Elemental,
     8,
     0.5f},
    {"drake",
     {"drake", "dragon", "wyvern", "wyrm", "lizard", "salamander", "basilisk", "hydra",
      "dragonling"},
     28,
     20,
     MakeRgba(178, 60, 52),
     MakeRgba(236, 180, 70),
     MakeRgba(255, 230, 80),
     Drake,
     5,
     2.2f},
};

// Taken from the table itself, so a new row is counted without further changes.
constexpr int kBodyCount = static_cast<int>(sizeof(kBodies) / sizeof(kBodies[0]));
// Kept apart from kBodyCount so that rows added at the end do not change what an existing number
// shows. A row inserted among the first fourteen would.
constexpr int kNumberedBodies = 14;

// Accepts the key, its plural in "s" or "es", and longer words that end in it. The end counts
// here, where WordMeans looks at the beginning, because a compound's last part says what the
// creature is: "frostwolf" is a wolf. Irregular plurals such as "wolves" must be listed.
bool BodyWordMeans(std::string_view word, std::string_view key) {
  if (word == key) return true;
  const size_t n = key.size();
  if (word.size() == n + 1 && word.starts_with(key) && word.back() == 's') return true;
  if (word.size() == n + 2 && word.starts_with(key) && word.ends_with("es")) return true;
  // Keys under four letters are left out because they end too many unrelated words: "giant" would
  // match "ant" and "combat" would match "bat".
  return n >= 4 && word.size() > n && word.ends_with(key);  // werewolf, hellhound, pyromancer
}

// (x, y) is the hand on the padded canvas, and the gear mostly rises from it. The spear reaches
// highest, 15 above the hand, and the staff lowest, 6 below it; the margins in Monster must leave
// room for both. The accent is used for the staff's orb, while wood and steel keep their colours.
void DrawGear(Painter& p, Gear gear, float x, float y, const Ramp& accent) {
  const Ramp wood = MakeRamp(kWood), steel = MakeRamp(kSteel);
  switch (gear) {
    case Gear::Bow:
      // Six segments from -1.2 to 1.2 radians. The cosine is subtracted, so the bow bulges to the
      // left, the way the monsters face.
      for (int i = 0; i < 6; ++i) {
        const float a0 = -1.2f + i * 0.4f, a1 = a0 + 0.4f;
        p.Line(x + 1 - std::cos(a0) * 4, y - 3 + std::sin(a0) * 7, x + 1 - std::cos(a1) * 4,
               y - 3 + std::sin(a1) * 7, 1.3f, wood[2 + i % 2]);
      }
      // Covers the same height as the limb: 7 times sin(1.2) is about 6.5, and the arc's middle is
      // at y - 3, which gives y - 9.5 to y + 3.5.
      p.Line(x + 1, y - 9.5f, x + 1, y + 3.5f, 0.6f, MakeRgba(236, 230, 214));
      break;
    case Gear::Sling:
      p.Line(x, y, x - 1, y - 5, 0.8f, kLeather);
      p.Blob(x - 1, y - 6, 1.4f, 1.4f, MakeRamp(MakeRgba(150, 146, 140)));
      break;
    case Gear::Staff:
      p.ShadedLine(x, y + 6, x, y - 10, 1.6f, wood);
      p.Blob(x, y - 11, 2.2f, 2.2f, accent);
      break;
    case Gear::Club:
      p.ShadedLine(x, y + 1, x - 1, y - 7, 2.2f, wood);
      p.Blob(x - 1, y - 8, 2.2f, 2.2f, wood);
      break;
    case Gear::Sword:
      p.ShadedLine(x, y - 1, x, y - 10, 1.6f, steel);
      // The guard spans x - 2 to x + 2 and is painted over the foot of the blade.
      p.Rect(static_cast<int>(x) - 2, static_cast<int>(y) - 1, 5, 1, kGold);
      break;
    case Gear::Axe:
      p.ShadedLine(x, y + 2, x, y - 9, 1.4f, wood);
      p.Polygon({{x, y - 9}, {x - 4, y - 10.5f}, {x - 4, y - 4.5f}, {x, y - 6}}, steel);
      break;
    case Gear::Spear:
      p.ShadedLine(x, y + 5, x, y - 11, 1.2f, wood);
      // The blade's base lies on the shaft's end at y - 11 and its point is 4 above.
      p.Polygon({{x - 1.5f, y - 11}, {x, y - 15}, {x + 1.5f, y - 11}}, steel);
      break;
    case Gear::None:
      break;
  }
}

// bottom is the crown's lower edge and cx its middle. With bottom 12 the outer points reach 8, the
// middle one 7, and the notches between them 10. The size is fixed at 7 wide, so Monster paints it
// after scaling, and a larger creature gets the same crown.
void Crown(Painter& p, float cx, float bottom) {
  const float t = bottom - 4;
  p.Polygon({{cx - 3.5f, bottom},
             {cx - 3.5f, t},
             {cx - 1.7f, t + 2},
             {cx, t - 1},
             {cx + 1.7f, t + 2},
             {cx + 3.5f, t},
             {cx + 3.5f, bottom}},
            MakeRamp(kGold));
  p.Dot(static_cast<int>(cx), static_cast<int>(bottom) - 2, kGems[0]);
}

Rgba HueShifted(Rgba c, float degrees) {
  // Rotate in RGB space about the grey axis: keeps brightness and looks natural.
  const float r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
  // Converts degrees to radians. At 0 the cosine is 1 and k and s3 are 0, so the colour comes back
  // unchanged.
  const float a = degrees * 0.0174533f, cs = std::cos(a), sn = std::sin(a);
  // The three factors used below, cs + k, k - s3 and k + s3, add up to 1, which is why greys stay
  // as they are. At 120 degrees they become 0, 0 and 1 and the channels simply change places: pure
  // red turns into pure green.
  const float k = (1 - cs) / 3.0f, s3 = std::sqrt(1.0f / 3.0f) * sn;
  auto ch = [](float v) {
    // A turned colour can leave the 0 to 255 range: pure red at 60 degrees gives about (170, 170,
    // -85), and the blue is raised to 0.
    return static_cast<int>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v))));
  };
  return MakeRgba(ch(r * (cs + k) + g * (k - s3) + b * (k + s3)),
                  ch(r * (k + s3) + g * (cs + k) + b * (k - s3)),
                  ch(r * (k - s3) + g * (k + s3) + b * (cs + k)), AlphaOf(c));
}

// Takes one source texel per output texel without mixing, so the edges stay hard and no new
// colours appear. Enlarging repeats some columns and rows; shrinking drops some. The factor must
// be above 0.
Image ScaledNearest(const Image& src, float factor) {
  Image out(static_cast<int>(std::lround(src.width * factor)),
            static_cast<int>(std::lround(src.height * factor)));
  // Rounding the size cannot push the lookup past the source: 39 columns at 1.25 give 49, and the
  // last one, 48 / 1.25 = 38.4, reads column 38, the final one.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.Set(x, y, src.At(static_cast<int>(x / factor), static_cast<int>(y / factor)));
  return out;
}

// The opaque part plus a one-texel rim for the outline; `left`/`top` say where it was cut.
Image Trimmed(const Image& src, int& left, int& top) {
  // The bounds start inside out, so the first opaque texel sets all four of them, and x1 stays -1
  // if there is none.
  int x0 = src.width, y0 = src.height, x1 = -1, y1 = -1;
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x)
      if (AlphaOf(src.At(x, y)))
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  // An empty picture is treated as a single texel at (0, 0), which gives a 3 by 3 result rather
  // than a nonsensical size.
  if (x1 < 0) x0 = y0 = 0, x1 = y1 = 0;
  // One less than the first opaque column and row makes room for the rim. For content touching the
  // edge this is -1, and the copy below then reads outside the source.
  left = x0 - 1, top = y0 - 1;
  // The bounds are inclusive, so the 3 is one for the last texel and two for the rim: columns 10
  // to 20 give a width of 13 with left at 9.
  Image out(x1 - x0 + 3, y1 - y0 + 3);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.Set(x, y, src.At(x + left, y + top));
  return out;
}

}  // namespace

int BodyCount() {
  return kBodyCount;
}

// An index outside the table gives an empty name, so callers may pass the -1 of BodyForWord.
std::string_view BodyName(int body) {
  return body >= 0 && body < kBodyCount ? kBodies[body].name : "";
}

// Searches row by row and returns the first match, so an earlier row wins when two could claim a
// word. The comparison is case-sensitive; words from SplitWords are already in lower case.
int BodyForWord(std::string_view word) {
  for (int i = 0; i < kBodyCount; ++i) {
    if (word == kBodies[i].name) return i;
    for (const char* k : kBodies[i].words) {
      if (BodyWordMeans(word, k)) return i;
    }
  }
  return -1;
}

// Accepts -1 and other indexes outside the table and answers with no gear.
Gear DefaultGear(int body) {
  return body >= 0 && body < kBodyCount ? kBodies[body].gear : Gear::None;
}

// Works in stages: choose the look, paint the body at its own size, copy it onto a wider canvas,
// add gear, scale, add a crown, trim, outline, and set the pivot. Later stages use positions that
// earlier ones shifted or scaled, so the order matters.
Image Monster(int id, const ArtHint* hint) {
  // Without a hint the look stays at its defaults, with body -1, and the number decides below.
  CreatureLook look = hint ? ReadLook(hint->look) : CreatureLook{};
  float shift = 0.0f;
  if (look.body < 0) {  // nothing says what it is: the number picks, as it always did
    // The double remainder keeps the index in 0 to 13 for zero and negative ids too: id 1 gives 0,
    // id 15 gives 0 again, and id 0 gives 13. Palette, size and crown from the words still apply
    // to a body picked this way.
    look.body = ((id - 1) % kNumberedBodies + kNumberedBodies) % kNumberedBodies;
    // Whole-number division: ids 1 to 14 keep their colours, 15 to 28 turn by 60 degrees, and from
    // 85 on the turn has gone full circle.
    shift = 60.0f * ((id - 1) / kNumberedBodies);  // later numbers: the same kind recoloured
    look.gear = DefaultGear(look.body);
  }
  const Body& b = kBodies[look.body];
  // The eye keeps its colour through the hue turn. The shift matters just when no palette word was
  // given, since a palette replaces these colours altogether.
  const PaletteColours own{HueShifted(b.body, shift), HueShifted(b.accent, shift), b.eye};
  // Refers either to the static palette table or to own above, both of which last until the
  // function ends.
  const PaletteColours& colours = look.palette ? *look.palette : own;
  Image inner(b.w, b.h);
  Painter p(inner);
  // A palette with eye 0 leaves the body's own eye colour in place.
  Look l{p, MakeRamp(colours.body), MakeRamp(colours.accent), colours.eye ? colours.eye : b.eye};
  // The body function paints on a canvas of exactly its own size, so its coordinates need no
  // offset for the margin.
  b.draw(l, inner);

  // Room around the body for a raised weapon and a crown.
  constexpr int kPadX = 7, kPadTop = 14, kPadBottom = 7;
  Image canvas(b.w + 2 * kPadX, b.h + kPadTop + kPadBottom);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) canvas.Set(x + kPadX, y + kPadTop, inner.At(x, y));
  Painter gear(canvas);
  // Painted after the body has been copied, so the weapon lies in front of it, and before scaling,
  // so it grows or shrinks with its bearer. The margin is added because the hand is given in the
  // body's own texels.
  if (b.handX >= 0) DrawGear(gear, look.gear, b.handX + kPadX, b.handY + kPadTop, l.accent);
  if (look.size != 1.0f) canvas = ScaledNearest(canvas, look.size);
  Painter top(canvas);
  // The canvas is already scaled here, so the head position must be scaled too. A crowned wolf at
  // 1.35 has it at (6 + 7) * 1.35 = 17.55 across and (2 + 14) * 1.35 + 1 = 22.6 down; the added 1
  // sinks the crown a little into the head.
  if (look.crown) Crown(top, (b.headX + kPadX) * look.size, (b.headTop + kPadTop) * look.size + 1);

  int left = 0, cutTop = 0;
  Image img = Trimmed(canvas, left, cutTop);
  // Must follow Trimmed, whose empty rim gives the outline a place on every side, and must follow
  // scaling, or the line would be thickened along with the body.
  Painter(img).Outline();
  // The centre of the body, not of the trimmed picture, so a weapon held out to one side does not
  // shift where the creature stands. A 15-wide body at size 1 has it at 14.5 on the canvas; with
  // left at 4 that becomes 10.5.
  img.pivotX = (kPadX + b.w * 0.5f) * look.size - left;
  img.pivotY = static_cast<float>(img.height - 1);  // on the lowest texel: its feet
  return img;
}

}  // namespace art
