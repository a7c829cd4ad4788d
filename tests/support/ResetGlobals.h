#pragma once

#include <cstdint>
#include <optional>

namespace testsupport {

/// Drops every global of the engine and the game, so a test starts from nothing: the runtime
/// with its scenes, the templates, HTTP, the preferences, and the registry `Managers` with
/// the game's singletons. With a seed the shared random source is reseeded and its script
/// cleared too.
void ResetGlobals(std::optional<uint64_t> seed = std::nullopt);

}  // namespace testsupport
