// The words a look is written in, and reading them out of a creature's name. A name says
// what it is ("Bog Troll"), so the content needs no picture column unless a name says too
// little; then a look column spells the words out ("troll swamp big").
#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "art/ArtLook.h"
#include "art/ProceduralArt.h"

namespace art {

using namespace engine;
using namespace engine::paint;

namespace {

// One row of the palette table. An initializer_list does not own its elements, so rows belong in a
// static table, whose word arrays live as long as the table does.
struct PaletteWord {
  const char* name;
  std::initializer_list<const char*> words;  // name words that mean this palette
  PaletteColours colours;
};

// Metal and water words serve the gatherables: a vein shows its metal, a fishing spot its
// water; the same words tint a creature ("Iron Golem", "Gold Beetle").
const PaletteWord kPalettes[] = {
    {"moss",
     {"moss", "mossy", "green", "slimy"},
     {MakeRgba(112, 204, 92), MakeRgba(70, 160, 70), 0}},
    {"forest",
     {"forest", "wood", "woods", "leaf", "briar", "bramble", "wild", "grove"},
     {MakeRgba(96, 148, 62), MakeRgba(124, 88, 52), 0}},
    {"fire",
     {"fire", "flame", "pyro", "ember", "lava", "magma", "burning", "infernal", "blaze", "molten",
      "cinder", "scorch", "hell"},
     {MakeRgba(226, 88, 44), MakeRgba(255, 196, 64), MakeRgba(255, 236, 120)}},
    {"frost",
     {"frost", "ice", "icy", "snow", "frozen", "winter", "glacier", "glacial", "cold", "rime",
      "polar", "white", "arctic", "hoar"},
     {MakeRgba(216, 234, 250), MakeRgba(118, 176, 232), MakeRgba(50, 130, 255)}},
    {"poison",
     {"poison", "venom", "toxic", "plague", "blight", "acid", "noxious", "spore", "rot"},
     {MakeRgba(154, 212, 58), MakeRgba(164, 82, 204), MakeRgba(230, 255, 80)}},
    {"swamp",
     {"swamp", "bog", "marsh", "mire", "fen", "murk", "drowned", "mud", "silt"},
     {MakeRgba(108, 126, 70), MakeRgba(74, 92, 62), MakeRgba(236, 220, 90)}},
    {"shadow",
     {"shadow", "dark", "night", "void", "black", "grim", "dread", "doom", "cursed", "abyss",
      "gloom", "dusk"},
     {MakeRgba(72, 60, 100), MakeRgba(154, 72, 206), MakeRgba(236, 70, 255)}},
    {"stone",
     {"stone", "rock", "granite", "cave", "earth", "boulder", "cliff", "crag", "hill"},
     {MakeRgba(138, 130, 124), MakeRgba(98, 94, 92), MakeRgba(255, 190, 80)}},
    {"grey",
     {"grey", "gray", "ash", "ashen", "smoke", "dusty"},
     {MakeRgba(150, 150, 162), MakeRgba(226, 222, 214), 0}},
    {"iron",
     {"iron", "steel", "metal", "armored", "armoured", "tin", "clockwork"},
     {MakeRgba(160, 168, 184), MakeRgba(96, 106, 126), MakeRgba(255, 120, 60)}},
    {"copper",
     {"copper", "bronze", "rust", "rusty", "brass"},
     {MakeRgba(206, 124, 66), MakeRgba(120, 170, 150), 0}},
    {"silver",
     {"silver", "mithril", "argent", "platinum"},
     {MakeRgba(222, 228, 240), MakeRgba(150, 160, 190), 0}},
    {"gold",
     {"gold", "golden", "gilded", "sun", "sunny", "yellow", "amber", "honey"},
     {MakeRgba(242, 198, 70), MakeRgba(204, 142, 40), MakeRgba(255, 255, 210)}},
    {"coal",
     {"coal", "obsidian", "onyx", "soot", "charcoal"},
     {MakeRgba(62, 58, 68), MakeRgba(120, 110, 130), MakeRgba(255, 90, 40)}},
    {"crystal",
     {"crystal", "gem", "mana", "arcane", "prism", "quartz", "azure"},
     {MakeRgba(110, 220, 244), MakeRgba(180, 120, 250), MakeRgba(255, 255, 255)}},
    {"ruby", {"ruby", "garnet"}, {MakeRgba(232, 52, 84), MakeRgba(150, 30, 60), 0}},
    {"emerald", {"emerald", "jade", "verdant"}, {MakeRgba(60, 210, 120), MakeRgba(30, 130, 80), 0}},
    {"amethyst",
     {"amethyst", "violet", "purple"},
     {MakeRgba(168, 98, 230), MakeRgba(100, 60, 160), 0}},
    {"bone",
     {"bone", "ivory", "pale", "bleached", "skull"},
     {MakeRgba(234, 228, 206), MakeRgba(172, 162, 138), MakeRgba(120, 220, 255)}},
    {"blood",
     {"blood", "crimson", "scarlet", "red", "rabid", "bloody"},
     {MakeRgba(184, 42, 54), MakeRgba(112, 26, 36), MakeRgba(255, 224, 80)}},
    {"sand",
     {"sand", "desert", "dune", "dust", "tan", "canyon"},
     {MakeRgba(216, 184, 122), MakeRgba(172, 132, 82), 0}},
    {"storm",
     {"storm", "thunder", "lightning", "shock", "spark", "static", "tempest", "volt"},
     {MakeRgba(98, 122, 224), MakeRgba(255, 238, 80), MakeRgba(255, 255, 160)}},
    {"moon",
     {"moon", "star", "astral", "lunar", "celestial", "dream", "silverleaf"},
     {MakeRgba(204, 212, 255), MakeRgba(150, 150, 232), MakeRgba(80, 80, 170)}},
    {"brown",
     {"brown", "dirt", "bark", "hide", "fur", "mountain"},
     {MakeRgba(148, 98, 62), MakeRgba(94, 62, 42), 0}},
    {"water",
     {"water", "sea", "ocean", "lake", "river", "pond", "tide", "deep", "blue", "brook", "stream",
      "reef", "coral"},
     {MakeRgba(72, 132, 212), MakeRgba(40, 92, 170), 0}},
};

// Like PaletteWord, but pointing to a gear value. The name is what LookWords writes, and GearFor
// accepts it again when the look is read.
struct GearWord {
  Gear gear;
  const char* name;
  std::initializer_list<const char*> words;
};

// Several words here, such as "mage" and "witch", are also body words of the cultist, so one word
// in a name can settle both who the creature is and what it carries.
const GearWord kGear[] = {
    {Gear::Bow, "bow", {"bow", "archer", "bowman", "ranger", "marksman", "sniper"}},
    {Gear::Sling, "sling", {"sling", "slinger", "thrower", "stoner"}},
    {Gear::Staff,
     "staff",
     {"staff", "mage", "magus", "wizard", "sorcerer", "warlock", "witch", "shaman", "priest",
      "acolyte", "caster", "mancer", "conjurer", "summoner", "hexer", "oracle", "druid", "seer"}},
    {Gear::Club, "club", {"club", "brute", "basher", "smasher", "clubber"}},
    {Gear::Sword,
     "sword",
     {"sword", "blade", "knight", "warrior", "swordsman", "soldier", "guard", "fighter", "duelist",
      "cutthroat", "assassin", "thief"}},
    {Gear::Axe, "axe", {"axe", "axeman", "berserker", "berserk", "cleaver", "woodcutter"}},
    {Gear::Spear, "spear", {"spear", "spearman", "lancer", "pikeman", "hunter", "trapper"}},
};

// Size words: big, small, and crowned leaders (bigger still).
const std::initializer_list<const char*> kBig = {
    "big",   "dire", "great",    "elder", "alpha", "ancient", "huge",    "greater",
    "giant", "mega", "colossal", "grand", "titan", "elite",   "hulking", "mighty"};
// "pup" has three letters and so matches just itself, while "young" also covers "youngling".
const std::initializer_list<const char*> kSmall = {"small", "young", "little", "lesser",    "pup",
                                                   "baby",  "tiny",  "minor",  "hatchling", "runt"};
// LookWords writes its sizes as "crown", "big" and "small"; those three words have to stay in
// their lists for ReadLook to understand them.
const std::initializer_list<const char*> kCrown = {
    "crown",     "boss",      "king",     "queen",   "lord",   "chief",    "chieftain", "warlord",
    "matriarch", "patriarch", "overlord", "emperor", "prince", "princess", "tyrant",    "monarch"};

// A palette, gear or size word may begin a longer word ("Stonehide" is stone) when it is
// long enough not to begin unrelated words by chance.
bool WordMeans(std::string_view word, std::string_view key) {
  // An exact match suits keys of any length. The next test needs four letters, so "stone" covers
  // "stonehide" but "ice" does not cover "iceberg".
  if (word == key) return true;
  if (key.size() >= 4 && word.starts_with(key)) return true;
  return key == "mancer" && word.ends_with(key);  // pyromancer, necromancer
}

// A template so that it takes whatever list type the tables use, as long as it yields C strings.
// An empty list matches nothing.
template <class List>
bool AnyMeans(std::string_view word, const List& keys) {
  for (const char* k : keys) {
    if (WordMeans(word, k)) return true;
  }
  return false;
}

// The first matching row wins, so table order matters: "dusty" stands in the grey row, and if the
// sand row came earlier, its "dust" would claim the word. The result points into the static table,
// so callers may keep it; null means no palette.
const PaletteWord* PaletteFor(std::string_view word) {
  for (const PaletteWord& p : kPalettes) {
    if (word == p.name || AnyMeans(word, p.words)) return &p;
  }
  return nullptr;
}

const GearWord* GearFor(std::string_view word) {
  for (const GearWord& g : kGear) {
    if (word == g.name || AnyMeans(word, g.words)) return &g;
  }
  return nullptr;
}

}  // namespace

// Punctuation, spaces and the like end a word, but an apostrophe is dropped without a break:
// "Hunter's Frost-Wolf" gives "hunters", "frost", "wolf". Empty words are not stored, so a text of
// separators gives an empty list.
std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    // isalnum and tolower are undefined for negative values, which a plain char can hold for
    // non-ASCII bytes; hence the unsigned copy.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      word.push_back(static_cast<char>(std::tolower(u)));
    } else if (c != '\'') {
      if (!word.empty()) out.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is cleared before the next word is
      // collected.
      word.clear();
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

// A word fills at most one slot, tried in the order body, palette, gear, size. The first body,
// palette and gear are kept, and a word whose slot is taken falls through to the later tests:
// "giant" alone is a troll, but in "wolf giant" the body is already set and it makes the wolf big.
CreatureLook ReadLook(std::string_view words) {
  CreatureLook look;
  for (const std::string& w : SplitWords(words)) {
    const int body = BodyForWord(w);
    if (body >= 0 && look.body < 0) {
      look.body = body;
    } else if (const PaletteWord* p = PaletteFor(w); p && !look.palette) {
      look.palette = &p->colours;
    } else if (const GearWord* g = GearFor(w); g && look.gear == Gear::None) {
      look.gear = g->gear;
    } else if (AnyMeans(w, kCrown)) {
      look.crown = true;
      // max keeps the larger size whichever of a crown word and a big word comes first.
      look.size = std::max(look.size, 1.35f);
    } else if (AnyMeans(w, kBig)) {
      look.size = std::max(look.size, 1.25f);
    } else if (AnyMeans(w, kSmall)) {
      // Assigned directly, since a max with the starting size of 1.0 could not shrink anything.
      look.size = 0.8f;
    }
  }
  // Needs the finished scan: a gear word may follow the body word, and it takes precedence over
  // what the body usually holds.
  if (look.body >= 0 && look.gear == Gear::None) look.gear = DefaultGear(look.body);
  return look;
}

// Unlike in ReadLook, one word may fill several slots here: "Pyromancer" gives "cultist fire
// staff" and "Frostwolf" gives "wolf frost". The last body word wins, as in "Bog Troll", while the
// first palette and gear words are kept.
std::string LookWords(std::string_view name) {
  std::string body, palette, gear, size;
  for (const std::string& w : SplitWords(name)) {
    if (const int b = BodyForWord(w); b >= 0) body = BodyName(b);  // the head noun comes last
    if (const PaletteWord* p = PaletteFor(w); p && palette.empty()) palette = p->name;
    if (const GearWord* g = GearFor(w); g && gear.empty()) gear = g->name;
    if (AnyMeans(w, kCrown)) {
      // A leader word replaces a size found earlier, whereas "big" and "small" are taken just
      // while no size is set.
      size = "crown";
    } else if (size.empty() && AnyMeans(w, kBig)) {
      size = "big";
    } else if (size.empty() && AnyMeans(w, kSmall)) {
      size = "small";
    }
  }
  // A lone archer or mage is a person.
  if (body.empty() && !gear.empty()) body = gear == "staff" ? "cultist" : "bandit";
  // The body goes first because HasBody looks at the first word alone. Slots left empty are
  // skipped together with their space, so a name without known words gives an empty string.
  std::string out;
  for (const std::string* part : {&body, &palette, &gear, &size}) {
    if (part->empty()) continue;
    if (!out.empty()) out += ' ';
    out += *part;
  }
  return out;
}

// Tests the opening word of a look: "wolf frost" has a body, "frost wolf" does not count, and
// neither does an empty look.
bool HasBody(std::string_view look) {
  const std::vector<std::string> words = SplitWords(look);
  return !words.empty() && BodyForWord(words.front()) >= 0;
}

// The names come in table order, so a position in the result is also the body's index.
std::vector<std::string> BodyNames() {
  std::vector<std::string> out;
  for (int i = 0; i < BodyCount(); ++i) out.emplace_back(BodyName(i));
  return out;
}

// Lists the row names without their synonyms, in the order PaletteFor searches them.
std::vector<std::string> PaletteNames() {
  std::vector<std::string> out;
  for (const PaletteWord& p : kPalettes) out.emplace_back(p.name);
  return out;
}

}  // namespace art
