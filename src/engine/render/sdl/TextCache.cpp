/*
 * Rasterises text with SDL_ttf into white ARGB pictures and keeps each one both as a texture and
 * as a SpanPicture of the same pixels. Get answers from entries_ when it can; otherwise it opens
 * the face through Font, renders, lays the white glyphs over a dark rim if asked, and stores the
 * result. entries_ and ages_ change together, since an entry holds its own place in the age list.
 * An empty fontPath_ is what turns text off: the constructor and Font clear it on failure, and
 * HasFont tests it.
 */
#include "engine/render/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "engine/Log.h"
#include "engine/render/sdl/FontFile.h"
#include "engine/render/sdl/PictureBlend.h"
#include "engine/render/sdl/SpanPicture.h"

namespace engine {

namespace {
constexpr size_t kBudget = 768;  // distinct text pictures kept per renderer
// Used both for the outline face and for the shift of the white glyphs over it; the two must agree
// or the rim is lopsided.
constexpr int kOutline = 1;

// Blends `src` over `dst` at (x, y), clipped, as SDL's blended blit would: with our rows
// when they are SDL's own for these formats (a generic SDL blit is slow per pixel).
void DrawOver(SDL_Surface& src, SDL_Surface& dst, int x, int y) {
  const bool ours = src.format->format == SDL_PIXELFORMAT_ARGB8888 &&
                    dst.format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(&src) &&
                    !SDL_MUSTLOCK(&dst) && blend::MatchesSdl(SDL_PIXELFORMAT_ARGB8888);
  if (!ours) {
    SDL_SetSurfaceBlendMode(&src, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, src.w, src.h};
    SDL_BlitSurface(&src, nullptr, &dst, &at);
    return;
  }
  // Clips on the right and bottom only, so x and y must not be negative.
  const int w = std::min(src.w, dst.w - x), h = std::min(src.h, dst.h - y);
  for (int row = 0; row < h; ++row) {
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst.pixels) +
                                           static_cast<ptrdiff_t>(y + row) * dst.pitch) + x;
    const auto* from = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(src.pixels) + static_cast<ptrdiff_t>(row) * src.pitch);
    blend::PictureRow(to, from, w, blend::Tint{});
  }
}
}  // namespace

std::filesystem::path TextCache::FindFont() {
  for (const char* p : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    // With an error code the test does not throw: a path that cannot be examined counts as absent
    // and the next is tried.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

int TextCache::FaceIndex(const std::filesystem::path& font) {
  // Face 2 of the Noto collection is Simplified Chinese; other files have one face.
  return font.filename().string().find("NotoSansCJK") != std::string::npos ? 2 : 0;
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path font)
    : renderer_(renderer), fontPath_(font.empty() ? FindFont() : std::move(font)) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("text disabled: ") + TTF_GetError());
    fontPath_.clear();
  }
  if (!fontPath_.empty()) {
    bytes_ = FontFile::Open(fontPath_);
    if (!bytes_) {
      Log::Warning("cannot read the font " + fontPath_.string());
      fontPath_.clear();
    }
  }
  if (fontPath_.empty()) Log::Warning("no font found: texts are not drawn");
}

int TextCache::FaceIndex() const {
  return FaceIndex(fontPath_);
}

// The textures belong to the renderer, so the cache has to be destroyed before it. The fonts are
// closed here while bytes_, released after this body, still holds their data.
TextCache::~TextCache() {
  for (auto& [key, e] : entries_) {
    SDL_DestroyTexture(e.glyphs.texture);
  }
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(int pixels, bool outline) {
  // Size 24 gives 48 plain and 49 outlined, so the two faces never share a slot.
  const int key = pixels * 2 + (outline ? 1 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // The stream reads the font's bytes in place, which is why bytes_ must live as long as the font.
  // The 1 below hands the stream to SDL_ttf to close.
  SDL_RWops* in = SDL_RWFromConstMem(bytes_->Data(), static_cast<int>(bytes_->Size()));
  TTF_Font* f = in ? TTF_OpenFontIndexRW(in, 1, pixels, FaceIndex()) : nullptr;
  if (!f) {
    Log::Warning(std::string("cannot open the font: ") + TTF_GetError());
    // From here on HasFont is false, so the warning is not repeated for every text; Get then
    // returns nothing even for pictures already cached.
    fontPath_.clear();
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline) TTF_SetFontOutline(f, kOutline);
  fonts_[key] = f;
  return f;
}

bool TextCache::Measure(const std::string& text, int pixels, int& w, int& h) {
  if (!HasFont() || text.empty()) return false;
  TTF_Font* f = Font(pixels, false);
  return f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0;
}

TextCache::Glyphs TextCache::Get(const std::string& text, int pixels, bool outline) {
  if (!HasFont() || text.empty()) return {};
  // Clamped before the key is made, so sizes 2 and 4 share one entry.
  pixels = std::clamp(pixels, 4, 256);
  std::string key = std::to_string(pixels) + (outline ? "o|" : "|") + text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Splicing moves the list node without invalidating iterators, so the entry's age stays valid.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.glyphs;
  }
  TTF_Font* f = Font(pixels, outline);
  if (!f) return {};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return {};
  if (outline) {
    // The outline face draws the glyphs fattened: paint it black, then the plain glyphs
    // over it in white, so the colour mod tints the letters and leaves the rim dark.
    SDL_Surface* inner =
        TTF_RenderUTF8_Blended(Font(pixels, false), text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rim = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = rim;
    if (s) {
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        // Keeps the coverage in the top byte and replaces the colour: 0x80FFFFFF becomes
        // 0x80101018.
        for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0xFF000000u) | 0x00101018u;
      }
      SDL_UnlockSurface(s);
      if (inner) DrawOver(*inner, *s, kOutline, kOutline);
    }
    if (inner) SDL_FreeSurface(inner);
    // Tested only after inner is freed, so a failed conversion does not leak it.
    if (!s) return {};
  }
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = argb;
    if (!s) return {};
  }
  Glyphs g;
  g.texture = SDL_CreateTextureFromSurface(renderer_, s);
  g.w = s->w;
  g.h = s->h;
  if (!g.texture) {
    SDL_FreeSurface(s);
    return {};
  }
  SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
  std::vector<uint32_t> px(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                        static_cast<ptrdiff_t>(y) * s->pitch);
    // Copied row by row because a surface's pitch may be wider than its pixels, while SpanPicture
    // takes rows without gaps.
    std::copy_n(row, s->w, px.data() + static_cast<size_t>(y) * s->w);
  }
  SDL_FreeSurface(s);
  g.spans = std::make_shared<SpanPicture>(px.data(), g.w, g.h);
  ages_.push_front(key);
  entries_[key] = Entry{g, ages_.begin()};
  // Drops the least recently used entries. A Glyphs handed out earlier keeps its spans through the
  // shared pointer, but its texture is destroyed here, so callers should not hold textures across
  // later calls of Get.
  while (entries_.size() > kBudget) {
    auto old = entries_.find(ages_.back());
    SDL_DestroyTexture(old->second.glyphs.texture);
    entries_.erase(old);
    ages_.pop_back();
  }
  return g;
}

}  // namespace engine
