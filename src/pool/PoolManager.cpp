/*
 * Keeps one stack per pool name, from which Spawn takes and to which AddPool gives back. Spawn
 * falls back to instantiating the template when PopLive yields nothing.
 */
#include "pool/PoolManager.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"

namespace {
std::unique_ptr<PoolManager> instance;
}

// Created on first use. After ResetInstance the next call starts with no pools, and references
// taken earlier are no longer valid.
PoolManager& PoolManager::Instance() {
  if (!instance) instance = std::make_unique<PoolManager>();
  return *instance;
}

void PoolManager::ResetInstance() {
  instance.reset();
}

engine::Object* PoolManager::PopLive(const std::string& poolName) {
  // The lookup creates the entry even when there is nothing to pop, so a later AddPool under this
  // name finds it and logs no warning.
  PoolStack& pool = poolDic[poolName];  // first use creates the pool
  if (pool.stack.empty()) return nullptr;
  engine::Ref<engine::Object> top = pool.stack.back();
  pool.stack.pop_back();
  engine::Object* object = top.Get();
  // A stale entry (destroyed with its map, or being destroyed this frame) is simply dropped.
  if (!object || object->IsDestroying()) return nullptr;
  return object;
}

engine::Object* PoolManager::Spawn(const std::string& poolName, const std::string& templateName,
                                   engine::Object& parentForNew) {
  // With a live A below a destroyed B, this call drops B and builds a new copy; the next call
  // returns A.
  if (engine::Object* o = PopLive(poolName)) return o;
  return engine::Templates::Instance().Instantiate(templateName, parentForNew);
}

engine::Object* PoolManager::Spawn(const std::string& poolName, const std::string& templateName,
                                   engine::Scene& sceneForNew) {
  if (engine::Object* o = PopLive(poolName)) return o;
  return engine::Templates::Instance().Instantiate(templateName, sceneForNew);
}

void PoolManager::AddPool(const std::string& poolName, engine::Object& object) {
  auto it = poolDic.find(poolName);
  if (it == poolDic.end()) {
    // Every caller gives back what it took from the same pool; keep the object anyway.
    engine::Log::Warning("object given back to a pool that was never spawned from: " + poolName);
    it = poolDic.emplace(poolName, PoolStack{}).first;
  }
  PoolStack& pool = it->second;
  // Stale entries count towards the limit too. At 199 entries the object is kept, at 200 it is
  // destroyed.
  if (static_cast<int>(pool.stack.size()) < pool.MaxCount) {
    pool.stack.emplace_back(&object);
  } else {
    object.Destroy();
  }
}

const PoolStack* PoolManager::GetPool(const std::string& poolName) const {
  auto it = poolDic.find(poolName);
  return it == poolDic.end() ? nullptr : &it->second;
}
