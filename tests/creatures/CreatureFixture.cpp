/*
 * Sets up a small world for creature tests and replaces the visible parts of a creature with
 * recorders. Floating texts and HP bar values go through a file-wide pointer into the running
 * test's CreatureRecord, while entered states go into the creature's own list. The constructor
 * resets the globals, loads a tiny text table and registers the templates, after which
 * MakeCreature assembles creatures by hand.
 */
#include "CreatureFixture.h"

#include "creatures/BuffController.h"
#include "creatures/CreatureTemplates.h"
#include "creatures/FSMState.h"
#include "creatures/TX_TextPool.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "pool/PoolManager.h"
#include "support/ResetGlobals.h"

namespace {

// Set by the fixture's constructor and cleared by its destructor, so only one fixture can record
// at a time. The recorders test it for null because they can outlive a test's record.
CreatureRecord* current = nullptr;

class RecordedText : public engine::Behaviour, public ITextTeXiao {
 public:
  void SetLook(Look l) override { look = l; }
  // Stores the look set last, so SetLook has to come before SetText. The object goes straight back
  // to the pool and keeps its look, so a reused text shows the previous one unless it is set
  // again.
  void SetText(bool isL, const std::string& text, engine::Color colour) override {
    if (current) current->texts.push_back({text, colour, isL, look});
    PoolManager::Instance().AddPool("TX_Text", GetObject());
    GetObject().SetActive(false);
  }
  Look look = Look::Dealt;
};

class RecordedBar : public engine::Behaviour, public IXueTiao {
 public:
  // The value is kept as received, without clamping, which lets a test see a negative one.
  void SetXieTiao(int64_t v, int64_t) override {
    if (current) current->bar.push_back(v);
  }
};

// A state that only notes that it was entered.
class NoteState : public FSMState {
 public:
  NoteState(PlayerState id, TestCreature* owner, FSMManager* fsm)
      : FSMState(id, owner, fsm), c(owner) {}
  void OnEnter() override { c->states.push_back(stateID); }
  void OnUpdate() override {}
  void OnExit() override {}
  TestCreature* c;
};

}  // namespace

// HP starts at the maximum, and the stats are stored unchecked, so a test may set a resistance
// below 0 or a block of 100.
void TestCreature::Set(const Stats& s) {
  level = s.level;
  hpMax = s.hpMax;
  hp = s.hpMax;
  attackRating_M = s.attackRating;
  defense = s.defense;
  block = s.block;
  damageRes = s.damageRes;
  coldRes = s.coldRes;
  poisonRes = s.poisonRes;
  fireRes = s.fireRes;
  damageMin_M = s.damageMin;
  damageMax_M = s.damageMax;
}

void TestCreature::Awake() {
  ShengWuClass::Awake();
  // Only these states are recorded. A test that expects another one in the list must add it here.
  for (PlayerState id :
       {PlayerState::idle, PlayerState::jiangChi_Hit, PlayerState::jiangChi_Block}) {
    fsmManager.AddState(std::make_unique<NoteState>(id, this, &fsmManager));
  }
}

// The comma expression resets the globals before the runtime is fetched. Both members are
// references bound here, so a reset in the body would come too late. The runtime is declared
// before the scene, so it is ready when the scene is started from it.
CreatureTest::CreatureTest()
    : rt((testsupport::ResetGlobals(7), engine::Runtime::Instance())), scene(rt.StartScene()) {
  current = &record;
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  tables::ContentSource texts;
  // This source holds nothing but the one text table below, so references between tables are not
  // checked.
  texts.checkReferences = false;
  texts.texts["LanguageData/TextData"] =
      "ID,Chinese,ChineseTraditional,English,Japanese,Korean\n"
      "Block,Block,Block,Block,Block,Block\n"
      "Res,Res,Res,Res,Res,Res\n";
  ExcelDataManager::Instance().Load(texts);
  engine::Templates::Instance().Register(
      "TeXiao/TX_Text", [](engine::Object& root) { root.AddComponent<RecordedText>(); });
  RegisterCreatureTemplates();
  scene.CreateObject("TX_TextPool").AddComponent<TX_TextPool>();
}

CreatureTest::~CreatureTest() {
  // The record is still alive here, so anything reported during the reset lands in valid memory;
  // only then is the pointer cleared.
  testsupport::ResetGlobals(7);
  current = nullptr;
}

TestCreature& CreatureTest::MakeCreature(const std::string& tag, engine::Vec2 at,
                                         const TestCreature::Stats& stats) {
  // Lives until the function returns, so the build ends only after the references and stats below
  // are set.
  engine::Runtime::BuildScope scope(rt);
  engine::Object& root = scene.CreateObject(tag);
  root.SetTag(tag);
  root.SetPosition(at);
  root.AddComponent<engine::Rigidbody2D>();
  root.AddComponent<engine::CircleCollider2D>(8.0f, false);
  TestCreature* c = root.AddComponent<TestCreature>();
  // The sprite sits on a child, so a shake can move the picture without moving the creature's
  // body.
  engine::Object& sprite = scene.CreateObject("Sprite", &root);
  c->Sprite = engine::Ref<engine::Sprite>(sprite.AddComponent<engine::Sprite>());
  engine::Object& bar = scene.CreateObject("XueTiao", &root);
  bar.AddComponent<RecordedBar>();
  c->XueTiaoUI = engine::Ref<engine::Object>(bar);
  c->buffController = engine::Ref<BuffController>(AddBuffRow(root, 24.0f));
  c->Set(stats);
  return *c;
}
