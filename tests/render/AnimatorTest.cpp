/*
 * Checks how an animator turns triggers and flags into running clips, and when it reports their
 * end. Each test advances its own runtime by hand, then reads the sprite's picture and offset, the
 * object's position or the collected end names.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Tweens.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

using engine::AnimChannel;
using engine::AnimClip;

namespace {
// Members are built in the order declared: the runtime first, then the object in its scene, then
// the components on it. The end listener captures this, so a rig must stay where it was built.
struct Rig {
  engine::Runtime runtime;
  engine::Object& root = runtime.StartScene().CreateObject("Root");
  engine::SpriteRenderer* sprite = root.AddComponent<engine::SpriteRenderer>();
  engine::Animator* animator = root.AddComponent<engine::Animator>();
  std::vector<std::string> ended;
  Rig() {
    auto c = std::make_shared<engine::AnimatorController>();
    AnimClip hop;
    // The offset track lasts 1.0 but the two pictures only 0.5 together; the end event waits for
    // the longer one.
    hop.tracks.push_back({"", AnimChannel::OffsetY, {{0, 0}, {0.5f, 10}, {1.0f, 0}}});
    hop.frames = {{"A", 0.25f}, {"B", 0.25f}};
    c->OnTrigger("Play", hop);
    c->WhileFlag("IsMove", engine::clips::Bob("", 2.0f, 0.4f));
    animator->SetController(c);
    sprite->SetPath("Base");
    animator->AddEndListener([this](std::string_view n) { ended.emplace_back(n); });
  }
};
}  // namespace

TEST(Animator, ATriggerPlaysItsClipAndFiresTheEndEventOnce) {
  Rig r;
  r.animator->SetTrigger("Play");
  r.runtime.Advance(0.1);
  EXPECT_EQ(r.sprite->Path(), "A");
  // 0.1 + 0.4 lands on the middle key, where the offset peaks at 10. The tolerance leaves room for
  // a small difference in time.
  r.runtime.Advance(0.4);
  EXPECT_NEAR(r.sprite->Pose().offset.y, 10.0f, 0.6f);
  EXPECT_EQ(r.sprite->Path(), "B");
  EXPECT_TRUE(r.ended.empty());
  r.runtime.Advance(0.6);
  EXPECT_EQ(r.ended, std::vector<std::string>{"Play"});
  EXPECT_EQ(r.sprite->Path(), "Base") << "the picture before the clip comes back";
  EXPECT_FLOAT_EQ(r.sprite->Pose().offset.y, 0.0f);
  r.runtime.Advance(1.0);
  EXPECT_EQ(r.ended.size(), 1u);
}

TEST(Animator, FlagsHoldTheirLoopAndUnknownTriggersEndAtOnce) {
  Rig r;
  r.animator->SetBool("IsMove", true);
  r.runtime.Advance(3.1);
  EXPECT_TRUE(r.animator->IsPlaying("IsMove"));
  EXPECT_TRUE(r.ended.empty()) << "a loop never ends by itself";
  r.animator->SetBool("IsMove", false);
  // Clearing the flag stops the loop and resets the offset at once, without another Advance.
  EXPECT_FALSE(r.animator->IsPlaying("IsMove"));
  EXPECT_FLOAT_EQ(r.sprite->Pose().offset.y, 0.0f);

  r.animator->SetTrigger("TanRuTiShi");  // no clip for it: the end comes at once
  // Code that waits for the end event is therefore not left waiting when a trigger has no clip.
  EXPECT_EQ(r.ended, std::vector<std::string>{"TanRuTiShi"});
}

TEST(Animator, AClipWithATweenEndsWhenTheTweenDoes) {
  Rig r;
  auto c = std::make_shared<engine::AnimatorController>();
  AnimClip jump;
  // The clip has no tracks or frames, so the tween alone sets its length of 1.0: still running at
  // 0.9, ended by 1.1. The object stays at the place it jumped to.
  jump.tween = [](engine::Object& o, engine::Tweens& tw) {
    return tw.JumpLocal(o, {25, 30}, 10, 1, 1.0f);
  };
  c->OnTrigger("Play", jump);
  r.animator->SetController(c);
  r.animator->SetTrigger("Play");
  r.runtime.Advance(0.9);
  EXPECT_TRUE(r.ended.empty());
  r.runtime.Advance(0.2);
  EXPECT_EQ(r.ended, std::vector<std::string>{"Play"});
  EXPECT_NEAR(r.root.LocalPosition().x, 25.0f, 1e-3);
}
