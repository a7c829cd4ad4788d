/*
 * Keeps one registry of hint providers, made on first use. Picture asks it about a path and passes
 * the first hint found, or null, on to Make.
 */
#include "art/GameArt.h"

#include <memory>

namespace art {

namespace {
std::unique_ptr<GameArt> instance;
}  // namespace

GameArt& GameArt::Instance() {
  if (!instance) instance = std::make_unique<GameArt>();
  return *instance;
}

// Drops all installed providers and leaves earlier references from Instance dangling; the next
// Instance call starts empty.
void GameArt::ResetInstance() {
  instance.reset();
}

void GameArt::SetHintProvider(std::string name, HintProvider provider) {
  if (provider) {
    providers_[std::move(name)] = std::move(provider);
  } else {
    providers_.erase(name);
  }
}

std::optional<ArtHint> GameArt::HintFor(std::string_view path) const {
  for (const auto& [name, provider] : providers_) {
    if (std::optional<ArtHint> hint = provider(path)) return hint;
  }
  return std::nullopt;
}

Image Picture(std::string_view path) {
  const std::optional<ArtHint> hint = GameArt::Instance().HintFor(path);
  return Make(path, hint ? &*hint : nullptr);
}

}  // namespace art
