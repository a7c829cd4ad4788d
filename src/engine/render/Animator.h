#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace engine {

class Sprite;
class Tweens;

/// One animated value of a clip, keyed over time (seconds from the clip's start).
struct AnimKey {
  float time = 0.0f;
  float value = 0.0f;
  Ease ease = Ease::Linear;  ///< easing from the previous key to this one
};

enum class AnimChannel { OffsetX, OffsetY, ScaleX, ScaleY, Scale, Rotation, Alpha };

struct AnimTrack {
  std::string target;  ///< child path under the animator's object ("" = the object itself)
  AnimChannel channel = AnimChannel::OffsetY;
  std::vector<AnimKey> keys;
};

struct AnimFrame {
  std::string path;  ///< picture shown on the frame target's Sprite
  float duration = 0.1f;
};

/// A small clip: keyed pose tracks (added on top of the renderers' transforms through
/// their RenderPose), a picture sequence, and optionally engine tweens it starts. It ends
/// when its length has passed and its tween is done; a looping clip never ends by itself.
struct AnimClip {
  std::string name;
  float length = 0.0f;  ///< at least the last key and the frames' total
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::string frameTarget;  ///< child path of the Sprite whose picture the frames set
  std::vector<AnimFrame> frames;
  /// Started with the clip (jumps, shakes, colour changes); its completion is awaited.
  std::function<TweenHandle(Object& root, Tweens& tweens)> tween;
};

/// The shared definition: which clip a trigger plays and which loop a flag holds.
class AnimatorController {
 public:
  AnimatorController& OnTrigger(std::string trigger, AnimClip clip);
  AnimatorController& WhileFlag(std::string flag, AnimClip loop);
  const AnimClip* TriggerClip(std::string_view trigger) const;
  const AnimClip* FlagClip(std::string_view flag) const;

 private:
  std::map<std::string, AnimClip, std::less<>> triggers_;
  std::map<std::string, AnimClip, std::less<>> flags_;
};

/// Plays the clips of a controller on its object: SetTrigger("Hit") plays the trigger's
/// clip once (a new trigger of the same clip restarts it), SetBool("IsMove", true) holds the
/// flag's loop until the flag drops. When a one-shot clip ends, the end listeners hear its
/// name (a floating text returns to its pool there). A trigger with no clip only calls the
/// listeners at once, so game logic waiting for an end never hangs on missing art.
class Animator : public Behaviour {
 public:
  using EndListener = std::function<void(std::string_view clip)>;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;
  /// Runs on unscaled time (UI during a pause).
  void SetUnscaled(bool on) { unscaled_ = on; }
  /// Adds a listener for clip ends; returns its id for RemoveEndListener.
  int AddEndListener(EndListener fn);
  void RemoveEndListener(int id);
  bool IsPlaying(std::string_view clip) const;
  /// Stops every clip at once without end events and clears the poses.
  void StopAll();

  void Update(float dt) override;
  void OnDisable() override;

 private:
  struct Playing {
    const AnimClip* clip = nullptr;
    std::string key;  // trigger or flag name
    bool fromFlag = false;
    float time = 0.0f;
    TweenHandle tween;
    std::string basePath;  // the frame target's picture before the clip
  };
  void Start(const AnimClip& clip, std::string key, bool fromFlag);
  void Finish(size_t index, bool notify);
  void ApplyPoses();
  void ResetPoses();
  Object* Target(const std::string& path) const;
  Sprite* FrameSprite(const AnimClip& clip) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, bool, std::less<>> flags_;
  std::vector<Playing> playing_;
  std::vector<std::pair<int, EndListener>> listeners_;
  std::vector<Ref<Object>> posed_;
  int nextListener_ = 1;
  bool unscaled_ = false;
};

/// Ready-made clips for triggers and flags; all small and cheap.
namespace clips {
/// Grows in from `from` with a little overshoot (texts, toasts, emotes).
AnimClip Pop(float duration = 0.25f, float from = 0.3f);
/// A hop up and down while a flag holds (moving), on `target` (a child path or "").
AnimClip Bob(std::string target = "", float height = 1.5f, float period = 0.36f);
/// A burst: grows and fades out over `duration` (hit effects).
AnimClip Burst(float duration = 0.3f);
/// Pops in, holds, fades out over `duration` (floating combat text).
AnimClip FloatText(float duration = 1.0f);
}  // namespace clips

}  // namespace engine
