/*
 * Drives the game loop and owns the scenes, services, devices and hooks. Frame advances the
 * clocks, then runs component hooks over copies of behaviours_, so components may be added during
 * a pass. New components wait in pendingAwake_ while a build scope or a loading scene holds them,
 * and reach Awake and OnEnable through Wake and Refresh. Destruction has two stages: QueueDestroy
 * marks and queues, and RunDestroys later calls the hooks and frees the memory.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/AudioDevice.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/RenderDevice.h"
#include "engine/SceneLoader.h"
#include "engine/Tweens.h"

namespace engine {
namespace {

std::unique_ptr<Runtime>& InstanceSlot() {
  static std::unique_ptr<Runtime> instance;
  return instance;
}

// Frame deltas are floats summed in doubles: a step that is due up to this much early counts.
constexpr double kStepSlack = 1e-7;
// Destroy hooks that destroy more objects settle within a few rounds; this only stops a loop.
constexpr int kMaxDestroyRounds = 64;

}  // namespace

Runtime& Runtime::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<Runtime>();
  return *slot;
}

void Runtime::ResetInstance() {
  auto& slot = InstanceSlot();
  // Tear down while the instance is still reachable: OnDestroy hooks may ask for it.
  if (slot) slot->Teardown();
  // The destructor calls Teardown again, which returns at once because tearingDown_ is set.
  slot.reset();
}

Runtime::Runtime()
    : loader_(std::make_unique<SceneLoader>(*this)),
      tweens_(std::make_unique<Tweens>()),
      renderer_(std::make_unique<NullRenderDevice>()),
      audio_(std::make_unique<NullAudioDevice>()) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "Start", true, Scene::State::Loaded)));
}

Runtime::~Runtime() {
  Teardown();
}

void Runtime::Teardown() {
  if (tearingDown_) return;
  tearingDown_ = true;
  tweens_->KillAll();
  // An OnDestroy hook may create new objects, so the scenes are collected again until they are
  // empty or the round limit is reached.
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    std::vector<Object*> all;
    for (auto& s : scenes_) {
      for (auto& o : s->objects_) all.push_back(o.get());
    }
    if (all.empty()) break;
    DestroyNow(all);
  }
  // Services go after the objects (whose hooks may still use them), the newest first.
  while (!services_.empty()) services_.pop_back();
  hooks_.clear();
  scenes_.clear();
  queries_.clear();
}

// ---- the frame ----

void Runtime::Frame(float dt) {
  // The negated comparison turns NaN into 0 as well as negative values.
  if (!(dt > 0.0f)) dt = 0.0f;
  ++frameCount_;
  unscaledDeltaTime_ = dt;
  deltaTime_ = dt * timeScale_;
  unscaledTime_ += dt;
  time_ += deltaTime_;

  RunHooks(FramePhase::FrameStart);
  loader_->Advance();

  FixedSteps();

  // Taken after the fixed steps, so components they created can get Start and Update in this same
  // frame; those added during Update wait for a later snapshot.
  auto list = Snapshot();
  RunStarts(list);
  for (Behaviour* b : list) {
    if ((b->hooks_ & Behaviour::kUpdateHook) && b->awoken_ && b->started_ &&
        b->IsActiveAndEnabled() && !b->IsDestroying()) {
      b->Update(deltaTime_);
    }
  }

  // Timers run for disabled and inactive components too; only those being destroyed are skipped.
  for (Behaviour* b : list) {
    if (!b->timers_.empty() && !b->IsDestroying()) b->RunTimers(time_);
  }
  tweens_->Update(deltaTime_, unscaledDeltaTime_);

  // Components created during Update or by a timer are in this list, but with started_ still false
  // their LateUpdate waits until a later pass has run Start.
  list = Snapshot();
  for (Behaviour* b : list) {
    if ((b->hooks_ & Behaviour::kLateUpdateHook) && b->awoken_ && b->started_ &&
        b->IsActiveAndEnabled() && !b->IsDestroying()) {
      b->LateUpdate(deltaTime_);
    }
  }

  // Pointers in list may dangle after this call, so it must not be used below.
  RunDestroys();
  loader_->FinishUnloads();

  RunHooks(FramePhase::BeforeRender);
  renderer_->Render(*this);
}

// Spends game time in whole steps and carries the rest to the next frame. With an empty
// accumulator, a delta of 0.05 runs two steps and carries 0.01.
void Runtime::FixedSteps() {
  const double step = kFixedStep;
  accumulator_ += deltaTime_;
  int steps = 0;
  while (accumulator_ + kStepSlack >= step && steps < maxSteps_) {
    accumulator_ -= step;
    ++steps;
    ++fixedStepCount_;
    auto list = Snapshot();
    RunStarts(list);
    for (Behaviour* b : list) {
      if ((b->hooks_ & Behaviour::kFixedUpdateHook) && b->awoken_ && b->started_ &&
          b->IsActiveAndEnabled() && !b->IsDestroying()) {
        b->FixedUpdate(kFixedStep);
      }
    }
    RunHooks(FramePhase::AfterFixedStep);
  }
  // A delta of 1/3 s with ten steps uses 0.2; of the 0.133 left, about 0.013 is kept and 0.12 goes
  // to droppedTime_.
  if (accumulator_ + kStepSlack >= step) {
    // A stall: keep less than one step and drop the rest instead of spiralling.
    double kept = std::fmod(accumulator_, step);
    // A remainder within the slack of a full step would trigger one next frame, so it is dropped
    // too.
    if (kept + kStepSlack >= step) kept = 0.0;
    droppedTime_ += accumulator_ - kept;
    accumulator_ = kept;
  }
  if (accumulator_ < 0.0) accumulator_ = 0.0;
}

void Runtime::Advance(double seconds, float frameDt) {
  if (!(frameDt > 0.0f)) frameDt = 1.0f / 60.0f;
  double remaining = seconds;
  // A sliver left by rounding is not worth a frame of its own.
  const double sliver = frameDt * 1e-4;
  while (remaining > sliver) {
    const float dt = static_cast<float>(std::min<double>(frameDt, remaining));
    Frame(dt);
    remaining -= dt;
  }
}

void Runtime::Tick() {
  const auto now = std::chrono::steady_clock::now();
  float dt = 0.0f;
  // The first Tick, and the first after ResetClock, has no earlier time to measure from and runs a
  // frame of zero length.
  if (hasLastTick_) dt = std::min(kMaxTick, std::chrono::duration<float>(now - lastTick_).count());
  lastTick_ = now;
  hasLastTick_ = true;
  Frame(dt);
}

void Runtime::ResetClock() {
  hasLastTick_ = false;
  accumulator_ = 0.0;
}

std::vector<Behaviour*> Runtime::Snapshot() const {
  return behaviours_;
}

// started_ is set before the call, so a nested pass cannot start a component twice. A component
// that is disabled now is tried again on later passes.
void Runtime::RunStarts(const std::vector<Behaviour*>& list) {
  for (Behaviour* b : list) {
    if (b->awoken_ && !b->started_ && b->IsActiveAndEnabled() && !b->IsDestroying()) {
      b->started_ = true;
      b->Start();
    }
  }
}

// ---- hooks and devices ----

int Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Runtime::RemoveHook(int id) {
  std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
}

void Runtime::RunHooks(FramePhase phase) {
  std::vector<Hook> copy = hooks_;  // a hook may add or remove hooks
  for (Hook& h : copy) {
    if (h.phase != phase) continue;
    // Checked against the current list, so a hook removed by an earlier one in this pass does not
    // run; one added meanwhile waits for the next pass of its phase.
    const bool stillThere = std::any_of(hooks_.begin(), hooks_.end(),
                                        [&](const Hook& other) { return other.id == h.id; });
    if (stillThere) h.fn();
  }
}

void Runtime::SetRenderDevice(std::unique_ptr<RenderDevice> device) {
  renderer_ = device ? std::move(device) : std::make_unique<NullRenderDevice>();
}

void Runtime::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
  audio_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

// ---- scenes and searches ----

Scene& Runtime::CreateScene(std::string name, Scene::State state) {
  InvalidateAllQueries();
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), false, state)));
  return *scenes_.back();
}

void Runtime::RemoveScene(Scene* scene) {
  for (int round = 0; round < kMaxDestroyRounds && !scene->objects_.empty(); ++round) {
    DestroyNow(scene->Objects());
  }
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  InvalidateAllQueries();
}

std::vector<Scene*> Runtime::AllScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) {
    if (s->IsLoaded()) out.push_back(s.get());
  }
  return out;
}

Scene* Runtime::FindScene(std::string_view name) const {
  for (Scene* s : LoadedScenes()) {
    if (s->Name() == name) return s;
  }
  return nullptr;
}

Object* Runtime::FindObject(std::string_view name, bool includeInactive) const {
  for (Scene* s : LoadedScenes()) {
    if (Object* o = s->Find(name, includeInactive)) return o;
  }
  return nullptr;
}

Object* Runtime::FindWithTag(std::string_view tag) const {
  for (Scene* s : LoadedScenes()) {
    auto found = s->FindWithTag(tag);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

std::vector<Object*> Runtime::FindObjectsWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<Object*> out;
  for (Scene* s : LoadedScenes()) {
    for (Object* o : s->FindWithTag(tag, includeInactive)) out.push_back(o);
  }
  return out;
}

// ---- cached component queries ----

const Runtime::ComponentQuery& Runtime::Query(std::type_index type,
                                              void* (*cast)(Behaviour*)) const {
  ComponentQuery& q = queries_[type];
  if (q.valid) return q;
  q.cast = cast;
  q.found.clear();
  for (auto& s : scenes_) {
    if (!s->IsLoaded()) continue;
    for (auto& o : s->objects_) {
      for (auto& c : o->components_) {
        // The void pointer holds the result of a cast to the queried type, and the header's
        // templates must turn it back into that same type. Inactive components are stored too,
        // since Wanted filters on each call.
        if (void* t = cast(c.get())) q.found.emplace_back(c.get(), t);
      }
    }
  }
  q.valid = true;
  return q;
}

// Destroy marks and activity are read at each query, not cached: a marked component can stay in
// the list until it is freed, yet results leave it out at once.
bool Runtime::Wanted(const Behaviour* b, bool includeInactive) {
  const Object& o = *b->object_;
  return !b->destroying_ && !o.IsDestroying() && (includeInactive || o.ActiveInHierarchy());
}

// Runs the stored cast on the component, so it must be called while that component still exists.
void Runtime::InvalidateQueries(Behaviour* changed) {
  for (auto& [type, q] : queries_) {
    if (q.valid && q.cast(changed)) q.valid = false;
  }
}

void Runtime::InvalidateAllQueries() {
  for (auto& [type, q] : queries_) q.valid = false;
}

// ---- component life ----

Runtime::BuildScope::BuildScope(Runtime& runtime) : runtime_(&runtime) {
  ++runtime_->buildDepth_;
}

Runtime::BuildScope::~BuildScope() {
  // Only the outermost scope brings the depth to 0, so a nested builder does not wake a half-built
  // tree.
  if (--runtime_->buildDepth_ == 0) runtime_->FlushAwake();
}

void Runtime::OnComponentAdded(Behaviour* b) {
  behaviours_.push_back(b);
  InvalidateQueries(b);
  if (buildDepth_ > 0 || b->object_->scene_->state_ == Scene::State::Loading) {
    pendingAwake_.push_back(b);
  } else {
    Wake(b);
  }
}

void Runtime::FlushAwake() {
  if (buildDepth_ > 0) return;
  // Components of scenes still loading stay queued until their scene goes live. An Awake may
  // create more components (or flush again itself), so take batches until none is left.
  for (;;) {
    std::vector<Behaviour*> batch;
    // Pulled out of the queue before waking, since Awake may append to pendingAwake_ and
    // reallocate it.
    std::erase_if(pendingAwake_, [&](Behaviour* b) {
      if (b->object_->scene_->state_ == Scene::State::Loading) return false;
      batch.push_back(b);
      return true;
    });
    if (batch.empty()) return;
    for (Behaviour* b : batch) Wake(b);
  }
}

// awoken_ is set first, so a flush started inside Awake cannot wake the component again.
void Runtime::Wake(Behaviour* b) {
  if (b->awoken_ || b->destroyed_) return;
  b->awoken_ = true;
  b->Awake();
  Refresh(b);
}

// live_ records whether OnEnable or OnDisable was sent last, so a repeated call sends nothing. It
// changes before the hook runs, so a nested Refresh compares against the new state.
void Runtime::Refresh(Behaviour* b) {
  if (!b->awoken_ || b->destroyed_) return;
  const bool want = b->IsActiveAndEnabled();
  if (want == b->live_) return;
  b->live_ = want;
  if (want) {
    b->OnEnable();
  } else {
    b->OnDisable();
  }
}

// ---- destruction ----

void Runtime::QueueDestroy(Object* o) {
  if (o->destroying_) return;
  // The whole subtree is marked at once, so component queries skip it from now on although its
  // memory stays until the destroys run.
  std::vector<Object*> todo{o};
  while (!todo.empty()) {
    Object* x = todo.back();
    todo.pop_back();
    if (x->destroying_) continue;
    x->destroying_ = true;
    destroyQueue_.push_back(x);
    for (Object* child : x->children_) todo.push_back(child);
  }
}

void Runtime::QueueDestroy(Behaviour* b) {
  if (b->destroying_) return;
  b->destroying_ = true;
  ++b->object_->componentsVersion_;  // caches of what the object holds skip it from now on
  componentDestroyQueue_.push_back(b);
}

void Runtime::RunDestroys() {
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // Taken out of the member, so anything the hooks destroy queues for the next round instead of
    // growing the list being walked.
    std::vector<Behaviour*> comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Behaviour* b : comps) {
      if (b->object_->destroying_) continue;  // goes with its object below
      if (b->live_) {
        b->live_ = false;
        b->OnDisable();
      }
      // A component that never got Awake gets no OnDestroy.
      if (b->awoken_) b->OnDestroy();
      b->destroyed_ = true;
      b->token_->alive = false;
      std::erase(behaviours_, b);
      std::erase(pendingAwake_, b);
      InvalidateQueries(b);
      Object* owner = b->object_;
      // Erasing the owning pointer frees b, so the token, the lists and the query casts above have
      // to come first.
      std::erase_if(owner->components_, [&](const std::unique_ptr<Behaviour>& c) { return c.get() == b; });
      ++owner->componentsVersion_;
    }
    std::vector<Object*> objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    if (!objects.empty()) DestroyNow(objects);
  }
  Log::Error("runtime: destroy hooks keep destroying; stopped after 64 rounds");
}

void Runtime::DestroyNow(const std::vector<Object*>& objects) {
  // Hooks first, for the objects and for anything a hook parents under them meanwhile;
  // memory is freed only once no hook can run any more.
  std::vector<Object*> dying;
  std::unordered_set<Object*> seen;
  auto collect = [&](Object* root) {
    std::vector<Object*> todo{root};
    while (!todo.empty()) {
      Object* x = todo.back();
      todo.pop_back();
      if (!seen.insert(x).second) continue;
      x->destroying_ = true;
      dying.push_back(x);
      for (Object* child : x->children_) todo.push_back(child);
    }
  };
  for (Object* o : objects) collect(o);
  size_t hooked = 0;
  // Each pass handles the objects found so far, then looks for children that hooks attached
  // meanwhile; those form the next pass.
  while (hooked < dying.size()) {
    const size_t end = dying.size();
    for (size_t i = hooked; i < end; ++i) {
      std::vector<Behaviour*> comps;
      for (auto& c : dying[i]->components_) comps.push_back(c.get());
      // All OnDisable calls of an object come before its first OnDestroy.
      for (Behaviour* b : comps) {
        if (b->live_) {
          b->live_ = false;
          b->OnDisable();
        }
      }
      for (Behaviour* b : comps) {
        if (b->awoken_ && !b->destroyed_) b->OnDestroy();
        b->destroyed_ = true;
      }
    }
    hooked = end;
    for (size_t i = 0; i < end; ++i) {
      for (Object* child : dying[i]->children_) {
        if (!seen.count(child)) collect(child);
      }
    }
  }
  std::unordered_set<Behaviour*> deadComps;
  for (Object* o : dying) {
    // Cleared after the hooks have run, so Refs to the dying objects still resolve inside
    // OnDestroy.
    o->token_->alive = false;
    for (auto& c : o->components_) {
      c->destroyed_ = true;
      c->token_->alive = false;
      deadComps.insert(c.get());
    }
    // Only a surviving parent needs its child list trimmed; a dying one is freed as well.
    if (o->parent_ && !seen.count(o->parent_)) std::erase(o->parent_->children_, o);
  }
  // Many at once (a map unloading): making the lists again is cheaper than checking each.
  if (deadComps.size() > 64) {
    InvalidateAllQueries();
  } else {
    for (Behaviour* b : deadComps) InvalidateQueries(b);
  }
  std::erase_if(behaviours_, [&](Behaviour* b) { return deadComps.count(b) != 0; });
  std::erase_if(pendingAwake_, [&](Behaviour* b) { return deadComps.count(b) != 0; });
  std::erase_if(componentDestroyQueue_, [&](Behaviour* b) { return deadComps.count(b) != 0; });
  // A hook may have queued objects that died in this call; entries left behind would point at
  // freed memory.
  std::erase_if(destroyQueue_, [&](Object* o) { return seen.count(o) != 0; });
  for (auto& s : scenes_) {
    std::erase_if(s->objects_,
                  [&](const std::unique_ptr<Object>& o) { return seen.count(o.get()); });
  }
}

}  // namespace engine
