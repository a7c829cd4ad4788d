#pragma once

// Inside the art: how look words ("wolf frost big") turn into a creature's body, colours,
// gear and size. The words themselves are in ArtLooks.cpp, the bodies in ArtMonsters.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"

namespace art {

using engine::MakeRgba;
using engine::Rgba;
using engine::paint::Painter;

enum class Gear { None, Bow, Sling, Staff, Club, Sword, Axe, Spear };

/// Colours a palette word gives a body; eye 0 keeps the body's own eyes.
struct PaletteColours {
  Rgba body, accent, eye;
};

struct CreatureLook {
  int body = -1;  ///< index of the body, -1 when the words name none
  const PaletteColours* palette = nullptr;
  Gear gear = Gear::None;
  float size = 1.0f;
  bool crown = false;
};

/// Reads look words; words it does not know are skipped.
CreatureLook ReadLook(std::string_view words);
/// Lower-case words of a text, split at anything that is not a letter or digit.
std::vector<std::string> SplitWords(std::string_view text);

// The bodies (ArtMonsters.cpp).
int BodyCount();
std::string_view BodyName(int body);
/// The body a name word means ("wolves", "werewolf" -> wolf), -1 for none.
int BodyForWord(std::string_view word);
/// The gear a body holds when the words give none.
Gear DefaultGear(int body);

/// A big-eyed cartoon eye: white with a pupil looking left.
inline void Eye(Painter& p, float x, float y, Rgba colour, bool big = false) {
  p.Ellipse(x, y, big ? 1.6f : 1.1f, big ? 1.8f : 1.2f, MakeRgba(250, 250, 250));
  p.Dot(static_cast<int>(x - 0.5f), static_cast<int>(y), colour);
  if (big) p.Dot(static_cast<int>(x - 0.5f), static_cast<int>(y + 1), colour);
}

}  // namespace art
