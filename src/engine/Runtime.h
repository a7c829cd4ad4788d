#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class AudioDevice;
class Behaviour;
class Object;
class RenderDevice;
class SceneLoader;
class Tweens;

/// Points of the frame where other engine modules plug in (physics, http, input).
/// Base of the engine services that live exactly as long as one runtime (physics, path
/// finding). Made on first use by Runtime::Service<T>() with the runtime as the argument and
/// destroyed after the runtime's objects, so components may reach them until the end.
class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
};

enum class FramePhase {
  FrameStart,      ///< first thing in a frame (input, network polling)
  AfterFixedStep,  ///< after the FixedUpdate hooks of every fixed step (physics)
  BeforeRender,    ///< after the deferred destroys, before the render device draws
};

/// The game loop. One Frame(dt):
///  1. FrameStart hooks (network polls), then one build step of a pending scene load;
///  2. fixed steps of 0.02 s from an accumulator, at most MaxStepsPerFrame (the rest of a
///     stall is dropped): Start where due, FixedUpdate, AfterFixedStep hooks;
///  3. Start where due, then Update(dt);
///  4. timed calls (Invoke), then tweens;
///  5. LateUpdate(dt);
///  6. the deferred destroys (OnDisable, OnDestroy; Refs turn absent) and scene unloads;
///  7. BeforeRender hooks and the render device.
/// Everything runs on this one thread.
class Runtime {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr int kMaxStepsPerFrame = 10;

  /// The game's runtime, created on first use.
  static Runtime& Instance();
  /// Destroys the runtime with every scene and object (tests start fresh).
  static void ResetInstance();

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Runs one frame of dt seconds of real time (scaled by TimeScale for game time).
  void Frame(float dt);
  /// Runs frames of `frameDt` until `seconds` have passed (the last frame may be shorter).
  void Advance(double seconds, float frameDt = 1.0f / 60.0f);
  /// One frame measured on the wall clock since the previous Tick (or ResetClock), counted as
  /// at most kMaxTick: after a stall (a load, a dragged window, a busy machine) animations,
  /// fades and timers go on from where they were instead of jumping ahead, as the fixed
  /// steps drop such a stall too.
  void Tick();
  static constexpr float kMaxTick = 1.0f / 3.0f;
  /// Forgets the time since the last frame and the fixed-step remainder, so a long load is
  /// not caught up afterwards.
  void ResetClock();

  uint64_t FrameCount() const { return frameCount_; }
  uint64_t FixedStepCount() const { return fixedStepCount_; }
  /// Scaled game time since start, and this frame's scaled delta.
  double Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  double UnscaledTime() const { return unscaledTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  int MaxStepsPerFrame() const { return maxSteps_; }
  void SetMaxStepsPerFrame(int steps) { maxSteps_ = steps < 1 ? 1 : steps; }
  /// Game time dropped by the bounded catch-up so far.
  double DroppedTime() const { return droppedTime_; }

  /// The persistent start scene.
  Scene& StartScene() { return *scenes_.front(); }
  /// Loaded scenes, the start scene first (scenes still loading are not listed).
  std::vector<Scene*> LoadedScenes() const;
  /// Every scene, also those still loading or unloading this frame.
  std::vector<Scene*> AllScenes() const;
  /// The first loaded scene of that name, or nullptr.
  Scene* FindScene(std::string_view name) const;
  SceneLoader& Loader() { return *loader_; }
  Tweens& GetTweens() { return *tweens_; }

  /// Searches of all loaded scenes.
  Object* FindObject(std::string_view name, bool includeInactive = false) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
  /// Every component of type T (or derived, or implementing T) on the loaded scenes, in
  /// scene, object and component order; inactive objects only when asked. The list of
  /// candidates is kept per type and made again only after a component that is a T came or
  /// went, or scenes or objects moved, so a query each frame costs no casts.
  template <typename T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    const ComponentQuery& q = Query(typeid(T), &CastTo<T>);
    std::vector<T*> out;
    out.reserve(q.found.size());
    for (const auto& [b, t] : q.found) {
      if (Wanted(b, includeInactive)) out.push_back(static_cast<T*>(t));
    }
    return out;
  }
  template <typename T>
  T* FindComponent(bool includeInactive = false) const {
    for (const auto& [b, t] : Query(typeid(T), &CastTo<T>).found) {
      if (Wanted(b, includeInactive)) return static_cast<T*>(t);
    }
    return nullptr;
  }

  /// Adds a hook; the returned id removes it.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  /// The runtime's one service of type T (derived from RuntimeService), made on first use.
  template <typename T>
  T& Service() {
    static_assert(std::is_base_of_v<RuntimeService, T>, "services derive from RuntimeService");
    if (T* found = FindService<T>()) return *found;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    services_.push_back(std::move(made));
    return ref;
  }
  /// The service of type T when it was made already, else nullptr.
  template <typename T>
  T* FindService() const {
    for (const auto& s : services_) {
      if (T* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  /// The render and audio seams; null devices until a backend is installed.
  void SetRenderDevice(std::unique_ptr<RenderDevice> device);
  RenderDevice& Renderer() { return *renderer_; }
  void SetAudioDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& Audio() { return *audio_; }

  /// While a BuildScope lives, new components wait with Awake/OnEnable until the outermost
  /// scope ends, so a builder can configure a whole object tree first.
  class BuildScope {
   public:
    explicit BuildScope(Runtime& runtime);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Runtime* runtime_;
  };

 private:
  friend class Object;
  friend class Behaviour;
  friend class Scene;
  friend class SceneLoader;

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  // The candidates of one component type: each component with its pointer as that type.
  struct ComponentQuery {
    void* (*cast)(Behaviour*) = nullptr;
    std::vector<std::pair<Behaviour*, void*>> found;
    bool valid = false;
  };
  template <typename T>
  static void* CastTo(Behaviour* b) {
    return dynamic_cast<T*>(b);
  }
  const ComponentQuery& Query(std::type_index type, void* (*cast)(Behaviour*)) const;
  static bool Wanted(const Behaviour* b, bool includeInactive);
  // A component of those types came or goes; every cached type when scenes or objects move.
  void InvalidateQueries(Behaviour* changed);
  void InvalidateAllQueries();

  void Teardown();
  Scene& CreateScene(std::string name, Scene::State state);
  void RemoveScene(Scene* scene);
  void OnComponentAdded(Behaviour* b);
  void FlushAwake();
  void Wake(Behaviour* b);
  void Refresh(Behaviour* b);
  void QueueDestroy(Object* o);
  void QueueDestroy(Behaviour* b);
  void RunDestroys();
  void DestroyNow(const std::vector<Object*>& objects);
  void RunHooks(FramePhase phase);
  std::vector<Behaviour*> Snapshot() const;
  void RunStarts(const std::vector<Behaviour*>& list);
  void FixedSteps();

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<RenderDevice> renderer_;
  std::unique_ptr<AudioDevice> audio_;
  std::vector<Behaviour*> behaviours_;  // every live component, creation order
  std::vector<Behaviour*> pendingAwake_;
  std::vector<Object*> destroyQueue_;
  std::vector<Behaviour*> componentDestroyQueue_;
  std::vector<Hook> hooks_;
  std::vector<std::unique_ptr<RuntimeService>> services_;
  mutable std::unordered_map<std::type_index, ComponentQuery> queries_;
  int nextHookId_ = 1;
  int buildDepth_ = 0;
  bool tearingDown_ = false;

  uint64_t frameCount_ = 0;
  uint64_t fixedStepCount_ = 0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double accumulator_ = 0.0;
  double droppedTime_ = 0.0;
  int maxSteps_ = kMaxStepsPerFrame;
  std::chrono::steady_clock::time_point lastTick_;
  bool hasLastTick_ = false;
};

}  // namespace engine
