/*
 * Builds short keyframe clips for UI objects; where a clip fades out, its late keys are counted
 * back from the end, so a longer duration stretches the hold and leaves the fades alone.
 */
#include "engine/ui/UiClips.h"

namespace engine::ui::uiclips {

namespace {

AnimTrack Track(AnimChannel ch, std::vector<AnimKey> keys) {
  return AnimTrack{"", ch, std::move(keys)};
}

}  // namespace

AnimClip RiseAndFade(float d, float rise) {
  AnimClip c;
  c.length = d;
  // With the defaults it starts at -20, reaches 0 at 0.18 s, holds until 1.85 s and ends at 40.
  // Keys stay in time order only while d is above 0.53.
  c.tracks.push_back(Track(
      AnimChannel::OffsetY,
      {{0, -rise * 0.5f}, {0.18f, 0, Ease::OutQuad}, {d - 0.35f, 0}, {d, rise, Ease::InQuad}}));
  c.tracks.push_back(Track(AnimChannel::Alpha, {{0, 0}, {0.15f, 1}, {d - 0.35f, 1}, {d, 0}}));
  c.tracks.push_back(Track(AnimChannel::Scale, {{0, 0.85f}, {0.18f, 1, Ease::OutBack}, {d, 1}}));
  return c;
}

AnimClip SlideInAndFade(float d, float from) {
  AnimClip c;
  c.length = d;
  c.tracks.push_back(Track(AnimChannel::OffsetX, {{0, from}, {0.25f, 0, Ease::OutCubic}, {d, 0}}));
  c.tracks.push_back(Track(AnimChannel::Alpha, {{0, 0}, {0.2f, 1}, {d - 0.4f, 1}, {d, 0}}));
  return c;
}

AnimClip PopIn(float d) {
  AnimClip c;
  c.length = d;
  c.tracks.push_back(Track(AnimChannel::Scale, {{0, 0.9f}, {d, 1, Ease::OutBack}}));
  c.tracks.push_back(Track(AnimChannel::Alpha, {{0, 0}, {d * 0.6f, 1}}));
  return c;
}

AnimClip FadeInOut(float d) {
  AnimClip c;
  c.length = d;
  // Needs d above 0.7 to keep its keys in order.
  c.tracks.push_back(Track(AnimChannel::Alpha, {{0, 0}, {0.2f, 1}, {d - 0.5f, 1}, {d, 0}}));
  return c;
}

}  // namespace engine::ui::uiclips
