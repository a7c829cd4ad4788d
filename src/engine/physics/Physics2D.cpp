/*
 * Mirrors registered colliders and bodies in a Box2D world and turns its sensor contacts into
 * enter, stay and exit calls. Registration only queues; Flush builds what waits, at the start of a
 * step or a raycast. A step then pushes object positions in, runs the world, writes positions
 * back, settles the recorded contacts into per-pair counts and last of all calls handlers. Leaving
 * works the other way round: it ends pairs and calls handlers at once. Since handlers may add or
 * remove colliders, code that runs after one looks records up again by id instead of keeping
 * pointers.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// With 32 units to the metre, a radius of 30 units becomes 0.9375 m.
constexpr float kToMetres = 1.0f / Physics2D::kUnitsPerMetre;

b2Vec2 ToB2(Vec2 v) {
  return {v.x * kToMetres, v.y * kToMetres};
}
Vec2 FromB2(const b2Vec2& v) {
  return {v.x * Physics2D::kUnitsPerMetre, v.y * Physics2D::kUnitsPerMetre};
}

// One list for the whole process, shared by all runtimes. A name's position is its layer number,
// so entries must not be removed or reordered once given out.
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}

enum class EventKind { Enter, Stay, Exit };

}  // namespace

struct Physics2D::Impl : public b2ContactListener {
  // Lives from AddCollider to RemoveCollider; it counts as built while `body` is set. `ownBody`
  // decides what teardown destroys: the whole body, or just this collider's fixtures on a
  // Rigidbody2D's body.
  struct ColliderRec {
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;  // null while waiting for the next sync
    bool ownBody = false;
    Rigidbody2D* rigidbody = nullptr;
    // Box2D owns these; destroying the body frees them too, so the list must be cleared along with
    // it.
    std::vector<b2Fixture*> fixtures;
    std::vector<b2Body*> extraBodies;  // static many-box colliders: a body per box
    Vec2 lastPosition;                 // own bodies: the object position last synced
  };
  // The Box2D body of one Rigidbody2D. `colliders` lists those whose fixtures sit on it, so that
  // RemoveBody can send them elsewhere before the body goes.
  struct BodyRec {
    b2Body* body = nullptr;  // null while waiting for the next sync
    Vec2 lastPosition;
    std::vector<Collider2D*> colliders;
  };
  // A contact change noted during the world step, by collider ids. Box2D is locked inside its
  // callbacks, so nothing may be built, destroyed or told to handlers until the step is over.
  struct ContactEvent {
    bool begin;
    int a;
    int b;
  };

  // No gravity: bodies move by the velocities SyncIn sets and by being pushed out of solids.
  b2World world{b2Vec2(0.0f, 0.0f)};
  std::unordered_map<Collider2D*, int> idOf;
  std::unordered_map<int, ColliderRec> colliders;
  std::unordered_map<Rigidbody2D*, BodyRec> bodies;
  // Registered but not built; Flush empties both lists.
  std::vector<Collider2D*> pendingColliders;
  std::vector<Rigidbody2D*> pendingBodies;
  // Overlap counts per collider pair, kept from both sides (a pair may touch with several
  // fixtures of a many-box collider).
  std::unordered_map<int, std::unordered_map<int, int>> touching;
  std::vector<ContactEvent> contactEvents;
  // Bit b of entry a says that layers a and b meet. SetMeet writes both directions, which keeps
  // the table symmetric.
  uint32_t layerMasks[32];
  // Ids are not reused, so an old id left in an event list cannot name a collider registered later
  // at the same address.
  int nextId = 1;
  bool inStep = false;

  Impl() {
    std::fill(std::begin(layerMasks), std::end(layerMasks), ~0u);
    world.SetContactListener(this);
    // Bodies at rest sleep, so an idle crowd costs no island solving; anything this wrapper
    // moves, builds or refilters is woken (two sleepers never start or stop overlapping).
    world.SetAllowSleeping(true);
    // Bodies move a few units a step against walls a tile thick: no tunnelling to guard.
    world.SetContinuousPhysics(false);
  }

  // AddFixtures stores the collider's id in the user data, so each box of a many-box collider
  // leads back to the same record.
  static int IdOfFixture(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer); }

  void BeginContact(b2Contact* c) override { Record(c, true); }
  void EndContact(b2Contact* c) override { Record(c, false); }
  void Record(b2Contact* c, bool begin) {
    // Outside a step contacts end only because we removed fixtures ourselves, and those
    // pairs were settled already.
    if (!inStep) return;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    // Two solids are left to the solver; a pair is recorded when at least one side is a trigger.
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    contactEvents.push_back({begin, IdOfFixture(fa), IdOfFixture(fb)});
  }

  // The pointer survives insertions into the map but not the removal of its record, so look it up
  // again after any handler has run.
  ColliderRec* Find(int id) {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : &it->second;
  }

  // ---- building ----

  b2Body* MakeBody(b2BodyType type, Vec2 position) {
    b2BodyDef def;
    def.type = type;
    def.position = ToB2(position);
    // Without this, contacts could turn a body, tilting its boxes and swinging offset shapes
    // around it.
    def.fixedRotation = true;
    def.allowSleep = true;
    def.bullet = false;
    return world.CreateBody(&def);
  }

  // `shift` is the collider object's position relative to the body's object, and zero on an own
  // body. The collider needs its id in `idOf` and a body in `rec` first.
  void AddFixtures(ColliderRec& rec, Vec2 shift) {
    Collider2D* c = rec.collider;
    const int layer = std::clamp(c->GetObject().Layer(), 0, 31);
    b2FixtureDef def;
    def.isSensor = c->IsTrigger();
    def.friction = 0.0f;  // bodies slide along walls
    def.restitution = 0.0f;
    def.density = 1.0f;
    // Layer 3 gives 0x0008; layers 15 and 20 both give 0x8000.
    def.filter.categoryBits = static_cast<uint16_t>(layer < 16 ? 1u << layer : 0x8000u);
    def.filter.maskBits = static_cast<uint16_t>(MaskBits(layer));
    def.userData.pointer = static_cast<uintptr_t>(idOf[c]);
    const Vec2 base = shift + c->Offset();
    if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
      b2CircleShape shape;
      shape.m_p = ToB2(base);
      // A zero or negative radius becomes 0.01 units, so the circle stays a valid shape. Resize
      // applies the same floor.
      shape.m_radius = std::max(circle->Radius(), 0.01f) * kToMetres;
      def.shape = &shape;
      rec.fixtures.push_back(rec.body->CreateFixture(&def));
    } else if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
      for (const BoxCollider2D::Box& b : box->Boxes()) {
        b2PolygonShape shape;
        const Vec2 half = b.size * 0.5f;
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // sizes. A collider can therefore be built with no fixtures at all.
        if (!(half.x > 0.0f) || !(half.y > 0.0f)) continue;
        shape.SetAsBox(half.x * kToMetres, half.y * kToMetres, ToB2(base + b.center), 0.0f);
        def.shape = &shape;
        rec.fixtures.push_back(rec.body->CreateFixture(&def));
      }
    }
    rec.body->SetAwake(true);  // a new fixture on a sleeper must still meet what it touches
  }

  // Both rows change together; when a equals b, both lines touch the same bit.
  void SetMeet(int a, int b, bool meet) {
    if (meet) {
      layerMasks[a] |= 1u << b;
      layerMasks[b] |= 1u << a;
    } else {
      layerMasks[a] &= ~(1u << b);
      layerMasks[b] &= ~(1u << a);
    }
  }

  uint32_t MaskBits(int layer) const {
    // Box2D filters hold 16 bits; layers above 15 share the top bit.
    uint32_t bits = 0;
    // Folds 32 layers into 16 bits. Meeting layers 3 and 20 gives 0x0008 | 0x8000 = 0x8008, where
    // the top bit stands for layers 15 to 31 together.
    for (int other = 0; other < 32; ++other) {
      if (layerMasks[layer] & (1u << other)) bits |= other < 16 ? 1u << other : 0x8000u;
    }
    return bits & 0xFFFFu;
  }

  // Does nothing if the body was unregistered while it waited or is already built.
  void BuildBody(Rigidbody2D* rb) {
    auto it = bodies.find(rb);
    if (it == bodies.end() || it->second.body) return;
    const Vec2 p = rb->GetObject().Position();
    it->second.body = MakeBody(b2_dynamicBody, p);
    it->second.lastPosition = p;
  }

  void BuildCollider(Collider2D* c) {
    auto idIt = idOf.find(c);
    if (idIt == idOf.end()) return;
    ColliderRec& rec = colliders[idIt->second];
    if (rec.body) return;
    rec.collider = c;
    Rigidbody2D* rb = nullptr;
    // Starts at the collider's own object and climbs. A Rigidbody2D that is not registered and
    // built is passed over, and the search goes on above it.
    for (Object* o = &c->GetObject(); o && !rb; o = o->Parent()) {
      if (auto* candidate = o->GetComponent<Rigidbody2D>()) {
        auto bit = bodies.find(candidate);
        if (bit != bodies.end() && bit->second.body) rb = candidate;
      }
    }
    if (rb && !c->IsStatic()) {
      BodyRec& body = bodies[rb];
      rec.body = body.body;
      rec.ownBody = false;
      rec.rigidbody = rb;
      body.colliders.push_back(c);
      const Object& bodyObject = rb->GetObject();
      // The offset from the body is measured once, here, and holds until the collider is rebuilt.
      AddFixtures(rec, c->GetObject().Position() - bodyObject.Position());
    } else {
      const Vec2 p = c->GetObject().Position();
      // Box2D makes no contact between two bodies unless one is dynamic, so a collider without a
      // Rigidbody2D still gets a dynamic body to be able to overlap others like it.
      rec.body = MakeBody(c->IsStatic() ? b2_staticBody : b2_dynamicBody, p);
      rec.ownBody = true;
      rec.rigidbody = nullptr;
      rec.lastPosition = p;
      AddFixtures(rec, Vec2{});
      // A wall of many boxes on one body makes every new pair walk the body's whole contact
      // list; one body per box keeps those lists short.
      if (c->IsStatic() && rec.fixtures.size() > 8) SplitStatic(rec);
    }
  }

  // The first fixture stays on the original body and each other one gets a body at the same
  // position, so the shapes' local coordinates still hold. Nine boxes end as the original body
  // plus eight in `extraBodies`.
  void SplitStatic(ColliderRec& rec) {
    std::vector<b2Fixture*> moved;
    for (b2Fixture* f : rec.fixtures) {
      if (f == rec.fixtures.front()) {
        moved.push_back(f);
        continue;
      }
      b2Body* body = MakeBody(b2_staticBody, FromB2(rec.body->GetPosition()));
      b2FixtureDef def;
      def.shape = f->GetShape();
      def.isSensor = f->IsSensor();
      def.friction = f->GetFriction();
      def.filter = f->GetFilterData();
      def.userData = f->GetUserData();
      // CreateFixture copies the shape, which still belongs to the old fixture, so the old one may
      // be destroyed only after this.
      moved.push_back(body->CreateFixture(&def));
      rec.extraBodies.push_back(body);
      rec.body->DestroyFixture(f);
    }
    rec.fixtures = std::move(moved);
  }

  void Flush() {
    if (pendingBodies.empty() && pendingColliders.empty()) return;
    // Bodies are built before colliders, because BuildCollider attaches only to a Rigidbody2D that
    // already has its body. In the other order a new collider would end up on a body of its own.
    auto bodiesNow = std::move(pendingBodies);
    pendingBodies.clear();
    for (Rigidbody2D* rb : bodiesNow) BuildBody(rb);
    auto collidersNow = std::move(pendingColliders);
    pendingColliders.clear();
    for (Collider2D* c : collidersNow) BuildCollider(c);
  }

  // ---- leaving ----

  void Deliver(EventKind kind, Collider2D& self, Collider2D& other) {
    Object& object = self.GetObject();
    // By index: a handler may add components (they get this event too, harmlessly).
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {
      Behaviour* b = components[i].get();
      if (kind == EventKind::Stay && !b->ListensForTriggerStay()) continue;
      // Exit still reaches disabled and dying behaviours, so that one which keeps a list of what
      // it overlaps can clear it while leaving.
      if (!b->IsActiveAndEnabled() && kind != EventKind::Exit) continue;
      if (b->IsDestroying() && kind != EventKind::Exit) continue;
      switch (kind) {
        case EventKind::Enter:
          b->OnTriggerEnter(other.GetObject());
          b->OnTriggerEnter2D(other);
          break;
        case EventKind::Stay:
          b->OnTriggerStay(other.GetObject());
          b->OnTriggerStay2D(other);
          break;
        case EventKind::Exit:
          b->OnTriggerExit(other.GetObject());
          b->OnTriggerExit2D(other);
          break;
      }
    }
  }

  // Ends every overlap of `id` now, telling both sides.
  void LeaveAll(int id) {
    auto it = touching.find(id);
    if (it == touching.end()) return;
    std::vector<int> partners;
    for (auto& [other, count] : it->second) partners.push_back(other);
    // The pair table is cleared on both sides before any handler runs. A handler that removes one
    // of these colliders then finds the pair already gone and does not end it twice.
    touching.erase(it);
    for (int other : partners) {
      auto ot = touching.find(other);
      if (ot != touching.end()) {
        ot->second.erase(id);
        if (ot->second.empty()) touching.erase(ot);
      }
    }
    ColliderRec* self = Find(id);
    for (int other : partners) {
      ColliderRec* them = Find(other);
      if (!self || !them) continue;
      Collider2D* a = self->collider;
      Collider2D* b = them->collider;
      Deliver(EventKind::Exit, *a, *b);
      // A handler may have removed either collider meanwhile.
      self = Find(id);
      them = Find(other);
      if (self && them) Deliver(EventKind::Exit, *b, *a);
      self = Find(id);
    }
  }

  // Leaves all pairs and drops the fixtures; the record stays (registered, not built).
  void Unbuild(int id) {
    // Exits come first, while the fixtures and both records still exist. Their handlers may remove
    // this collider, hence the lookup afterwards.
    LeaveAll(id);
    ColliderRec* rec = Find(id);
    if (!rec || !rec->body) return;
    if (rec->ownBody) {
      world.DestroyBody(rec->body);
      for (b2Body* b : rec->extraBodies) world.DestroyBody(b);
      rec->extraBodies.clear();
    } else {
      // The body belongs to the Rigidbody2D and may carry other colliders, so just these fixtures
      // go.
      for (b2Fixture* f : rec->fixtures) rec->body->DestroyFixture(f);
      auto bit = bodies.find(rec->rigidbody);
      if (bit != bodies.end()) std::erase(bit->second.colliders, rec->collider);
    }
    rec->fixtures.clear();
    rec->body = nullptr;
    rec->rigidbody = nullptr;
    rec->ownBody = false;
  }

  void AddCollider(Collider2D* c) {
    // Adding a registered collider again changes nothing. A new one enters the world at the next
    // Flush.
    if (idOf.count(c)) return;
    const int id = nextId++;
    idOf[c] = id;
    colliders[id].collider = c;
    pendingColliders.push_back(c);
  }

  void RemoveCollider(Collider2D* c) {
    auto it = idOf.find(c);
    if (it == idOf.end()) return;
    const int id = it->second;
    Unbuild(id);
    std::erase(pendingColliders, c);
    // Erased by key, not through `it`: the exit handlers run by Unbuild may have changed the map.
    idOf.erase(c);
    colliders.erase(id);
  }

  // Ends the collider's overlaps with exits and queues it again; pairs that still overlap enter
  // anew after the next step.
  void Rebuild(Collider2D* c) {
    auto it = idOf.find(c);
    if (it == idOf.end()) return;
    Unbuild(it->second);
    // An exit handler may have unregistered the collider or queued it already, so both are checked
    // before queueing.
    if (idOf.count(c) &&
        std::find(pendingColliders.begin(), pendingColliders.end(), c) == pendingColliders.end()) {
      pendingColliders.push_back(c);
    }
  }

  void Resize(CircleCollider2D* c) {
    auto it = idOf.find(c);
    if (it == idOf.end()) return;
    ColliderRec* rec = Find(it->second);
    if (!rec || !rec->body) return;  // built with the new radius at the next sync
    for (b2Fixture* f : rec->fixtures) {
      // Changes the shape in place, which keeps its contacts and their counts. The new radius must
      // be set before SetTransform, which computes the bounds from it.
      f->GetShape()->m_radius = std::max(c->Radius(), 0.01f) * kToMetres;
    }
    // Moving the body onto itself refreshes its fixtures' bounds in the broad phase.
    rec->body->SetTransform(rec->body->GetPosition(), rec->body->GetAngle());
    rec->body->SetAwake(true);
  }

  void AddBody(Rigidbody2D* rb) {
    if (bodies.count(rb)) return;
    bodies[rb];
    pendingBodies.push_back(rb);
    // Colliders below that went on their own bodies now belong to this one.
    std::vector<Collider2D*> moveOver;
    // Collected first and rebuilt afterwards, because Rebuild can run exit handlers that change
    // `colliders`. Static ones stay put, as they are not attached to a Rigidbody2D.
    for (auto& [id, rec] : colliders) {
      if (rec.ownBody && !rec.collider->IsStatic() &&
          rec.collider->GetObject().IsChildOf(&rb->GetObject())) {
        moveOver.push_back(rec.collider);
      }
    }
    for (Collider2D* c : moveOver) Rebuild(c);
  }

  void RemoveBody(Rigidbody2D* rb) {
    auto it = bodies.find(rb);
    if (it == bodies.end()) return;
    std::erase(pendingBodies, rb);
    // A copy, since Unbuild erases from the original list while this loop runs.
    std::vector<Collider2D*> attached = it->second.colliders;
    for (Collider2D* c : attached) Rebuild(c);  // they find another home at the next sync
    // Exit handlers may have removed this body already, so the old iterator cannot be trusted.
    it = bodies.find(rb);
    if (it == bodies.end()) return;
    if (it->second.body) world.DestroyBody(it->second.body);
    bodies.erase(it);
  }

  // ---- stepping ----

  void SyncIn(float dt) {
    for (auto& [rb, rec] : bodies) {
      if (!rec.body) continue;
      const Vec2 p = rb->GetObject().Position();
      // A difference means that something other than the physics moved the object since the last
      // sync, so the body jumps there without sweeping through what lies between.
      if (!(p == rec.lastPosition)) {
        rec.body->SetTransform(ToB2(p), 0.0f);
        rec.body->SetAwake(true);
        rec.lastPosition = p;
      }
      b2Vec2 v(0.0f, 0.0f);
      if (rb->hasMove_ && dt > 0.0f) {
        const Vec2 d = rb->moveTarget_ - p;
        // The velocity that covers the whole distance in one step: 4 units with a dt of 0.02 is
        // 200 units per second, or 6.25 m/s. Solid contacts can still stop it short.
        v = ToB2(d * (1.0f / dt));
        // A target lasts for one step; without a new one the body gets zero velocity.
        rb->hasMove_ = false;
      }
      // A nonzero velocity wakes a sleeping body in Box2D, while zero lets it sleep on.
      rec.body->SetLinearVelocity(v);
    }
    for (auto& [id, rec] : colliders) {
      // Static colliders are placed when built and do not follow their object from then on.
      if (!rec.body || !rec.ownBody || rec.collider->IsStatic()) continue;
      const Vec2 p = rec.collider->GetObject().Position();
      if (!(p == rec.lastPosition)) {
        rec.body->SetTransform(ToB2(p), 0.0f);
        rec.body->SetAwake(true);
        rec.lastPosition = p;
      }
      rec.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    }
  }

  void SyncOut() {
    for (auto& [rb, rec] : bodies) {
      if (!rec.body) continue;
      // Clears whatever speed the solver left, so a push does not carry on into later steps.
      rec.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
      Object& o = rb->GetObject();
      o.SetPosition(FromB2(rec.body->GetPosition()));
      // Read back from the object so that SyncIn compares like with like; rounding in the unit
      // conversion must not look like a move.
      rec.lastPosition = o.Position();
    }
    for (auto& [id, rec] : colliders) {
      if (!rec.body || !rec.ownBody || rec.collider->IsStatic()) continue;
      // Own bodies stay where their objects are, whatever pushed them.
      const b2Vec2 at = ToB2(rec.lastPosition);
      if (!(rec.body->GetPosition() == at)) rec.body->SetTransform(at, 0.0f);
      rec.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    }
  }

  void Settle(std::vector<std::pair<int, int>>& entered, std::vector<std::pair<int, int>>& left) {
    // Counts touching fixtures per pair, so a trigger crossing two boxes of one wall goes 1, 2, 1,
    // 0 and yields one enter and one leave.
    for (const ContactEvent& e : contactEvents) {
      // Skips colliders removed since the contact was noted, and fixtures of one and the same
      // collider.
      if (!Find(e.a) || !Find(e.b) || e.a == e.b) continue;
      int& ab = touching[e.a][e.b];
      // This insertion may rehash the outer map, but references to elements of an unordered_map
      // stay valid.
      int& ba = touching[e.b][e.a];
      if (e.begin) {
        ++ab;
        ++ba;
        if (ab == 1) entered.emplace_back(e.a, e.b);
      } else {
        if (ab > 0) --ab;
        if (ba > 0) --ba;
        if (ab == 0) {
          // `ab` and `ba` dangle from here on. Empty inner maps are dropped too, so being a key in
          // `touching` means having a partner.
          touching[e.a].erase(e.b);
          touching[e.b].erase(e.a);
          if (touching[e.a].empty()) touching.erase(e.a);
          if (touching[e.b].empty()) touching.erase(e.b);
          left.emplace_back(e.a, e.b);
        }
      }
    }
    contactEvents.clear();
  }

  bool Touching(int a, int b) const {
    auto it = touching.find(a);
    return it != touching.end() && it->second.count(b) != 0;
  }

  bool ListensForStay(int id) {
    const ColliderRec* rec = Find(id);
    if (!rec) return false;
    // Lets DeliverEvents leave out pairs in which neither object has a listener.
    for (const auto& c : rec->collider->GetObject().Components()) {
      if (c->ListensForTriggerStay()) return true;
    }
    return false;
  }

  void DeliverPair(EventKind kind, int a, int b) {
    ColliderRec* ra = Find(a);
    ColliderRec* rb = Find(b);
    if (!ra || !rb) return;
    Collider2D* ca = ra->collider;
    Collider2D* cb = rb->collider;
    Deliver(kind, *ca, *cb);
    // The first side's handlers may have removed either collider or, for Stay, ended the overlap.
    // Exit pairs have already left the table, so the touching test would wrongly silence them.
    if (Find(a) && Find(b) && (kind != EventKind::Stay || Touching(a, b))) Deliver(kind, *cb, *ca);
  }

  void DeliverEvents(const std::vector<std::pair<int, int>>& entered,
                     const std::vector<std::pair<int, int>>& left) {
    // Exits go before enters, so a pair that parted and met again within one step is told in that
    // order.
    for (auto [a, b] : left) DeliverPair(EventKind::Exit, a, b);
    for (auto [a, b] : entered) {
      // An earlier handler may have ended this pair already.
      if (Touching(a, b)) DeliverPair(EventKind::Enter, a, b);
    }
    // Gathered before any call, because handlers can change `touching`. Pairs that entered in this
    // step are in the table too and get their Stay right after Enter.
    std::vector<std::pair<int, int>> stays;
    for (auto& [a, partners] : touching) {
      const bool listensA = ListensForStay(a);
      for (auto& [b, count] : partners) {
        // The table holds each pair from both sides; a < b picks it once.
        if (a < b && (listensA || ListensForStay(b))) stays.emplace_back(a, b);
      }
    }
    for (auto [a, b] : stays) {
      if (Touching(a, b)) DeliverPair(EventKind::Stay, a, b);
    }
  }
};

// ---- Physics2D ----

Physics2D::Physics2D(Runtime& runtime) : impl_(std::make_unique<Impl>()), runtime_(&runtime) {
  hook_ = runtime.AddHook(FramePhase::AfterFixedStep, [this] { Step(Runtime::kFixedStep); });
}

Physics2D::~Physics2D() {
  // The hook captures `this`, so it must not outlive the object.
  runtime_->RemoveHook(hook_);
}

int Physics2D::NameToLayer(std::string_view name) {
  auto& names = LayerNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  // Masks have 32 bits, so a 33rd name is logged and falls back to layer 0, "Default".
  if (names.size() >= 32) {
    Log::Error("physics: no room for another layer: " + std::string(name));
    return 0;
  }
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}

uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // Asking for a name not yet known registers it. "Default" plus the layer at index 1 gives 0b11,
  // or 3.
  for (std::string_view n : names) mask |= 1u << NameToLayer(n);
  return mask;
}

void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
  if (layer < 0 || layer > 31) return;
  // Goes through all 32 layers, so bits missing from the mask are cleared on the other side too.
  // An out-of-range layer is ignored.
  for (int other = 0; other < 32; ++other) impl_->SetMeet(layer, other, (mask >> other) & 1u);
  RefreshFilters();
}

bool Physics2D::LayersMeet(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return (impl_->layerMasks[layerA] >> layerB) & 1u;
}

void Physics2D::RefreshFilters() {
  // Fixtures carry their own copy of the mask, so a changed table must be written to each one.
  // Walking the world's bodies also reaches the extra bodies of split walls.
  for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext()) {
    body->SetAwake(true);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      b2Filter filter = f->GetFilterData();
      Impl::ColliderRec* rec = impl_->Find(Impl::IdOfFixture(f));
      if (!rec) continue;
      filter.maskBits = static_cast<uint16_t>(
          impl_->MaskBits(std::clamp(rec->collider->GetObject().Layer(), 0, 31)));
      f->SetFilterData(filter);
    }
  }
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float length, uint32_t layerMask,
                                bool hitTriggers) {
  RaycastHit2D hit;
  const Vec2 dir = direction.Normalized();
  if (!(length > 0.0f) || dir.SqrLength() == 0.0f) return hit;
  // Includes colliders registered since the last step. Objects that have merely moved are still
  // met where the last sync placed them.
  impl_->Flush();
  struct Callback : b2RayCastCallback {
    Impl* impl;
    uint32_t mask;
    bool triggers;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      // Returning -1 tells Box2D to ignore this fixture and carry on with the ray unchanged.
      if (f->IsSensor() && !triggers) return -1.0f;
      Impl::ColliderRec* rec = impl->Find(Impl::IdOfFixture(f));
      if (!rec) return -1.0f;
      const int layer = std::clamp(rec->collider->GetObject().Layer(), 0, 31);
      if (!(mask & (1u << layer))) return -1.0f;
      best = f;
      point = p;
      normal = n;
      fraction = frac;
      // Clips the ray to this hit, so later reports can only be nearer and the last one kept is
      // the nearest.
      return frac;  // keep looking for anything nearer
    }
  } cb;
  cb.impl = impl_.get();
  cb.mask = layerMask;
  cb.triggers = hitTriggers;
  const Vec2 end = origin + dir * length;
  impl_->world.RayCast(&cb, ToB2(origin), ToB2(end));
  if (!cb.best) return hit;
  // The callback accepts just fixtures with a record, and nothing is removed in between, so the
  // lookup succeeds.
  hit.collider = impl_->Find(Impl::IdOfFixture(cb.best))->collider;
  hit.point = FromB2(cb.point);
  hit.normal = {cb.normal.x, cb.normal.y};
  // The fraction is of the whole ray: 0.25 of 200 units is 50.
  hit.distance = cb.fraction * length;
  return hit;
}

void Physics2D::Step(float dt) {
  impl_->Flush();
  impl_->SyncIn(dt);
  impl_->inStep = true;
  // 8 velocity and 3 position iterations for the solver.
  impl_->world.Step(dt, 8, 3);
  impl_->inStep = false;
  impl_->SyncOut();
  std::vector<std::pair<int, int>> entered, left;
  impl_->Settle(entered, left);
  // Comes last, so handlers see final positions and may add or remove colliders, with the world
  // unlocked.
  impl_->DeliverEvents(entered, left);
}

void Physics2D::AddCollider(Collider2D* c) {
  impl_->AddCollider(c);
}
void Physics2D::RemoveCollider(Collider2D* c) {
  impl_->RemoveCollider(c);
}
void Physics2D::RebuildCollider(Collider2D* c) {
  impl_->Rebuild(c);
}
void Physics2D::ResizeCollider(CircleCollider2D* c) {
  impl_->Resize(c);
}
void Physics2D::AddBody(Rigidbody2D* rb) {
  impl_->AddBody(rb);
}
void Physics2D::RemoveBody(Rigidbody2D* rb) {
  impl_->RemoveBody(rb);
}

size_t Physics2D::ColliderCount() const {
  size_t n = 0;
  // Registered colliders still waiting for a Flush are not counted.
  for (auto& [id, rec] : impl_->colliders) n += rec.body ? 1 : 0;
  return n;
}

size_t Physics2D::OverlapCount() const {
  size_t n = 0;
  for (auto& [id, partners] : impl_->touching) n += partners.size();
  // Each pair is stored from both sides, so 3 pairs make 6 entries.
  return n / 2;
}

}  // namespace engine
