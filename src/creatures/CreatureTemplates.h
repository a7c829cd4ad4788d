#pragma once

/// Registers the plain templates of the creature companions that are not yet registered:
/// floating text "TeXiao/TX_Text", the hit effects "TeXiao/TX_Hit", "TX_Fire", "TX_Cold",
/// "TX_Lighting", "TX_Poison", the buff icon "BuffIcon", the projectile "TouZhiWu", the
/// monster "GuaiWu", the gatherable "CaiJiWuPin" and the drop "DiaoLuoWu".
/// Templates registered earlier (the HUD's, the living world's) are kept.
void RegisterCreatureTemplates();

/// The physics layers of creatures and world objects, and which of them meet.
struct CreatureLayers {
  int body;      ///< creature bodies ("ShengWu")
  int area;      ///< creature trigger areas ("FanWei"): they meet bodies and world objects only
  int obstacle;  ///< "ZuDang"
  int object;    ///< projectiles, drops, gatherables ("WuTi")
  int miniMap;   ///< minimap markers ("MiniMap"): no colliders, seen only by the minimap camera
};
CreatureLayers GetCreatureLayers();

class BuffController;
namespace engine {
class Object;
}
/// Gives a fighting creature its row of status icons ("Buff"), `height` units above its feet.
BuffController* AddBuffRow(engine::Object& root, float height);
