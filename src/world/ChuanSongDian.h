#pragma once

#include <cstdint>
#include <string>

#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}

/// A teleport point placed in a map: a glowing gate under the name of the map behind it, a
/// marker on the minimap; standing on it shows the name box, and ChuanSong travels there
/// unless the character's level or quest progress falls short. The name follows the
/// language setting like the panels' labels.
class ChuanSongDian : public engine::Behaviour, public ILanguageLabel {
 public:
  /// What ChuanSong did.
  enum Result : int32_t { kLoading = 0, kRefused = -1, kNowhere = -2 };

  std::string jinRuMapName;  ///< empty: the point leads nowhere
  int32_t jinRuWeiZhiID = 0;
  int32_t needRenWuID = 0;  ///< a quest that must have been handed in; 0 for none
  int32_t needLevel = 0;
  engine::Ref<engine::Object> XinXiGO;
  engine::Ref<engine::Label> nextMapNameText;
  engine::Ref<engine::Object> Men;         ///< the gate as drawn
  engine::Ref<engine::Label> menNameText;  ///< the target map's name over the gate, always shown

  void Awake() override;
  void Start() override;
  /// Writes the target map's name, in the current language, on the gate and the name box.
  void SetLanguageTextName() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  /// Teleports when allowed; a refusal goes to the error line.
  int32_t ChuanSong();
  /// The refusal text for a character of `level`, or empty when it may pass.
  std::string JuJueText(int32_t level) const;
};
