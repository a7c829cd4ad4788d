/*
 * Fills a pooled reward icon with a picture and a text, and returns it to its pool when done.
 */
#include "dialogue/JiangLiIcon.h"

#include <string>

#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pool/PoolManager.h"

namespace {
std::string IconPath(int32_t id) {
  return "ItemIcons/ItemIcon_" + std::to_string(id);
}
}  // namespace

void JiangLiIcon::SetIcon(const QuestJiangLi& jl) {
  if (engine::ui::Image* icon = iconImage.Get()) icon->path = IconPath(jl.ID);
  // For ID 12 and amount 3 the name is looked up as "ItemName_12" and ": 3" is appended to it.
  const std::string name =
      LanguageDataManager::Instance().GetLanguageText("ItemName_" + std::to_string(jl.ID));
  if (engine::ui::Text* t = jiangLiText.Get()) t->SetText(name + ": " + std::to_string(jl.JiangLiCoust));
}

void JiangLiIcon::SetIcon(int32_t id, int32_t s) {
  if (engine::ui::Image* icon = iconImage.Get()) icon->path = IconPath(id);
  if (engine::ui::Text* t = jiangLiText.Get()) t->SetText(std::to_string(s));
}

void JiangLiIcon::YinCang() {
  // Switched off first, so RenWuJiangLi, which goes by ActiveSelf, stops counting it.
  GetObject().SetActive(false);
  PoolManager::Instance().AddPool(kPool, GetObject());
}
