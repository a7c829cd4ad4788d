#pragma once

/// An empty holder with only its own single instance (kept in the registry as m_NPC).
class NPCManager {
 public:
  static NPCManager& Instance();
  static void ResetInstance();
};
