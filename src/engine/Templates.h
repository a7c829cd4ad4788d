#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Object;
class Scene;

/// Named object builders (prefabs). A builder fills a fresh root object (named after the
/// last '/'-separated part of the template name) with components and children. Names may be
/// plain ("Enemy") or resource paths ("Effects/Spark").
class Templates {
 public:
  using Builder = std::function<void(Object& root)>;

  static Templates& Instance();
  static void ResetInstance();

  /// Registers (or replaces) a template.
  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const;

  /// Builds a new copy under `parent` (in the parent's scene). Awake and OnEnable of the new
  /// components run after the whole tree is built. Unknown name: logs, returns nullptr.
  Object* Instantiate(const std::string& name, Object& parent);
  /// Builds a new copy as a root object of `scene`.
  Object* Instantiate(const std::string& name, Scene& scene);

 private:
  Object* Build(const std::string& name, Scene& scene, Object* parent);

  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
