/*
 * Serves pictures by path from a cache, filled from a PNG in the art folder or else by the
 * installed maker, with a grey tile when there is none. Changing the folder or the maker empties
 * the cache and raises the generation. SavePng and LoadPng go through SDL surfaces, and ExportArt
 * writes the made pictures out.
 */
#include "engine/render/sdl/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {
std::unique_ptr<Resources> instance;

// Refuses ".." anywhere, even inside a name such as "a..b", and backslashes and colons, which
// could lead elsewhere on Windows.
bool SafeRelative(std::string_view path) {
  // Resource paths come from tables; keep them inside the art folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos)
    return false;
  return path.find('\\') == std::string_view::npos && path.find(':') == std::string_view::npos;
}
}  // namespace

Resources& Resources::Instance() {
  if (!instance) instance = std::make_unique<Resources>();
  return *instance;
}

// References from Instance() dangle after this; the next call starts with no art root and no
// maker.
void Resources::ResetInstance() {
  instance.reset();
}

void Resources::SetArtRoot(std::filesystem::path root) {
  artRoot_ = std::move(root);
  Clear();
}

void Resources::SetPictureMaker(PictureMaker maker) {
  maker_ = std::move(maker);
  Clear();
}

// Ends the life of every reference Picture has returned.
void Resources::Clear() {
  cache_.clear();
  ++generation_;
}

bool Resources::HasOverride(std::string_view path) const {
  if (artRoot_.empty() || !SafeRelative(path)) return false;
  std::error_code ec;
  // With the error code a failed lookup gives false instead of throwing.
  return std::filesystem::is_regular_file(artRoot_ / (std::string(path) + ".png"), ec);
}

std::optional<Image> Resources::LoadOverride(std::string_view path) const {
  if (!HasOverride(path)) return std::nullopt;
  auto img = LoadPng(artRoot_ / (std::string(path) + ".png"));
  if (!img) return std::nullopt;
  // An artist's picture keeps the pivot the procedural one would have had, scaled.
  const Image proc = Procedural(path);
  // Scales by the size ratio: pivot 32 of a width of 64 becomes 64 in a PNG 128 wide. A made
  // picture of width 0 would divide by zero, so the middle is taken.
  img->pivotX = proc.width ? proc.pivotX / proc.width * img->width : img->width * 0.5f;
  img->pivotY = proc.height ? proc.pivotY / proc.height * img->height : img->height * 0.5f;
  return img;
}

Image Resources::Procedural(std::string_view path) const {
  if (maker_) return maker_(path);
  // Nothing installed draws the path: a plain grey tile with a dark rim, seen but not mistaken
  // for art.
  Image img(16, 16);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const bool rim = x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1;
      img.Set(x, y, rim ? MakeRgba(40, 40, 48) : MakeRgba(150, 150, 160));
    }
  }
  return img;
}

// The result is cached whichever source it came from, so a PNG added later shows only after Clear.
// Map entries don't move, so the reference outlasts later insertions.
const Image& Resources::Picture(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::optional<Image> img = LoadOverride(path);
  if (!img) img = Procedural(path);
  return cache_.emplace(std::string(path), std::move(*img)).first->second;
}

bool SavePng(const Image& image, const std::filesystem::path& file) {
  if (image.Empty()) return false;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!s) return false;
  for (int y = 0; y < image.height; ++y) {
    // Rows are found by pitch in bytes, which may exceed the width times 4.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < image.width; ++x)
      row[x] = image.pixels[static_cast<size_t>(y) * image.width + x];
  }
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) Log::Warning("cannot write " + file.string() + ": " + SDL_GetError());
  return ok;
}

std::optional<Image> LoadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Warning("cannot read " + file.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return std::nullopt;
  Image img(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) img.pixels[static_cast<size_t>(y) * s->w + x] = row[x];
  }
  SDL_FreeSurface(s);
  return img;
}

int ExportArt(const std::vector<std::string>& paths, const std::filesystem::path& dir) {
  int written = 0;
  for (const std::string& path : paths) {
    if (!SafeRelative(path)) continue;
    const std::filesystem::path file = dir / (path + ".png");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A folder that could not be made is not checked above; the save then fails and is not
    // counted.
    if (SavePng(Resources::Instance().Procedural(path), file)) ++written;
  }
  return written;
}

}  // namespace engine
