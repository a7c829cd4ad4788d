#include "engine/http/Http.h"

#include "engine/Runtime.h"

// What every HTTP backend shares: the one instance and its place in the frame.
namespace engine {
namespace {

std::unique_ptr<Http>& InstanceSlot() {
  static std::unique_ptr<Http> instance;
  return instance;
}

}  // namespace

Http& Http::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<Http>();
  return *slot;
}

bool Http::HasInstance() {
  return InstanceSlot() != nullptr;
}

void Http::ResetInstance() {
  InstanceSlot().reset();
}

int Http::AttachTo(Runtime& runtime) {
  return runtime.AddHook(FramePhase::FrameStart, [] {
    if (HasInstance()) Instance().Poll();
  });
}

}  // namespace engine
