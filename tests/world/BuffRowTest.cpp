// The buff row as drawn over a monster of the real template: one icon per status, side by
// side, each bright for the part of its time that is left (a sweep clockwise from the top).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "creatures/BuffController.h"
#include "creatures/BuffIcon.h"
#include "creatures/CreatureTemplates.h"
#include "creatures/GuaiWu.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/render/Camera2D.h"
#include "engine/render/sdl/Resources.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "pool/PoolManager.h"

namespace {

int Brightness(uint32_t c) {
  return static_cast<int>((c >> 24) & 0xff) + static_cast<int>((c >> 16) & 0xff) +
         static_cast<int>((c >> 8) & 0xff);
}

struct BuffScene {
  engine::Runtime& rt;
  std::unique_ptr<engine::SdlRenderDevice> device;
  engine::Camera2D* camera = nullptr;
  GuaiWu* monster = nullptr;

  BuffScene() : rt((Reset(), engine::Runtime::Instance())) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    engine::SdlRenderDevice::Options o;
    o.headless = true;
    o.width = 320;
    o.height = 180;
    device = std::make_unique<engine::SdlRenderDevice>(o);
    engine::Scene& scene = rt.StartScene();
    camera = scene.CreateObject("Camera").AddComponent<engine::Camera2D>();
    camera->SetOrthographicSize(45.0f);  // 2 pixels a unit
    camera->GetObject().SetPosition({0, 20});
    RegisterCreatureTemplates();
    engine::Object* m = PoolManager::Instance().Spawn(GuaiWu::kPool, GuaiWu::kPool, scene);
    monster = m->GetComponent<GuaiWu>();
    rt.Advance(0.02, 0.02f);
  }
  ~BuffScene() { Reset(); }
  static void Reset() {
    engine::Runtime::ResetInstance();
    engine::Templates::ResetInstance();
    engine::Resources::ResetInstance();
    PoolManager::ResetInstance();
  }

  // How bright the icon of `kind` is in the quarter of its picture at (qx, qy) (+1 right/top).
  int Quarter(BuffEnum kind, int qx, int qy) {
    BuffIcon* icon = monster->Buffs()->GetBuff(kind);
    const engine::Vec2 c = icon->GetObject().Position();
    const float q = BuffController::kIconSize * 0.25f;
    int sum = 0;
    for (float d : {-1.0f, 0.0f, 1.0f}) {
      const engine::Vec2 p = camera->WorldToScreen({c.x + qx * q + d, c.y + qy * q + d}, 320, 180);
      sum += Brightness(device->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    }
    return sum;
  }
};

TEST(BuffRow, EachStatusShowsItsIconAndTheTimeLeftSweepsAwayClockwise) {
  BuffScene s;
  s.monster->AddBuff(BuffClass{BuffEnum::BingDong, 0, DamageEnum::Cold, 4.0f});
  s.monster->AddBuff(BuffClass{BuffEnum::ZhongDu, 0, DamageEnum::Poison, 8.0f});
  s.rt.Advance(0.02, 0.02f);
  BuffIcon* frozen = s.monster->Buffs()->GetBuff(BuffEnum::BingDong);
  BuffIcon* poisoned = s.monster->Buffs()->GetBuff(BuffEnum::ZhongDu);
  ASSERT_TRUE(frozen && poisoned);
  // Side by side over the head, centred on the monster.
  const float fx = frozen->GetObject().Position().x, px = poisoned->GetObject().Position().x;
  EXPECT_NEAR(fx + px, 2 * s.monster->GetObject().Position().x, 0.01f);
  EXPECT_NEAR(px - fx, BuffController::kIconSpacing, 0.01f);

  s.device->Render(s.rt);
  const int fullTopLeft = s.Quarter(BuffEnum::BingDong, -1, 1);
  // Three quarters of the frost gone: only the quarter right of twelve o'clock is still
  // lit; the poison (twice as long) has lost less than half: lit at four, dim at eleven.
  s.rt.Advance(3.0, 0.02f);
  s.device->Render(s.rt);
  EXPECT_LT(s.Quarter(BuffEnum::BingDong, -1, 1), fullTopLeft);
  EXPECT_GT(s.Quarter(BuffEnum::BingDong, 1, 1), s.Quarter(BuffEnum::BingDong, -1, 1));
  EXPECT_GT(s.Quarter(BuffEnum::BingDong, 1, 1), s.Quarter(BuffEnum::BingDong, 1, -1));
  EXPECT_GT(s.Quarter(BuffEnum::ZhongDu, 1, -1), s.Quarter(BuffEnum::ZhongDu, -1, 1));

  // The frost ends; the poison moves to the middle of the row.
  s.rt.Advance(1.5, 0.02f);
  EXPECT_EQ(s.monster->Buffs()->GetBuff(BuffEnum::BingDong), nullptr);
  EXPECT_NEAR(poisoned->GetObject().Position().x, s.monster->GetObject().Position().x, 0.01f);
}

}  // namespace
