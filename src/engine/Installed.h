#pragma once

namespace engine {

/// The implementation of interface `I` installed now, or nullptr. A lower library declares `I`
/// (what it asks of the layers above it); the object that implements it installs itself when
/// it wakes and uninstalls itself when it goes, so the lower library never names it.
template <class I>
class Installed {
 public:
  static I* Instance() { return current; }
  static void Install(I* implementation) { current = implementation; }
  /// Only the installed one uninstalls: a newer one (the next map's) stays.
  static void Uninstall(I* implementation) {
    if (current == implementation) current = nullptr;
  }

 protected:
  ~Installed() = default;

 private:
  inline static I* current = nullptr;
};

}  // namespace engine
