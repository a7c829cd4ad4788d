#include "support/ResetGlobals.h"

#include "core/Managers.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/http/Http.h"
#include "engine/prefs/Prefs.h"

namespace testsupport {

void ResetGlobals(std::optional<uint64_t> seed) {
  // The scenes go first: their objects may still reach the singletons as they are destroyed.
  engine::Runtime::ResetInstance();
  engine::Templates::ResetInstance();
  engine::Http::ResetInstance();
  engine::Prefs::ResetInstance();
  Managers::Reset();
  if (seed) {
    engine::Random::Shared().ClearScript();
    engine::Random::Shared().Seed(*seed);
  }
}

}  // namespace testsupport
