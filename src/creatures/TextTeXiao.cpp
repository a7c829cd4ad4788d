#include "creatures/TextTeXiao.h"

#include <memory>

#include "creatures/TX_TextPool.h"
#include "creatures/TeXiao.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/Tweens.h"
#include "engine/render/Animator.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "pool/PoolManager.h"

namespace {

std::shared_ptr<const engine::AnimatorController> TextController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // The pop settles at full size and stays there: a text at scale 1 is copied as it is,
    // which matters with a few hundred numbers in a big fight.
    engine::AnimClip clip = engine::clips::FloatText(TextTeXiao::kDuration);
    for (engine::AnimTrack& t : clip.tracks) {
      if (t.channel == engine::AnimChannel::Scale && t.keys.size() > 1) t.keys.back().value = 1.0f;
    }
    c->OnTrigger("Play", std::move(clip));
    return c;
  }();
  return controller;
}

std::shared_ptr<const engine::AnimatorController> EffectController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->OnTrigger("Play", engine::clips::Burst(0.15f));
    return c;
  }();
  return controller;
}

std::shared_ptr<const engine::AnimatorController> LevelUpController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->OnTrigger("Play", engine::clips::Burst(TeXiaoLevelUpSeconds()));
    return c;
  }();
  return controller;
}

}  // namespace

float TeXiaoLevelUpSeconds() {
  return 1.2f;
}

void TextTeXiao::Awake() {
  engine::Object& o = GetObject();
  auto* label = o.GetComponent<engine::TextRenderer>();
  if (!label) label = o.AddComponent<engine::TextRenderer>();
  label->SetFontSize(kDealtSize);
  label->SetOutline(true);
  label->SetSortingLayer(engine::sorting::kText);
  auto* animator = o.GetComponent<engine::Animator>();
  if (!animator) animator = o.AddComponent<engine::Animator>();
  animator->SetController(TextController());
  endListener = animator->AddEndListener([this](std::string_view clip) {
    if (clip == "Play" || clip.empty()) BackToPool();
  });
}

void TextTeXiao::OnDestroy() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->RemoveEndListener(endListener);
}

void TextTeXiao::SetLook(Look l) {
  look = l;
  if (auto* label = GetComponent<engine::TextRenderer>()) {
    label->SetFontSize(l == Look::Dealt ? kDealtSize : kTakenSize);
  }
}

void TextTeXiao::SetText(bool isL, const std::string& text, engine::Color colour) {
  engine::Object& o = GetObject();
  if (auto* label = o.GetComponent<engine::TextRenderer>()) {
    label->SetText(text);
    label->SetColor(colour);
  }
  // Its own draws: the game's rolls stay as the game scripted them.
  static engine::Random random(0x7e47ULL);
  const engine::Vec2 p = o.LocalPosition();
  // Numbers the character takes fall away on its own side, low, under the ones it deals.
  const float lift = look == Look::Taken ? 2.0f : 12.0f;
  const float side = (isL ? -22.0f : 22.0f) + random.Range(-4.0f, 4.0f);
  const engine::Vec2 to{p.x + side, p.y + lift + random.Range(0.0f, 6.0f)};
  GetRuntime().GetTweens().JumpLocal(o, to, 14.0f, 1, kDuration);
  if (auto* animator = o.GetComponent<engine::Animator>()) animator->SetTrigger("Play");
}

void TextTeXiao::BackToPool() {
  engine::Object& o = GetObject();
  if (!o.ActiveSelf()) return;
  PoolManager::Instance().AddPool(TX_TextPool::kPool, o);
  o.SetActive(false);
}

void RegisterTeXiaoViews() {
  engine::Templates& t = engine::Templates::Instance();
  // Whatever a test or a later view registered first stays.
  auto add = [&t](const std::string& name, engine::Templates::Builder b) {
    if (!t.Has(name)) t.Register(name, std::move(b));
  };
  add(TX_TextPool::kTemplate, [](engine::Object& root) {
    root.AddComponent<engine::TextRenderer>();
    root.AddComponent<engine::Animator>();
    root.AddComponent<TextTeXiao>();
  });
  // A level-up: a golden burst round the character that lights up the dark for a moment.
  add("TeXiao/LevelUp", [](engine::Object& root) {
    engine::Object& glow = root.GetScene().CreateObject("Glow", &root);
    // Behind the character, so it shines round it rather than over it.
    glow.SetLocalScale({2.5f, 2.5f});
    auto* s = glow.AddComponent<engine::SpriteRenderer>();
    s->SetPath("TeXiao/LevelUp");
    s->SetSortingLayer(engine::sorting::kDecal);
    auto* light = root.AddComponent<engine::Light2D>();
    light->SetRadii(20.0f, 80.0f);
    light->SetColor(engine::Color::FromBytes(255, 226, 140));
    root.AddComponent<engine::Animator>()->SetController(LevelUpController());
    auto* effect = root.AddComponent<TeXiao>();
    effect->PoolID = "LevelUp";
    effect->ChiXuTime = TeXiaoLevelUpSeconds();
  });
  for (const char* effect : {"TX_Hit", "TX_Fire", "TX_Cold", "TX_Lighting", "TX_Poison"}) {
    const std::string name = effect;
    add("TeXiao/" + name, [name](engine::Object& root) {
      auto* s = root.AddComponent<engine::SpriteRenderer>();
      s->SetPath("TeXiao/" + name);
      s->SetSortingLayer(engine::sorting::kEffect);
      root.AddComponent<engine::Animator>()->SetController(EffectController());
      root.AddComponent<TeXiao>()->PoolID = name;
    });
  }
}
