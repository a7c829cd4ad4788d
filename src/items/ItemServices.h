#pragma once

#include <cstdint>

/// What an item needs from the rest of the game: the character's purse, the save, and the
/// panels that show durability, the inventory and the pet. The player, save and UI modules
/// install the real one at start-up; until then nothing is saved or refreshed and the purse
/// is empty.
class ItemServices {
 public:
  virtual ~ItemServices() = default;

  /// The character's gold.
  virtual int64_t PlayerJinBi() const { return 0; }
  /// Takes gold from the character (the caller has checked the balance).
  virtual void RemoveJinBi(int64_t /*amount*/) {}
  /// Writes the account and character records.
  virtual void SaveGameDate() {}
  /// Redraws the durability warning of the HUD.
  virtual void RefreshNaiJiuTiShi() {}
  /// Redraws the inventory panel and the pet after an egg hatched.
  virtual void RefreshAfterFuHua() {}

  /// The installed services (a do-nothing set by default).
  static ItemServices& Current();
  /// Installs `services` (not owned; nullptr restores the default).
  static void Install(ItemServices* services);
};
