/*
 * Turns an affix record, meaning a row ID plus stored percentage rolls, into the MagicClass
 * records that hold its final numbers. Both constructors look up the row, settle the rolls and end
 * in SetMagic, which starts from an empty list and so can run again. Because rolls and not values
 * are stored, a changed table range changes the result of an old record.
 */
#include "items/AffixesClass.h"

#include "engine/Random.h"
#include "items/ItemTables.h"

// A range of 10 to 20 with roll 55 gives 15.5, so 15; -10 to -5 with roll 50 gives -7.5, so -7.
int32_t AffixValue(float min, float max, int32_t roll) {
  const float v = min + ((max - min) * static_cast<float>(roll)) * 0.01f;
  return static_cast<int32_t>(v);
}

AffixesClass::AffixesClass(const ::AffixeData& data)
    : affExcelData(itemtables::FindAffix(data.AffID)), affixeData(data) {
  SetMagic();
}

AffixesClass::AffixesClass(int32_t id) : affExcelData(itemtables::FindAffix(id)) {
  affixeData.AffID = id;
  if (affExcelData) {
    engine::Random& random = engine::Random::Shared();
    const size_t n = affExcelData->AddConust().size();
    // The upper bound 101 is exclusive. Swapping the two loops would change the rolls a given
    // random sequence produces.
    for (size_t i = 0; i < n; ++i) affixeData.RandomAddConust.push_back(random.Range(0, 101));
    for (size_t i = 0; i < n; ++i) affixeData.RandomUpConust.push_back(random.Range(0, 101));
  }
  SetMagic();
}

void AffixesClass::SetMagic() {
  magics.clear();
  if (!affExcelData) return;
  const auto& adds = affExcelData->AddConust();
  const auto& ups = affExcelData->UpConust();
  magics.reserve(adds.size());
  for (size_t i = 0; i < adds.size(); ++i) {
    // Content checks reject unknown kinds and short lists before the game starts; a record
    // read from an older save must still never read past its lists.
    const auto kind = AffixesLeiXingFromName(adds[i].LeiXing);
    // A skipped property leaves no gap, so later records move up one index.
    if (!kind) continue;
    const int32_t addRoll =
        i < affixeData.RandomAddConust.size() ? affixeData.RandomAddConust[i] : 0;
    const int32_t upRoll = i < affixeData.RandomUpConust.size() ? affixeData.RandomUpConust[i] : 0;
    const int32_t add = AffixValue(adds[i].min, adds[i].max, addRoll);
    // A missing second range gives 0, while a missing roll gives the range's minimum.
    const int32_t up = i < ups.size() ? AffixValue(ups[i].min, ups[i].max, upRoll) : 0;
    magics.push_back(std::make_shared<MagicClass>(affExcelData->SWLeiXing(), *kind, adds[i].L01,
                                                  adds[i].L02, add, up, affExcelData->Time(),
                                                  affExcelData->Skill()));
  }
}
