/*
 * Plays damage texts and a hit effect in a fresh scene and follows each from showing to hiding and
 * back into its pool. The scene helper resets the pool and template singletons, registers the
 * effect views and only then creates the text pool. The tests advance the runtime frame by frame
 * and compare the active flag with the pool's size.
 */
#include <gtest/gtest.h>

#include "creatures/ShengWuClass.h"
#include "creatures/TX_TextPool.h"
#include "creatures/TeXiao.h"
#include "creatures/TextTeXiao.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "pool/PoolManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The views are registered after the template reset, which would otherwise discard them. The
// destructor body resets the singletons while the runtime still exists, since members are
// destroyed after it.
struct TextScene {
  engine::Runtime runtime;
  TX_TextPool* pool = nullptr;
  TextScene() {
    PoolManager::ResetInstance();
    engine::Templates::ResetInstance();
    RegisterTeXiaoViews();
    pool = runtime.StartScene().CreateObject("TX_TextPool").AddComponent<TX_TextPool>();
  }
  ~TextScene() {
    PoolManager::ResetInstance();
    engine::Templates::ResetInstance();
  }
  // A pool that does not exist yet counts as 0, the same as an empty one.
  size_t Pooled(const char* name) const {
    const PoolStack* p = PoolManager::Instance().GetPool(name);
    return p ? p->stack.size() : 0;
  }
};

// Returns null for no text and for several, so comparing the result with an earlier pointer also
// proves that no second text was created.
engine::Object* OnlyText(engine::Runtime& rt) {
  auto texts = rt.FindComponents<engine::TextRenderer>(true);
  return texts.size() == 1 ? &texts[0]->GetObject() : nullptr;
}

TEST(TextTeXiao, JumpsAwayFromTheAttackerThenReturnsToItsPoolAndIsReused) {
  struct Case {
    float attackerX;
    float direction;  // of the jump in x
  };
  for (Case c : {Case{50, -1}, Case{-50, 1}}) {
    TextScene s;
    s.pool->PlayDamageTextTX(DamageEnum::Fire, c.attackerX, 0, 0, 0, "123");
    engine::Object* text = OnlyText(s.runtime);
    ASSERT_NE(text, nullptr);
    const engine::Vec2 start = text->LocalPosition();
    auto* label = text->GetComponent<engine::TextRenderer>();
    EXPECT_EQ(label->Text(), "123");
    EXPECT_EQ(label->GetColor(), ShengWuClass::DamageColor(DamageEnum::Fire));
    EXPECT_EQ(label->SortingLayer(), engine::sorting::kText);

    s.runtime.Advance(0.5f, kFrame);
    EXPECT_TRUE(text->ActiveSelf()) << "still jumping";
    // Multiplying by the direction turns both cases into one check: with the attacker at 50, a
    // move of -8 in x gives 8, which exceeds 5.
    EXPECT_GT((text->LocalPosition().x - start.x) * c.direction, 5.0f);
    EXPECT_EQ(s.Pooled(TX_TextPool::kPool), 0u);

    // The total is now 1.1, so the jump has to end between 0.5 and 1.1.
    s.runtime.Advance(0.6f, kFrame);
    EXPECT_FALSE(text->ActiveSelf()) << "hidden once its jump ended";
    EXPECT_EQ(s.Pooled(TX_TextPool::kPool), 1u);

    s.pool->PlayDamageTextTX(DamageEnum::Cold, c.attackerX, 0, 0, 0, "7");
    EXPECT_EQ(OnlyText(s.runtime), text) << "the pooled text is used again";
    EXPECT_TRUE(text->ActiveSelf());
    EXPECT_EQ(s.Pooled(TX_TextPool::kPool), 0u);
  }
}

TEST(TextTeXiao, HitEffectsDrawAboveTheWorldAndBurstWhenPlayed) {
  TextScene s;
  engine::Object* o =
      engine::Templates::Instance().Instantiate("TeXiao/TX_Hit", s.pool->GetObject());
  ASSERT_NE(o, nullptr);
  auto* sprite = o->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->SortingLayer(), engine::sorting::kEffect);
  EXPECT_EQ(sprite->Path(), "TeXiao/TX_Hit");
  s.runtime.Advance(kFrame, kFrame);
  auto* effect = o->GetComponent<TeXiao>();
  effect->SetTX();
  EXPECT_TRUE(o->GetComponent<engine::Animator>()->IsPlaying("Play"));
  s.runtime.Advance(0.5f, kFrame);
  EXPECT_FALSE(o->ActiveSelf());
  // The pool's name is the last part of the template path "TeXiao/TX_Hit".
  EXPECT_EQ(s.Pooled("TX_Hit"), 1u);
}

}  // namespace
