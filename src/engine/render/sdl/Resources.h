#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/ProceduralArt.h"

namespace engine {

/// Pictures by resource path ("ItemIcons/ItemIcon_1001", "GuaiWuSprites/Guai_3"): a PNG at
/// <art root>/<path>.png wins; otherwise the procedural picture of the path. Pictures are
/// kept once made; textures made from them are cached per renderer by the render device.
class Resources {
 public:
  /// Tells the shape and quality of a path whose name alone cannot (item icons, equipment
  /// layers, thrown weapons); nullopt for paths it does not know.
  using HintProvider = std::function<std::optional<ArtHint>(std::string_view path)>;

  static Resources& Instance();
  static void ResetInstance();

  /// The folder of PNG overrides (content/art); empty = procedural only.
  void SetArtRoot(std::filesystem::path root);
  const std::filesystem::path& ArtRoot() const { return artRoot_; }
  /// Installs (or, with an empty provider, removes) the provider called `name`; each family
  /// of pictures has its own (items, creatures), asked in name order until one knows the path.
  void SetHintProvider(std::string name, HintProvider provider);
  /// A hint for one path; wins over the provider.
  void SetHint(std::string path, ArtHint hint);
  std::optional<ArtHint> HintFor(std::string_view path) const;

  /// The picture of a path (never empty: unknown paths get a generic picture).
  const Image& Picture(std::string_view path);
  /// The procedural picture, ignoring any override (for exporting a starter set).
  Image Procedural(std::string_view path) const;
  /// True when an override PNG exists for the path.
  bool HasOverride(std::string_view path) const;
  /// Bumped whenever cached pictures are dropped, so texture caches know to refresh.
  uint64_t Generation() const { return generation_; }
  /// Forgets every cached picture (after the art root or the hints changed).
  void Clear();

 private:
  std::optional<Image> LoadOverride(std::string_view path) const;

  std::filesystem::path artRoot_;
  std::map<std::string, HintProvider, std::less<>> providers_;
  std::map<std::string, ArtHint, std::less<>> hints_;
  std::map<std::string, Image, std::less<>> cache_;
  uint64_t generation_ = 1;
};

/// Writes one picture as PNG; false (and a log line) when it cannot.
bool SavePng(const Image& image, const std::filesystem::path& file);
/// Reads a PNG as a picture, nullopt when it cannot.
std::optional<Image> LoadPng(const std::filesystem::path& file);

/// Writes the procedural picture of every path as <dir>/<path>.png (folders made as
/// needed), for artists to start from. Returns how many were written.
int ExportArt(const std::vector<std::string>& paths, const std::filesystem::path& dir);

}  // namespace engine
