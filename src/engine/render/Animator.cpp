/*
 * Plays keyed, framed and tweened clips on an object by rebuilding its render poses from scratch.
 * Triggers and flags look up a clip in the controller and add an entry to playing_, which points
 * into that controller. Update advances the entries, swaps pictures, finishes one-shot clips and
 * tells the listeners, then reapplies the poses of what remains. posed_ remembers the touched
 * objects, so they can be reset even after their clip is gone.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

namespace {

// Keys must be sorted by time; outside their range the first or last value holds. Linear keys (0,
// 0.92) and (0.18, 1.04) at t = 0.09 give u = 0.5 and a value of 0.98.
float Sample(const std::vector<AnimKey>& keys, float t) {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const AnimKey& a = keys[i - 1];
    const AnimKey& b = keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      const float u = span > 0.0f ? (t - a.time) / span : 1.0f;
      return a.value + (b.value - a.value) * ApplyEase(b.ease, u);
    }
  }
  return keys.back().value;
}

// Takes the longest of the stated length, the last key times and the summed frames. Pop() leaves
// length at 0, so its last key makes it 0.25 seconds.
float ClipLength(const AnimClip& clip) {
  float len = clip.length;
  for (const AnimTrack& t : clip.tracks) {
    if (!t.keys.empty()) len = std::max(len, t.keys.back().time);
  }
  float frames = 0.0f;
  for (const AnimFrame& f : clip.frames) frames += f.duration;
  return std::max(len, frames);
}

void ForEachPose(Object& o, const std::function<void(RenderPose&)>& fn) {
  for (const auto& c : o.Components()) {
    if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) fn(s->Pose());
    if (auto* t = dynamic_cast<TextRenderer*>(c.get())) fn(t->Pose());
    if (auto* p = dynamic_cast<PoseTarget*>(c.get())) fn(p->AnimPose());
  }
}

}  // namespace

AnimatorController& AnimatorController::OnTrigger(std::string trigger, AnimClip clip) {
  // IsPlaying and the end listeners go by the clip's name, so an unnamed clip borrows the
  // trigger's. This must happen before trigger is moved from.
  if (clip.name.empty()) clip.name = trigger;
  triggers_[std::move(trigger)] = std::move(clip);
  return *this;
}

AnimatorController& AnimatorController::WhileFlag(std::string flag, AnimClip loop) {
  if (loop.name.empty()) loop.name = flag;
  loop.loop = true;
  flags_[std::move(flag)] = std::move(loop);
  return *this;
}

const AnimClip* AnimatorController::TriggerClip(std::string_view trigger) const {
  auto it = triggers_.find(trigger);
  return it == triggers_.end() ? nullptr : &it->second;
}

const AnimClip* AnimatorController::FlagClip(std::string_view flag) const {
  auto it = flags_.find(flag);
  return it == flags_.end() ? nullptr : &it->second;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Running clips point into the old controller, so they must end before it is released.
  StopAll();
  controller_ = std::move(controller);
  // Flags outlive the controller: those still on start their loop from the new one. SetBool only
  // writes an existing key here, so the iteration stays valid.
  for (auto& [flag, on] : flags_) {
    if (on) SetBool(std::string(flag), true);
  }
}

void Animator::SetTrigger(std::string_view trigger) {
  const AnimClip* clip = controller_ ? controller_->TriggerClip(trigger) : nullptr;
  // With no clip the listeners hear the trigger's own name. They run from a copy because a
  // callback may add or remove listeners.
  if (!clip) {
    const std::string name(trigger);
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn(name);
    return;
  }
  // A run still in progress is cut off without an end event. The fromFlag test leaves a loop with
  // the same key alone.
  for (size_t i = 0; i < playing_.size(); ++i) {
    if (!playing_[i].fromFlag && playing_[i].key == trigger) {
      Finish(i, false);
      break;
    }
  }
  Start(*clip, std::string(trigger), false);
}

// The value is stored even if the flag has no clip, so SetController can start the loop later.
// Starting depends on what is running, not on the old value: repeating true does not restart a
// loop, but brings it back after StopAll.
void Animator::SetBool(std::string_view flag, bool value) {
  auto it = flags_.find(flag);
  const bool was = it != flags_.end() && it->second;
  flags_[std::string(flag)] = value;
  const AnimClip* clip = controller_ ? controller_->FlagClip(flag) : nullptr;
  if (!clip) return;
  const bool running = std::any_of(playing_.begin(), playing_.end(),
                                   [&](const Playing& p) { return p.fromFlag && p.key == flag; });
  if (value && !running) {
    Start(*clip, std::string(flag), true);
  } else if (!value && (was || running)) {
    for (size_t i = 0; i < playing_.size(); ++i) {
      if (playing_[i].fromFlag && playing_[i].key == flag) {
        Finish(i, false);
        break;
      }
    }
    // Finish returns before reposing when it does not notify, so the dropped loop's pose is
    // cleared here.
    ApplyPoses();
  }
}

bool Animator::GetBool(std::string_view flag) const {
  auto it = flags_.find(flag);
  return it != flags_.end() && it->second;
}

int Animator::AddEndListener(EndListener fn) {
  listeners_.emplace_back(nextListener_, std::move(fn));
  return nextListener_++;
}

void Animator::RemoveEndListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool Animator::IsPlaying(std::string_view clip) const {
  return std::any_of(playing_.begin(), playing_.end(),
                     [&](const Playing& p) { return p.clip->name == clip; });
}

// Ending the newest first matters when clips share a Sprite: each puts back the picture it found,
// so the oldest one's base picture is what remains.
void Animator::StopAll() {
  while (!playing_.empty()) Finish(playing_.size() - 1, false);
  ResetPoses();
}

void Animator::OnDisable() {
  StopAll();
}

void Animator::Start(const AnimClip& clip, std::string key, bool fromFlag) {
  Playing p;
  p.clip = &clip;
  p.key = std::move(key);
  p.fromFlag = fromFlag;
  if (Sprite* s = FrameSprite(clip)) p.basePath = s->Path();
  if (clip.tween) p.tween = clip.tween(GetObject(), GetRuntime().GetTweens());
  playing_.push_back(std::move(p));
  ApplyPoses();
}

void Animator::Finish(size_t index, bool notify) {
  // Taken out of playing_ first, so a listener sees the clip as ended and may start or stop
  // others.
  Playing done = std::move(playing_[index]);
  playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(index));
  if (!done.clip->frames.empty()) {
    if (Sprite* s = FrameSprite(*done.clip)) s->SetPath(done.basePath);
  }
  if (!notify) {
    done.tween.Kill();
    return;
  }
  ApplyPoses();
  // Copied because a listener may replace the controller, and the clip with it.
  const std::string name = done.clip->name;
  auto listeners = listeners_;  // a listener may hide the object and stop everything
  for (auto& [id, fn] : listeners) fn(name);
}

void Animator::Update(float dt) {
  const float step = unscaled_ ? GetRuntime().UnscaledDeltaTime() : dt;
  for (auto& p : playing_) p.time += step;
  // Frames first, then the clips that ended, then the poses of what still plays.
  for (auto& p : playing_) {
    if (p.clip->frames.empty()) continue;
    float total = 0.0f;
    for (const AnimFrame& f : p.clip->frames) total += f.duration;
    // Loops wrap on the frames' total; one-shots run on and stay at the last frame. With three
    // frames of 0.1, t = 0.25 loses 0.1 twice and the remaining 0.05 falls in the third.
    float t = p.clip->loop && total > 0.0f ? std::fmod(p.time, total) : p.time;
    const AnimFrame* shown = &p.clip->frames.back();
    for (const AnimFrame& f : p.clip->frames) {
      if (t < f.duration) {
        shown = &f;
        break;
      }
      t -= f.duration;
    }
    if (Sprite* s = FrameSprite(*p.clip); s && s->Path() != shown->path) s->SetPath(shown->path);
  }
  for (size_t i = 0; i < playing_.size();) {
    const Playing& p = playing_[i];
    // Finish erases entry i and the next one moves into its place, so i advances only when nothing
    // ended. p must not be used after that call.
    if (!p.clip->loop && p.time >= ClipLength(*p.clip) && !p.tween.IsActive()) {
      Finish(i, true);
      if (!IsActiveAndEnabled()) return;
      continue;
    }
    ++i;
  }
  ApplyPoses();
}

Object* Animator::Target(const std::string& path) const {
  return path.empty() ? &GetObject() : GetObject().FindChild(path);
}

Sprite* Animator::FrameSprite(const AnimClip& clip) const {
  if (clip.frames.empty()) return nullptr;
  Object* o = Target(clip.frameTarget);
  return o ? o->GetComponent<Sprite>() : nullptr;
}

void Animator::ResetPoses() {
  for (const Ref<Object>& o : posed_) {
    if (o) ForEachPose(*o, [](RenderPose& pose) { pose = RenderPose{}; });
  }
  posed_.clear();
}

// Starting from default poses keeps values from piling up frame after frame. Offsets and rotations
// of overlapping clips add up, while scales and alpha multiply: 1.2 and 0.5 give 0.6.
void Animator::ApplyPoses() {
  ResetPoses();
  for (const Playing& p : playing_) {
    const float len = ClipLength(*p.clip);
    const float t = p.clip->loop && len > 0.0f ? std::fmod(p.time, len) : p.time;
    for (const AnimTrack& track : p.clip->tracks) {
      Object* o = Target(track.target);
      if (!o) continue;
      if (std::none_of(posed_.begin(), posed_.end(),
                       [o](const Ref<Object>& r) { return r.Get() == o; })) {
        posed_.emplace_back(o);
      }
      const float v = Sample(track.keys, t);
      ForEachPose(*o, [&](RenderPose& pose) {
        switch (track.channel) {
          case AnimChannel::OffsetX:
            pose.offset.x += v;
            break;
          case AnimChannel::OffsetY:
            pose.offset.y += v;
            break;
          case AnimChannel::ScaleX:
            pose.scale.x *= v;
            break;
          case AnimChannel::ScaleY:
            pose.scale.y *= v;
            break;
          case AnimChannel::Scale:
            pose.scale = pose.scale * v;
            break;
          case AnimChannel::Rotation:
            pose.rotation += v;
            break;
          case AnimChannel::Alpha:
            pose.alpha *= v;
            break;
        }
      });
    }
  }
}

namespace clips {

AnimClip Pop(float duration, float from) {
  AnimClip c;
  c.tracks.push_back(
      {"",
       AnimChannel::Scale,
       {{0.0f, from}, {duration * 0.7f, 1.15f, Ease::OutQuad}, {duration, 1.0f, Ease::InOutQuad}}});
  return c;
}

// Both tracks end on the value they start with, so the loop wraps without a jump.
AnimClip Bob(std::string target, float height, float period) {
  AnimClip c;
  c.loop = true;
  c.length = period;
  c.tracks.push_back(
      {target,
       AnimChannel::OffsetY,
       {{0.0f, 0.0f}, {period * 0.5f, height, Ease::OutQuad}, {period, 0.0f, Ease::InQuad}}});
  c.tracks.push_back({std::move(target),
                      AnimChannel::ScaleY,
                      {{0.0f, 0.92f}, {period * 0.5f, 1.04f}, {period, 0.92f}}});
  return c;
}

AnimClip Burst(float duration) {
  AnimClip c;
  c.tracks.push_back({"",
                      AnimChannel::Scale,
                      {{0, 0.4f}, {duration * 0.4f, 1.2f, Ease::OutQuad}, {duration, 1.35f}}});
  c.tracks.push_back(
      {"", AnimChannel::Alpha, {{0, 1}, {duration * 0.5f, 1}, {duration, 0, Ease::InQuad}}});
  c.tracks.push_back({"", AnimChannel::Rotation, {{0, 0}, {duration, 25.0f}}});
  return c;
}

// The landing at 0.12 seconds is fixed, not scaled, so duration must be longer for the keys to
// stay in order.
AnimClip FloatText(float duration) {
  AnimClip c;
  c.tracks.push_back(
      {"", AnimChannel::Scale, {{0, 1.8f}, {0.12f, 1.0f, Ease::OutQuad}, {duration, 0.9f}}});
  c.tracks.push_back(
      {"", AnimChannel::Alpha, {{0, 1}, {duration * 0.65f, 1}, {duration, 0, Ease::InQuad}}});
  return c;
}

}  // namespace clips

}  // namespace engine
