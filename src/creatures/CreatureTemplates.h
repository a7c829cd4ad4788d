#pragma once

/// Registers the plain templates of the creature companions that are not yet registered:
/// floating text "TeXiao/TX_Text", the hit effects "TeXiao/TX_Hit", "TX_Fire", "TX_Cold",
/// "TX_Lighting", "TX_Poison", the buff icon "BuffIcon", the projectile "TouZhiWu", the
/// monster "GuaiWu", the gatherable "CaiJiWuPin" and the drop "DiaoLuoWu".
/// Templates registered earlier (the HUD's, the living world's) are kept.
void RegisterCreatureTemplates();

namespace engine {
class Physics2D;
}

/// The physics layers of creatures and world objects, and which of them meet.
struct CreatureLayers {
  int body;         ///< monster bodies ("ShengWu")
  int player;       ///< the character's body ("WanJia")
  int area;         ///< the pet's touch and search areas ("FanWei"): they see world objects
  int monsterArea;  ///< a monster's detection and attack areas ("GuaiWuFanWei"): the character
  int playerArea;   ///< the character's areas ("WanJiaFanWei"): monsters and world objects
  int obstacle;     ///< "ZuDang"
  int object;       ///< projectiles, drops, gatherables ("WuTi")
  int miniMap;      ///< minimap markers ("MiniMap"): no colliders, seen only by the minimap camera
};
CreatureLayers GetCreatureLayers();

/// How much larger than in the world the minimap markers are drawn.
inline constexpr float kMiniMapScale = 3.0f;

/// Lets each area layer meet only the layers its filter can accept (a monster's area reports
/// only the character, so it never pays for the other monsters around it).
void ConfigureCreatureLayers(engine::Physics2D& physics);

class BuffController;
namespace engine {
class Object;
}
/// Gives a fighting creature its row of status icons ("Buff"), `height` units above its feet.
BuffController* AddBuffRow(engine::Object& root, float height);
