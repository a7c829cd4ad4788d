/*
 * Writes item, affix and text rows as CSV sheets and loads them into new singletons, so a test can
 * run the real managers over a few rows. Load drives the rest: it resets, turns each row list into
 * a sheet, hands the sheets to the table holder and then initialises the managers. State lives in
 * those singletons and in the shared random source, so a test that calls Load should end with
 * Reset.
 */
#include "ItemTestTables.h"

#include <sstream>

#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/Random.h"
#include "items/AffixesManager.h"
#include "items/ItemManager.h"
#include "support/CsvCells.h"

namespace itemtest {
namespace {

using testsupport::Json;
using testsupport::Num;
using testsupport::Range;

}  // namespace

std::string ItemsCsv(const std::vector<ItemSpec>& items) {
  std::ostringstream csv;
  csv << "ID,LeiXing,ZhuanShuID,ILevel,Qlevel,CounstMax,NLevel,NStr,NDex,Effect,IsShuang,"
         "Damage_Min,Damage_Max,Damage_R_Min,Damage_R_Max,FanWei,Speed,Weight,GeZi,Defense,"
         "Block,Damage_D,Damage_T,NaiJiu,KongMax,FuHuaTimeMax,Buy,Price\n";
  for (const ItemSpec& i : items) {
    // Values go out by position, so a column added to the header needs its value at the same place
    // here. Columns without a field in ItemSpec get constants: 1 for FanWei, -100 for Speed, 0 for
    // the others.
    csv << i.id << ',' << i.leiXing << ",0,0," << i.qlevel << ',' << i.counstMax << ",0,0,0,"
        << Json(i.effect) << ",0," << i.damageMin << ',' << i.damageMax << ',' << i.damageRMin
        << ',' << i.damageRMax << ",1,-100,0,0," << Range(i.defenseMin, i.defenseMax) << ','
        << i.block << ',' << Range(i.damageDMin, i.damageDMax) << ','
        << Range(i.damageTMin, i.damageTMax) << ',' << i.naiJiu << ',' << i.kongMax << ','
        << Num(i.fuHuaTimeMax) << ',' << i.buy << ',' << i.price << '\n';
  }
  return csv.str();
}

std::string AffixesCsv(const std::vector<AffixSpec>& affixes) {
  std::ostringstream csv;
  csv << "ID,ZhuiID,SWLeiXing,AddConust,UpConust,Time,Skill,ZuoYongLeiXings,LevelMin,"
         "XiYouDuMin\n";
  for (const AffixSpec& a : affixes) {
    std::string add = "[", up = "[", cats = "[";
    // AddConust and UpConust are parallel arrays: entry k of each belongs to property k, so both
    // grow in the same pass. An affix without properties gives [] in both.
    for (size_t k = 0; k < a.props.size(); ++k) {
      const PropSpec& p = a.props[k];
      if (k) add += ",", up += ",";
      add += "{\"LeiXing\":\"" + p.kind + "\",\"L01\":\"" + p.l01 + "\",\"L02\":\"" + p.l02 +
             "\",\"min\":" + Num(p.min) + ",\"max\":" + Num(p.max) + "}";
      up += "{\"min\":" + Num(p.upMin) + ",\"max\":" + Num(p.upMax) + "}";
    }
    for (size_t k = 0; k < a.categories.size(); ++k) {
      if (k) cats += ",";
      cats += std::to_string(a.categories[k]);
    }
    csv << a.id << ',' << a.zhuiID << ',' << a.swLeiXing << ',' << Json(add + "]") << ','
        << Json(up + "]") << ',' << Num(a.time) << ',' << a.skill << ',' << Json(cats + "]") << ','
        << a.levelMin << ',' << a.xiYouDuMin << '\n';
  }
  return csv.str();
}

std::string TextCsv(const std::vector<std::string>& lines) {
  std::string csv = "ID,Chinese,ChineseTraditional,English,Japanese,Korean\n";
  for (const std::string& l : lines) csv += l + "\n";
  return csv;
}

void Load(const std::vector<ItemSpec>& items, const std::vector<AffixSpec>& affixes,
          const std::vector<std::string>& texts) {
  Reset();
  tables::ContentSource source;
  source.checkReferences = false;
  source.texts["ItemsData/Items"] = ItemsCsv(items);
  source.texts["Affixes/AllAffixes"] = AffixesCsv(affixes);
  source.texts["LanguageData/TextData"] = TextCsv(texts);
  // The managers are built over the tables, so the holder must be filled before either Init runs.
  ExcelDataManager::Instance().Load(source);
  ItemManager::Instance().Init();
  AffixesManager::Instance().Init();
}

void Reset() {
  ItemManager::ResetInstance();
  AffixesManager::ResetInstance();
  ExcelDataManager::ResetInstance();
  LanguageDataManager::ResetInstance();
  engine::Prefs::ResetInstance();
  // The random source is reseeded rather than dropped, so rolls after a Load start from the same
  // point.
  engine::Random::Shared().Seed(1);
}

}  // namespace itemtest
