/*
 * Writes the test tables as CSV text and loads them in place of the game's own data. One helper
 * builds each table's text, and LoadPlayerTables joins the kit with the caller's extra rows, files
 * each text under its table path and hands them over in a single load. The item and affix managers
 * are set up last, because they are built over the loaded tables. Tests work out their expected
 * numbers from these rows, so a changed value here can break tests elsewhere.
 */
#include "PlayerTables.h"

#include <sstream>

#include "data/ExcelDataManager.h"
#include "items/AffixesManager.h"
#include "items/ItemManager.h"
#include "support/CsvCells.h"

namespace playertest {
namespace {

using testsupport::Json;
using testsupport::Num;
using testsupport::Range;

// Values are written by position, so a new column must go into the header and the row at the same
// place. ILevel, Qlevel, Weight and Price are constants here (1, 1, 0 and 1) because ItemRow has
// no fields for them.
std::string ItemsCsv(const std::vector<ItemRow>& items) {
  std::ostringstream csv;
  csv << "ID,LeiXing,ZhuanShuID,ILevel,Qlevel,CounstMax,NLevel,NStr,NDex,Effect,IsShuang,"
         "Damage_Min,Damage_Max,Damage_R_Min,Damage_R_Max,FanWei,Speed,Weight,GeZi,Defense,"
         "Block,Damage_D,Damage_T,NaiJiu,KongMax,FuHuaTimeMax,Buy,Price\n";
  for (const ItemRow& i : items) {
    // The effect is JSON with commas and quotes of its own, so it goes through Json instead of
    // straight into the row.
    csv << i.id << ',' << i.leiXing << ',' << i.zhuanShuID << ",1,1," << i.counstMax << ','
        << i.nLevel << ',' << i.nStr << ',' << i.nDex << ',' << Json(i.effect) << ',' << i.isShuang
        << ',' << i.damageMin << ',' << i.damageMax << ',' << i.damageRMin << ',' << i.damageRMax
        << ',' << Num(i.fanWei) << ',' << Num(i.speed) << ",0," << i.geZi << ','
        << Range(i.defenseMin, i.defenseMax) << ',' << i.block << ','
        << Range(i.damageDMin, i.damageDMax) << ',' << Range(i.damageTMin, i.damageTMax) << ','
        << i.naiJiu << ',' << i.kongMax << ',' << Num(i.fuHuaTimeMax) << ',' << i.buy << ",1\n";
  }
  return csv.str();
}

std::string AffixesCsv(const std::vector<AffixRow>& affixes) {
  std::ostringstream csv;
  csv << "ID,ZhuiID,SWLeiXing,AddConust,UpConust,Time,Skill,ZuoYongLeiXings,LevelMin,"
         "XiYouDuMin\n";
  for (const AffixRow& a : affixes) {
    // A row such as {1, "AddStr", 5} becomes a list of one object with LeiXing AddStr, L01 Add,
    // L02 AB, min 5 and max 5. The three strings are pasted in unescaped, so they must not contain
    // quotes or backslashes.
    const std::string add = "[{\"LeiXing\":\"" + a.kind + "\",\"L01\":\"" + a.l01 +
                            "\",\"L02\":\"" + a.l02 + "\",\"min\":" + Num(a.add) +
                            ",\"max\":" + Num(a.add) + "}]";
    const std::string up = "[{\"min\":" + Num(a.up) + ",\"max\":" + Num(a.up) + "}]";
    csv << a.id << ",0," << a.swLeiXing << ',' << Json(add) << ',' << Json(up) << ',' << Num(a.time)
        << ',' << a.skill << ',' << Json("[]") << ",1,0\n";
  }
  return csv.str();
}

std::string TextCsv(const std::vector<std::string>& extra) {
  std::string csv = "ID,Chinese,ChineseTraditional,English,Japanese,Korean\n";
  // Fills the Chinese column and leaves the other four languages empty. The text is not quoted, so
  // a comma in it would shift the columns.
  auto row = [&](const std::string& key, const std::string& text) {
    csv += key + "," + text + ",,,,\n";
  };
  row("TS_LevelUP", "Level up!");
  row("Item_SX_Damage_0", "One-hand damage");
  row("Item_SX_Damage_1", "Two-hand damage");
  row("Item_SX_Damage_R_0", "One-hand ranged");
  row("Item_SX_Damage_R_1", "Two-hand ranged");
  row("Item_SX_Damage_D", "Poison");
  row("Item_SX_Damage_T", "Thorns");
  row("Item_SX_Defence", "Defence");
  row("Item_SX_Block", "Block");
  row("Item_SX_NaiJiu", "Durability");
  row("Item_SX_BaoFu", "Satiety");
  row("Item_SX_NeedLevel", "Level needed");
  row("Item_SX_NeedStr", "Strength needed");
  row("Item_SX_NeedDex", "Dexterity needed");
  row("Item_SX_Speed", "Speed");
  row("Item_SX_GeZi", "Cells");
  row("Item_SX_Kong", "Sockets");
  row("Item_SX_FuHuaDu", "Incubation");
  row("TX_XiaoHaoPin", "Consumable");
  row("TX_CaiLiao", "Material");
  row("TX_ChongWu", "Pet");
  row("TX_Dan", "Egg");
  row("TX_KeXiangQian", "Socketable");
  row("TX_ChiXu", "lasts ");
  row("TX_Miao", " s");
  row("Level", "Lv");
  // Extra lines are added as they come, so each must already hold its key and all five language
  // cells.
  for (const std::string& line : extra) csv += line + "\n";
  return csv;
}

std::string PlayerDataCsv() {
  std::string csv =
      "ID,AR_YinZi,Strength,Dexterity,Vitality,Energy,Defense,HP,MP,LevelUpAddHP,LevelUpAddMP,"
      "VitalityUpAddHP,EnergyUpAddMP\n";
  // The three IDs share one set of values, so a test gets the same starting stats whichever of
  // them is picked: strength 30, dexterity 20, vitality 25, energy 10.
  for (int id : {1, 5, 7}) csv += std::to_string(id) + ",20,30,20,25,10,5,55,10,2,1,3,1.5\n";
  return csv;
}

// Level 5 needs 100 and level 6 only 50, so leftover experience can exceed the next need.
std::string LevelCsv() {
  std::string csv = "ID,NeedEXP\n";
  const int needs[] = {100, 200, 300, 400, 100, 50};
  // The list covers levels 1 to 6 by index level - 1, and levels 7 to 29 need 1000 each. A level 1
  // character given 100 and then 250 reaches level 3 with 50 left over, since level 2 takes 200.
  for (int level = 1; level <= 29; ++level) {
    const int need = level <= 6 ? needs[level - 1] : 1000;
    csv += std::to_string(level) + "," + std::to_string(need) + "\n";
  }
  return csv;
}

}  // namespace

std::vector<ItemRow> KitRows() {
  // The ranged flag decides which damage pair receives lo and hi. The other pair stays 0, so a
  // weapon has either melee or ranged damage.
  auto weapon = [](int32_t id, int32_t leiXing, int32_t shuang, int64_t lo, int64_t hi, bool ranged,
                   float fanWei, float speed, int32_t naiJiu) {
    ItemRow r{.id = id, .leiXing = leiXing, .isShuang = shuang};
    (ranged ? r.damageRMin : r.damageMin) = lo;
    (ranged ? r.damageRMax : r.damageMax) = hi;
    r.fanWei = fanWei;
    r.speed = speed;
    r.naiJiu = naiJiu;
    r.buy = 100;
    return r;
  };
  // Defence gets the same minimum and maximum, so there is no spread to roll. Block and belt cells
  // default to 0 for the pieces that have none.
  auto armour = [](int32_t id, int32_t leiXing, int32_t defense, int32_t naiJiu, int32_t block = 0,
                   int32_t geZi = 0) {
    // Designated initialisers must follow the order in which ItemRow declares its fields. The
    // price of 60 also sets the repair cost per point: 3 for a helmet of 20 durability, 2 for a
    // shield of 30.
    return ItemRow{.id = id,
                   .leiXing = leiXing,
                   .geZi = geZi,
                   .defenseMin = defense,
                   .defenseMax = defense,
                   .block = block,
                   .naiJiu = naiJiu,
                   .buy = 60};
  };
  // Gold and experience get a huge stack limit so that large amounts fit in one entry. Rows that
  // leave counstMax at its default of 1 do not stack.
  return {
      {.id = 999, .leiXing = 2000, .counstMax = 99999999},
      {.id = 998, .leiXing = 1999, .counstMax = 99999999},
      weapon(kSword, 9, 0, 2, 5, false, 2.0f, 1.5f, 30),
      weapon(kBow, 1, 1, 3, 6, true, 20.0f, 1.2f, 24),
      weapon(kAxe2H, 0, 1, 10, 20, false, 3.0f, 1.0f, 40),
      weapon(kDagger, 3, 0, 1, 3, false, 1.0f, 2.0f, 20),
      weapon(kThrowing, 11, 0, 2, 4, true, 5.0f, 1.0f, 20),
      armour(kHelmet, 100, 10, 20),
      armour(kHelmet2, 106, 4, 20),
      armour(kArmour, 101, 20, 40),
      armour(kShield, 102, 6, 30, 20),
      armour(kHolyShield, 109, 8, 30, 30),
      armour(kGloves, 103, 3, 15),
      armour(kBoots, 104, 4, 15),
      armour(kBelt6, 105, 2, 12, 0, 6),
      armour(kBelt2, 105, 1, 12, 0, 2),
      armour(kRing, 201, 3, 0),  // a ring's own defence never counts
      {.id = kAmulet, .leiXing = 200},
      {.id = kPet, .leiXing = 111},
      armour(kMount, 112, 5, 10),
      {.id = kPotion, .leiXing = 1000, .counstMax = 10, .effect = R"([{"id":0,"c":30}])"},
      {.id = kManaPotion, .leiXing = 1000, .counstMax = 10, .effect = R"([{"id":1,"c":20}])"},
      {.id = kOre, .leiXing = 2001, .counstMax = 20},
      {.id = kGem, .leiXing = 600},
  };
}

void LoadPlayerTables(const std::vector<ItemRow>& extra, const std::vector<AffixRow>& affixes,
                      const std::vector<std::string>& texts) {
  // Extra rows follow the kit, so they should use IDs the kit does not have.
  std::vector<ItemRow> items = KitRows();
  items.insert(items.end(), extra.begin(), extra.end());
  tables::ContentSource source;
  // Five small tables are supplied here, so the check of references between tables is turned off
  // for this load.
  source.checkReferences = false;
  source.texts["ItemsData/Items"] = ItemsCsv(items);
  source.texts["Affixes/AllAffixes"] = AffixesCsv(affixes);
  source.texts["LanguageData/TextData"] = TextCsv(texts);
  source.texts["VelmorraDate/PlayerData"] = PlayerDataCsv();
  source.texts["VelmorraDate/LevelUpNeedEXP"] = LevelCsv();
  // The load must come before both Init calls, or the managers would be built without these rows.
  ExcelDataManager::Instance().Load(source);
  ItemManager::Instance().Init();
  AffixesManager::Instance().Init();
}

}  // namespace playertest
