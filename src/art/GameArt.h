#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "art/ProceduralArt.h"

namespace art {

/// The game's pictures for the picture store: the procedural picture of a path, shaped by the
/// hints the tables give (item icons, equipment layers, thrown weapons, monsters and
/// gatherables). The presentation installs `Picture` as the store's picture maker.
class GameArt {
 public:
  /// Tells the shape and quality of a path whose name alone cannot; nullopt for paths it does
  /// not know.
  using HintProvider = std::function<std::optional<ArtHint>(std::string_view path)>;

  static GameArt& Instance();
  static void ResetInstance();

  /// Installs (or, with an empty provider, removes) the provider called `name`; each family
  /// of pictures has its own (items, creatures), asked in name order until one knows the path.
  void SetHintProvider(std::string name, HintProvider provider);
  std::optional<ArtHint> HintFor(std::string_view path) const;

 private:
  std::map<std::string, HintProvider, std::less<>> providers_;
};

/// The picture of `path` with the hint its provider gives (never empty).
Image Picture(std::string_view path);

}  // namespace art
