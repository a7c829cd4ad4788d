#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

/// Pictures by resource path: a PNG at <art root>/<path>.png wins; otherwise the picture the
/// installed picture maker makes for the path (the game installs its procedural art). Pictures
/// are kept once made; textures made from them are cached per renderer by the render device.
class Resources {
 public:
  /// Makes the picture of a path that no file overrides; it must never return an empty one.
  using PictureMaker = std::function<Image(std::string_view path)>;

  static Resources& Instance();
  static void ResetInstance();

  /// The folder of PNG overrides (content/art); empty = procedural only.
  void SetArtRoot(std::filesystem::path root);
  const std::filesystem::path& ArtRoot() const { return artRoot_; }
  /// Installs the picture maker (an empty one: every path gets the plain placeholder) and
  /// forgets the cached pictures.
  void SetPictureMaker(PictureMaker maker);

  /// The picture of a path (never empty).
  const Image& Picture(std::string_view path);
  /// The made picture, ignoring any override (for exporting a starter set).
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
  PictureMaker maker_;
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
