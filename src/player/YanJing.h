#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

/// The eyes of the character: three pictures of one style, blinking at random intervals.
class YanJing : public engine::Behaviour {
 public:
  /// Picture k (0..2) of eye style `id`.
  static std::string SpritePath(int32_t id, int32_t k);

  int32_t id = 0;            ///< eye style, set with the character
  float dongHuaTime = 0.075f;  ///< seconds per blink picture: the eyes are shut for 0.15 s

  void Start() override;
  void FixedUpdate(float step) override;
  /// Changes the eye style and reloads its pictures.
  void SetID(int32_t eID);

  int32_t XiaBiao() const { return xiaBiao; }
  bool IsZhaYan() const { return isZhaYan; }
  float JianGeTime() const { return jianGeTime; }
  const std::array<std::string, 3>& Sprites() const { return sprites; }

 private:
  void LoadSprites();
  void Show();

  std::array<std::string, 3> sprites;
  int32_t xiaBiao = 0;
  float jianGeTime = 2.0f;
  bool isZhaYan = false;
  float z = 0.0f;
  float a = 0.0f;
};
