#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontFile;
class SpanPicture;

/// Rasterised text for one renderer: fonts by pixel size and white text pictures by
/// (text, size, outline), tinted when drawn. Old pictures are dropped past a budget so a
/// stream of damage numbers does not grow memory.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::filesystem::path font);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Glyphs {
    SDL_Texture* texture = nullptr;
    /// The same picture in memory (ARGB), for copies made without the renderer: in runs, so
    /// a copy skips the clear pixels, most of a text's box.
    std::shared_ptr<const SpanPicture> spans;
    int w = 0, h = 0;
  };
  /// A white picture of `text` at `pixels` high, outlined in black when `outline`; empty
  /// Glyphs when there is no font or no text.
  Glyphs Get(const std::string& text, int pixels, bool outline);
  /// Width and height in pixels of `text` at that size (without outline).
  bool Measure(const std::string& text, int pixels, int& w, int& h);
  bool HasFont() const { return !fontPath_.empty(); }
  /// The font's bytes, every size opened from them (null without a font).
  std::shared_ptr<const FontFile> Bytes() const { return bytes_; }
  /// The face of the font file the texts are drawn with.
  int FaceIndex() const;
  /// The usual font locations, the first one present.
  static std::filesystem::path FindFont();
  /// The face of `font` the game draws with: the Simplified Chinese one of a collection.
  static int FaceIndex(const std::filesystem::path& font);

 private:
  TTF_Font* Font(int pixels, bool outline);
  SDL_Renderer* renderer_;
  std::filesystem::path fontPath_;
  std::shared_ptr<const FontFile> bytes_;  // outlives the fonts opened from it
  std::map<int, TTF_Font*> fonts_;  // key: pixels * 2 + outline
  struct Entry {
    Glyphs glyphs;
    std::list<std::string>::iterator age;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> ages_;  // most recent first
};

}  // namespace engine
