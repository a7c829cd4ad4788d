#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

/// One named stack of hidden objects waiting to be reused.
struct PoolStack {
  static constexpr int kMaxCount = 200;
  std::vector<engine::Ref<engine::Object>> stack;  ///< last in, first out
  int MaxCount = kMaxCount;
};

/// The global object pool: named stacks of objects that are shown and hidden often
/// (monsters, drops, floating texts, UI rows). It outlives map changes.
///
/// The pool never activates, hides, moves or reparents what it hands out or takes back; the
/// taker places and shows the object, the returner hides it. Objects parented to a map are
/// destroyed with it while their stack entries stay: Spawn drops such entries one at a time,
/// so it never returns a destroyed object.
class PoolManager {
 public:
  static PoolManager& Instance();
  static void ResetInstance();

  /// A recycled object of that pool, or a new copy of the template (a name registered with
  /// engine::Templates, plain or a resource path such as "TeXiao/TX_Text") built under
  /// `parentForNew`. Creates the pool on first use. Pops at most one entry per call.
  engine::Object* Spawn(const std::string& poolName, const std::string& templateName,
                        engine::Object& parentForNew);
  /// The same, building a new copy as a root object of `sceneForNew`.
  engine::Object* Spawn(const std::string& poolName, const std::string& templateName,
                        engine::Scene& sceneForNew);

  /// Gives an object back: kept while the pool holds fewer than 200, destroyed otherwise.
  void AddPool(const std::string& poolName, engine::Object& object);

  /// The pool of that name, or nullptr.
  const PoolStack* GetPool(const std::string& poolName) const;

 private:
  engine::Object* PopLive(const std::string& poolName);

  std::map<std::string, PoolStack> poolDic;
};
