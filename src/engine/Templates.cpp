/*
 * Keeps named builders in one shared registry and runs them on fresh root objects. Both
 * Instantiate overloads end in Build, which creates the root inside a build scope and then lets
 * the builder fill it.
 */
#include "engine/Templates.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {
namespace {
std::unique_ptr<Templates>& InstanceSlot() {
  static std::unique_ptr<Templates> instance;
  return instance;
}
}  // namespace

Templates& Templates::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<Templates>();
  return *slot;
}

// Drops the registered templates. References from earlier Instance calls dangle, and the next call
// starts an empty registry.
void Templates::ResetInstance() {
  InstanceSlot().reset();
}

void Templates::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool Templates::Has(const std::string& name) const {
  return builders_.count(name) != 0;
}

Object* Templates::Instantiate(const std::string& name, Object& parent) {
  return Build(name, parent.GetScene(), &parent);
}

Object* Templates::Instantiate(const std::string& name, Scene& scene) {
  return Build(name, scene, nullptr);
}

Object* Templates::Build(const std::string& name, Scene& scene, Object* parent) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("templates: no template named \"" + name + "\"");
    return nullptr;
  }
  // "TeXiao/TX_Text" names the root "TX_Text"; "GuaiWu" has no slash and is used whole.
  const size_t slash = name.rfind('/');
  std::string rootName = slash == std::string::npos ? name : name.substr(slash + 1);
  // Copy the builder: it may register templates and so rehash nothing, but stay safe anyway.
  Builder builder = it->second;
  // Opened before the root exists and held until return, so it covers both creation and the
  // builder.
  Runtime::BuildScope scope(scene.GetRuntime());
  Object& root = scene.CreateObject(std::move(rootName), parent);
  builder(root);
  return &root;
}

}  // namespace engine
