#include "creatures/CreatureTemplates.h"

#include <string>

#include "creatures/BuffController.h"
#include "creatures/BuffIcon.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/CreatureViews.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/DuiBai.h"
#include "creatures/FeiXingWu.h"
#include "creatures/TouDingXueTiao.h"
#include "creatures/GuaiWu.h"
#include "creatures/TX_TextPool.h"
#include "creatures/TeXiao.h"
#include "creatures/Trigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "pool/PoolManager.h"

namespace {

// A plain floating number: colour and text on a label, a sideways jump of a second, then
// back to its pool.
class FloatingText : public engine::Behaviour, public ITextTeXiao {
 public:
  void SetLook(Look) override {}
  void SetText(bool isL, const std::string& text, engine::Color colour) override {
    engine::Label* label = GetComponent<engine::Label>();
    if (label) {
      label->SetText(text);
      label->SetColor(colour);
    }
    engine::Object& o = GetObject();
    const engine::Vec2 p = o.LocalPosition();
    // Its own draws: the game's rolls stay as the game scripted them.
    static engine::Random random(0x7e47ULL);
    const float side = (isL ? -25.0f : 25.0f) + random.Range(0.0f, 10.0f);
    const engine::Vec2 to{p.x + side, p.y + 30.0f + random.Range(0.0f, 5.0f)};
    engine::Ref<engine::Object> self(o);
    GetRuntime().GetTweens().JumpLocal(o, to, 10.0f, 1, 1.0f).OnComplete([self] {
      if (engine::Object* x = self.Get()) {
        PoolManager::Instance().AddPool(TX_TextPool::kPool, *x);
        x->SetActive(false);
      }
    });
  }
};

void RegisterIfMissing(const std::string& name, engine::Templates::Builder builder) {
  engine::Templates& t = engine::Templates::Instance();
  if (!t.Has(name)) t.Register(name, std::move(builder));
}

engine::Sprite* AddSpriteChild(engine::Object& root, const std::string& path) {
  engine::Object& child = root.GetScene().CreateObject("Sprite", &root);
  auto* s = child.AddComponent<engine::Sprite>();
  s->SetPath(path);
  return s;
}

// The selection ring lies on the ground under the creature's feet.
engine::Sprite* AddRingChild(engine::Object& root) {
  engine::Object& child = root.GetScene().CreateObject("XuanZe", &root);
  child.SetLocalPosition({0.0f, -1.0f});  // around the feet
  auto* s = child.AddComponent<engine::SpriteRenderer>();
  s->SetPath("UI/XuanZe");
  s->SetSortingLayer(engine::sorting::kDecal);
  return s;
}

// A minimap marker: drawn by the minimap camera only, enlarged so that it still reads at the
// minimap's scale (a few world units to a pixel).
engine::Sprite* AddMiniMapChild(engine::Object& root, const std::string& path) {
  engine::Sprite* s = AddSpriteChild(root, path);
  s->GetObject().SetLayer(GetCreatureLayers().miniMap);
  s->GetObject().SetLocalScale({kMiniMapScale, kMiniMapScale});
  return s;
}

// A monster: body, detection area 80 and attack area (30 or 100, set per monster), sprite,
// name, selection ring, HP bar, buff row and minimap marker. Walks 35 units a second, hits
// every 1.5 s: a new character (sight 50, bare hands) can still take on one or two at a time.
void RegisterGuaiWu(engine::Object& root) {
  const CreatureLayers l = GetCreatureLayers();
  root.SetTag("GuaiWu");
  root.SetLayer(l.body);
  root.AddComponent<engine::Rigidbody2D>();
  root.AddComponent<engine::CircleCollider2D>(10.0f, false);
  engine::Scene& scene = root.GetScene();
  for (auto [name, radius] :
       {std::pair{"JianCeFanWei", 80.0f}, std::pair{"GongJiFanWei", GuaiWu::kMeleeRadius}}) {
    engine::Object& area = scene.CreateObject(name, &root);
    area.SetLayer(l.monsterArea);
    area.AddComponent<engine::CircleCollider2D>(radius, true);
    area.AddComponent<Trigger>();
  }
  auto* monster = root.AddComponent<GuaiWu>();
  monster->SetSpeed(35.0f);
  monster->SetHitSpeed(1.5f);
  monster->SetJiangChiTimeMax(0.3f, 0.3f);
  monster->SetNextWaypontDistance(3.0f);
  monster->Sprite = engine::Ref<engine::Sprite>(AddSpriteChild(root, "GuaiWuSprites/Guai_1"));
  engine::Object& name = scene.CreateObject("NameText", &root);
  name.SetLocalPosition({0, 18});
  monster->NameText = engine::Ref<engine::Label>(name.AddComponent<engine::Label>());
  engine::Sprite* ring = AddRingChild(root);
  ring->GetObject().SetActive(false);
  monster->XuanZeImage = engine::Ref<engine::Sprite>(ring);
  engine::Object& bar = scene.CreateObject("XueTiao", &root);
  bar.SetLocalPosition({0, 14});
  AddTouDingXueTiao(bar, 18.0f);
  bar.SetActive(false);
  monster->XueTiaoUI = engine::Ref<engine::Object>(bar);
  monster->buffController = engine::Ref<BuffController>(AddBuffRow(root, 24.0f));
  monster->MiNiMapIcon = engine::Ref<engine::Sprite>(AddMiniMapChild(root, "MiniMap/Guai_0"));
  engine::Object& bubble = scene.CreateObject("DuiBai", &root);
  bubble.SetLocalPosition({0, 30});
  DuiBai::Make(bubble);
  monster->DuiBaiUI = engine::Ref<engine::Object>(bubble);
}

}  // namespace

// Without its row, cold and poison hits would apply nothing to a creature.
BuffController* AddBuffRow(engine::Object& root, float height) {
  engine::Object& row = root.GetScene().CreateObject("Buff", &root);
  row.SetLocalPosition({0, height});
  return row.AddComponent<BuffController>();
}

CreatureLayers GetCreatureLayers() {
  using engine::Physics2D;
  CreatureLayers l{Physics2D::NameToLayer("ShengWu"),      Physics2D::NameToLayer("WanJia"),
                   Physics2D::NameToLayer("FanWei"),       Physics2D::NameToLayer("GuaiWuFanWei"),
                   Physics2D::NameToLayer("WanJiaFanWei"), Physics2D::NameToLayer("ZuDang"),
                   Physics2D::NameToLayer("WuTi"),         Physics2D::NameToLayer("MiniMap")};
  return l;
}

void ConfigureCreatureLayers(engine::Physics2D& physics) {
  const CreatureLayers l = GetCreatureLayers();
  auto bit = [](int layer) { return 1u << layer; };
  // A monster's areas report the character's body and nothing else.
  physics.SetLayerCollisionMask(l.monsterArea, bit(l.player));
  // The character's areas report monster bodies, gatherables and drops.
  physics.SetLayerCollisionMask(l.playerArea, bit(l.body) | bit(l.object));
  // The pet walks through everything and looks for drops only.
  physics.SetLayerCollisionMask(l.area, bit(l.object));
}

void RegisterCreatureTemplates() {
  RegisterIfMissing(TX_TextPool::kTemplate, [](engine::Object& root) {
    root.AddComponent<engine::Label>();
    root.AddComponent<FloatingText>();
  });
  for (const char* effect :
       {"TX_Hit", "TX_Fire", "TX_Cold", "TX_Lighting", "TX_Poison", "LevelUp"}) {
    const std::string name = effect;
    RegisterIfMissing("TeXiao/" + name, [name](engine::Object& root) {
      root.AddComponent<engine::Sprite>()->SetPath("TeXiao/" + name);
      root.AddComponent<TeXiao>()->PoolID = name;
    });
  }
  // A buff icon over the head: the picture dimmed, and bright again for the time left.
  RegisterIfMissing(BuffController::BuffIcon_Template, [](engine::Object& root) {
    auto* icon = root.AddComponent<BuffIcon>();
    auto layer = [&root](const char* name, int order) {
      engine::Object& child = root.GetScene().CreateObject(name, &root);
      auto* s = child.AddComponent<engine::SpriteRenderer>();
      s->SetSortingLayer(engine::sorting::kText);
      s->SetSortingOrder(order);
      s->SetPivot(engine::Vec2{0.5f, 0.5f});
      s->SetSize(engine::Vec2{BuffController::kIconSize, BuffController::kIconSize});
      return s;
    };
    engine::SpriteRenderer* dim = layer("IconImage", 20);
    dim->SetColor(engine::Color(0.42f, 0.42f, 0.48f, 1.0f));
    icon->IconImage = engine::Ref<engine::Sprite>(dim);
    icon->GuangImage = engine::Ref<engine::SpriteRenderer>(layer("GuangImage", 21));
  });
  RegisterIfMissing(FeiXingWu::kPool, [](engine::Object& root) {
    root.SetLayer(GetCreatureLayers().object);
    auto* shot = root.AddComponent<FeiXingWu>();
    shot->Sprite = engine::Ref<engine::Sprite>(AddSpriteChild(root, "TouZhiWu/Ci_00"));
    shot->Trigger = engine::Ref<engine::CircleCollider2D>(
        root.AddComponent<engine::CircleCollider2D>(4.0f, true));
  });
  RegisterIfMissing(GuaiWu::kPool, RegisterGuaiWu);
  // A gatherable: its area, picture, name, minimap marker, and the selection ring and the
  // information panel with the progress fill shown while the character stands there.
  RegisterIfMissing(CaiJiWuClass::kPool, [](engine::Object& root) {
    root.SetTag("CaiJiWu");
    root.SetLayer(GetCreatureLayers().object);
    root.AddComponent<engine::CircleCollider2D>(16.0f, true);
    auto* spot = root.AddComponent<CaiJiWuClass>();
    spot->kuangShiSR = engine::Ref<engine::Sprite>(AddSpriteChild(root, ""));
    spot->MiNiMapIconSR = engine::Ref<engine::Sprite>(AddMiniMapChild(root, ""));
    engine::Scene& scene = root.GetScene();
    engine::Object& name = scene.CreateObject("NameText", &root);
    name.SetLocalPosition({0, 18});
    spot->NameText = engine::Ref<engine::Label>(name.AddComponent<engine::Label>());
    engine::Sprite* ring = AddRingChild(root);
    ring->GetObject().SetActive(false);
    spot->XuanZeGO = engine::Ref<engine::Object>(ring->GetObject());
    engine::Object& info = scene.CreateObject("XinXi", &root);
    info.SetLocalPosition({0, 28});
    info.SetActive(false);
    spot->XinXiGO = engine::Ref<engine::Object>(info);
    engine::Object& fill = scene.CreateObject("JinDu", &info);
    fill.AddComponent<engine::Sprite>()->SetPath("UI/JinDu");
    spot->JinDuImage = engine::Ref<engine::Object>(fill);
  });
  // A drop: its pick-up area, the quality glow under the icon, the name above.
  RegisterIfMissing(DiaoLuoItem::kPool, [](engine::Object& root) {
    root.SetTag("Item");
    root.SetLayer(GetCreatureLayers().object);
    auto* area = root.AddComponent<engine::CircleCollider2D>(8.0f, true);
    auto* drop = root.AddComponent<DiaoLuoItem>();
    drop->Trigger = engine::Ref<engine::CircleCollider2D>(area);
    // On the ground at one size whatever the picture, the quality glow under it.
    auto ground = [&root](const std::string& name, const std::string& path, float size, int order) {
      engine::Object& o = root.GetScene().CreateObject(name, &root);
      auto* s = o.AddComponent<engine::SpriteRenderer>();
      s->SetPath(path);
      s->SetSize(engine::Vec2{size, size});
      s->SetPivot(engine::Vec2{0.5f, 0.5f});
      s->SetSortingLayer(engine::sorting::kDecal);
      s->SetSortingOrder(order);
      return s;
    };
    engine::SpriteRenderer* glow =
        ground("GuangXiao", "TeXiao/GuangXiao", DiaoLuoItem::kIconSize * 1.8f, 0);
    glow->GetObject().SetActive(false);
    drop->GuangXiaoSprite = engine::Ref<engine::Sprite>(glow);
    drop->ItemIcon = engine::Ref<engine::Sprite>(ground("Icon", "", DiaoLuoItem::kIconSize, 1));
    engine::Object& name = root.GetScene().CreateObject("ItemName", &root);
    name.SetLocalPosition({0, 12});
    name.SetActive(false);
    auto* plate = name.AddComponent<engine::SpriteRenderer>();
    plate->SetPath("UI/White");
    plate->SetColor(engine::Color(0.05f, 0.04f, 0.08f, 0.62f));
    plate->SetPivot(engine::Vec2{0.5f, 0.5f});
    plate->SetSortingLayer(engine::sorting::kText);
    plate->SetSortingOrder(-1);
    drop->NamePlate = engine::Ref<engine::SpriteRenderer>(plate);
    auto* label = name.AddComponent<engine::TextRenderer>();
    label->SetFontSize(DiaoLuoItem::kNameSize);
    label->SetOutline(true);
    drop->ItemName = engine::Ref<engine::Label>(label);
  });
}
