/*
 * Merges magic records by kind and looks them up in a small ordered table. Merge finds the stored
 * record through Get and adds to it with AddMagic; SumOf reads through the same Get. AddMagic and
 * RemoveMagic share one test, so a record that was refused on adding is refused on removal too.
 */
#include "items/MagicClass.h"

MagicClass::MagicClass(int32_t zhenDuiLeiXing_, AffixesLeiXing affLeiXing_, std::string upLeiXing_,
                       std::string jieGouLeiXing_, int32_t addConust_, int32_t upConust_,
                       float chiXuTime_, int32_t skillID_)
    : zhenDuiLeiXing(zhenDuiLeiXing_),
      affLeiXing(affLeiXing_),
      upLeiXing(std::move(upLeiXing_)),
      jieGouLeiXing(std::move(jieGouLeiXing_)),
      addConust(addConust_),
      upConust(upConust_),
      chiXuTime(chiXuTime_),
      skillID(skillID_) {}

bool MagicClass::AddMagic(const MagicClass& other) {
  if (other.zhenDuiLeiXing != zhenDuiLeiXing || other.affLeiXing != affLeiXing) return false;
  addConust += other.addConust;
  upConust += other.upConust;
  chiXuTime += other.chiXuTime;
  return true;
}

bool MagicClass::RemoveMagic(const MagicClass& other) {
  if (other.zhenDuiLeiXing != zhenDuiLeiXing || other.affLeiXing != affLeiXing) return false;
  addConust -= other.addConust;
  upConust -= other.upConust;
  chiXuTime -= other.chiXuTime;
  return true;
}

MagicClass* MagicDic::Get(AffixesLeiXing kind) const {
  // A kind occurs at most once, because only Merge adds entries and it looks for the kind first;
  // the first match is therefore the only one.
  for (const auto& [k, m] : entries) {
    if (k == kind) return m.get();
  }
  return nullptr;
}

int32_t MagicDic::SumOf(AffixesLeiXing kind) const {
  const MagicClass* m = Get(kind);
  return m ? m->Sum() : 0;
}

void MagicDic::Merge(const MagicPtr& m) {
  if (MagicClass* existing = Get(m->AffLeiXing())) {
    existing->AddMagic(*m);  // a different target kind is dropped, as the rule says
    return;
  }
  entries.emplace_back(m->AffLeiXing(), m);
}
