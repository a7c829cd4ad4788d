/*
 * Turns an item into coloured description lines for the current character. Build copies level,
 * class and two attributes into a JueSe and hands it to a Lines object, whose All appends the
 * lines in display order. Used-up durability, a foreign class or an unmet requirement turns its
 * line red and sets isNoUse, which no later step clears. Magic properties go through
 * GetAffNeiRong, which needs just the record and a level.
 */
#include "player/PlayerItemMiaoShu.h"

#include <cstdio>

#include "data/LanguageDataManager.h"
#include "data/rows/Items.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"
#include "items/MagicClass.h"
#include "player/PlayerManager.h"

namespace {

using K = AffixesLeiXing;

const std::string kBlue = "<color=#4169e0>";
const std::string kWhite = "<color=#ffffff>";
const std::string kRed = "<color=#ff0000>";
const std::string kEnd = "</color>";

// The table writes -100 for items that have no speed.
constexpr float kNoSpeed = -100.0f;

std::string Text(const std::string& key) {
  return LanguageDataManager::Instance().GetLanguageText(key);
}

std::string Num(int64_t n) {
  return std::to_string(n);
}

// 1 + percent × 0.01 and 1 − percent × 0.01, in single precision.
float Up(int32_t percent) {
  // Up(50) is 1.5. Up(0) is exactly 1.0f, which the `!= 1.0f` tests in Damage and Defence rely on
  // to recognise an item without percentages.
  return 1.0f + static_cast<float>(percent) * 0.01f;
}
// Down(25) is 0.75, the factor Requirements applies to each requirement.
float Down(int32_t percent) {
  return 1.0f - static_cast<float>(percent) * 0.01f;
}

// What the character brings to the lines: level, class and the two attributes.
struct JueSe {
  int32_t level = 0;
  int32_t zhiYe = 0;
  int32_t str = 0;
  int32_t dex = 0;
};

// One builder run: the item, the character and the lines so far.
class Lines {
 public:
  // Keeps references only, so the item, the character and the result must outlive the object;
  // Build uses it as a temporary within one statement.
  Lines(const ItemClass& item, const JueSe& who, ItemMiaoShu& out)
      : item(item), row(item.ItemsEData()), who(who), out(out) {}

  void All() {
    Damage();
    Defence();
    Block();
    NaiJiu();
    ZhuanShu();
    Requirements();
    Speed();
    GeZi();
    KindNote();
    Effects();
    // Each property gets its own line in insertion order, even when its value is already part of a
    // damage or defence line above.
    for (const auto& entry : item.MagicDic().Entries()) {
      Add(PlayerItemMiaoShu::GetAffNeiRong(*entry.second, who.level));
    }
    if (item.KongConst() > 0) {
      Add(kBlue + Text("Item_SX_Kong") + ": " + Num(item.KongConst()) + kEnd);
    }
    if (!item.IsFuHua()) {
      Add(Text("Item_SX_FuHuaDu") + ": " +
          PlayerItemMiaoShu::FormatFloat(item.ItemsData()->FuHuaTime) + "/" +
          PlayerItemMiaoShu::FormatFloat(row.FuHuaTimeMax()));
    }
  }

 private:
  void Add(std::string line) { out.miaoShu.push_back(std::move(line)); }

  int32_t Sum(K kind) const { return item.MagicDic().SumOf(kind); }
  // Only AddConust is scaled, unlike Sum, which adds both values. An AddConust of 2 at level 10
  // gives 20; without a record the result is 0.
  int32_t PerLevel(K kind) const {
    const MagicClass* m = item.GetMagic(kind);
    return m ? m->AddConust() * who.level : 0;
  }
  bool Is(ItemLeiXing leiXing) const { return item.ItemLeiXing() == static_cast<int32_t>(leiXing); }

  void Damage() {
    const int32_t t = Sum(K::AddMinDamage), u = PerLevel(K::AddMinDamage_Level);
    const int32_t v = Sum(K::AddMaxDamage), w = PerLevel(K::AddMaxDamage_Level);
    // Percentages are added up before they become one factor, not multiplied with each other: 20
    // plus 5 less 10 gives 1.15.
    const float c = Up(Sum(K::TakeDamage) + PerLevel(K::TakeDamage_Level) - Sum(K::RtakeDamage));
    const bool bonus = c != 1.0f || t > 0 || u > 0 || v > 0 || w > 0;
    // Flat bonuses join the base before the factor, and the cast cuts off fractions. A range of 10
    // to 20 with 2 extra minimum damage and a factor of 1.5 shows 18 - 30; blue because 48 is more
    // than 30. A changed range whose sum is not higher shows in white.
    auto value = [&](MinMaxClass r) {
      if (!bonus) return Num(r.min) + " - " + Num(r.max);
      const auto lo = static_cast<int64_t>(c * static_cast<float>(r.min + t + u));
      const auto hi = static_cast<int64_t>(c * static_cast<float>(r.max + v + w));
      return (lo + hi > r.min + r.max ? kBlue : kWhite) + Num(lo) + " - " + Num(hi) + kEnd;
    };
    const std::string hands = item.IsShuangShou() ? "1" : "0";
    if (const MinMaxClass r = item.Damage(); r.max > 0) {
      Add(Text("Item_SX_Damage_" + hands) + ": " + value(r));
    }
    if (const MinMaxClass r = item.Damage_R(); r.max > 0) {
      Add(Text("Item_SX_Damage_R_" + hands) + ": " + value(r));
    }
    // This range and the next appear for one class each and show the item's own numbers, without
    // the bonuses.
    if (const MinMaxClass r = item.Damage_D(); r.max > 0 && who.zhiYe == 5) {
      Add(Text("Item_SX_Damage_D") + ": " + Num(r.min) + " - " + Num(r.max));
    }
    if (const MinMaxClass r = item.Damage_T(); r.max > 0 && who.zhiYe == 7) {
      Add(Text("Item_SX_Damage_T") + ": " + Num(r.min) + " - " + Num(r.max));
    }
  }

  void Defence() {
    const int32_t k = item.Defense();
    if (k <= 0) return;
    const int32_t i = Sum(K::AddDefense), j = PerLevel(K::AddDefense_Level);
    const float l = Up(Sum(K::TakeDefense) + PerLevel(K::TakeDefense_Level) - Sum(K::RtakeDefense));
    std::string value = Num(k);
    // Same order as for damage: base 40 plus 10 flat at a factor of 1.5 shows 75. Blue marks a
    // result above the base; white one that is equal or lower.
    if (i > 0 || j > 0 || l != 1.0f) {
      const auto m = static_cast<int32_t>(l * static_cast<float>(i + j + k));
      value = (k < m ? kBlue : kWhite) + Num(m) + kEnd;
    }
    Add(Text("Item_SX_Defence") + ": " + value);
  }

  void Block() {
    const int32_t block = item.Block();
    if (block <= 0) return;
    const int32_t b = Sum(K::AddBlock);
    // A bonus below 1 leaves the line at the uncoloured base value.
    const bool raised = item.GetMagic(K::AddBlock) && b >= 1;
    const std::string value = raised ? kBlue + Num(b + block) + "%" + kEnd : Num(block) + "%";
    Add(Text("Item_SX_Block") + ": " + value);
  }

  void NaiJiu() {
    // Items without a maximum get no line and so cannot become unusable here. The ChongWu type
    // changes only the label, not the rule.
    if (item.NaiJiuMax() <= 0) return;
    const std::string label = Text(Is(ItemLeiXing::ChongWu) ? "Item_SX_BaoFu" : "Item_SX_NaiJiu");
    const std::string line = label + ": " + Num(item.NaiJiu()) + " / " + Num(item.NaiJiuMax());
    if (item.NaiJiu() < 1) {
      Add(kRed + line + kEnd);
      out.isNoUse = true;
    } else {
      Add(line);
    }
  }

  void ZhuanShu() {
    const int32_t id = item.ZhuanShuID();
    // An ID of 0 or less means no class restriction; otherwise it must equal the character's class
    // ID.
    if (id <= 0) return;
    const std::string n = "(" + Text("ZhuanYong_" + Num(id)) + ")";
    if (who.zhiYe == id) {
      Add(n);
    } else {
      Add(kRed + n + kEnd);
      out.isNoUse = true;
    }
  }

  // Compares and prints the reduced need unrounded: 30 at a factor of 0.75 asks for 22.5, so an
  // attribute of 22 fails and the line turns red.
  void Need(const char* key, float need, int32_t have) {
    const std::string line = Text(key) + ": " + PlayerItemMiaoShu::FormatFloat(need);
    if (need > static_cast<float>(have)) {
      Add(kRed + line + kEnd);
      out.isNoUse = true;
    } else {
      Add(line);
    }
  }

  void Requirements() {
    const float b = Down(Sum(K::TakeRequirementReduction));
    // A level requirement of 1 gets no line, while the attributes below are listed from 1 upwards.
    if (item.NeedLevel() > 1) {
      Need("Item_SX_NeedLevel", b * static_cast<float>(item.NeedLevel()), who.level);
    }
    if (item.NeedStr() > 0)
      Need("Item_SX_NeedStr", b * static_cast<float>(item.NeedStr()), who.str);
    if (item.NeedDex() > 0)
      Need("Item_SX_NeedDex", b * static_cast<float>(item.NeedDex()), who.dex);
  }

  void Speed() {
    const float speed = row.Speed();
    // The exact float comparison works because -100 has an exact single-precision form.
    if (speed == kNoSpeed) return;
    // With a bonus the line shows the interval that AttackInterval computes, with two decimals;
    // without one, the table's speed as it stands.
    const int32_t bonus = Sum(K::TakeAttackSpeed);
    const std::string value =
        bonus != 0
            ? kBlue + PlayerItemMiaoShu::FormatFloat2(PlayerManager::AttackInterval(speed, bonus)) +
                  kEnd
            : PlayerItemMiaoShu::FormatFloat(speed);
    Add(Text("ItemLeiXing_" + Num(item.ItemLeiXing())) + " - " + Text("Item_SX_Speed") + ": " +
        value);
  }

  void GeZi() {
    if (item.GeZiShu() != 0) Add(Text("Item_SX_GeZi") + ": " + Num(item.GeZiShu()));
  }

  void KindNote() {
    if (Is(ItemLeiXing::XiaoHaoPin)) Add(Text("TX_XiaoHaoPin"));
    if (Is(ItemLeiXing::CaiLiao)) Add(Text("TX_CaiLiao"));
    // The note depends on hatching: the TX_Dan text until IsFuHua is true, the TX_ChongWu text
    // afterwards.
    if (Is(ItemLeiXing::ChongWu)) Add(Text(item.IsFuHua() ? "TX_ChongWu" : "TX_Dan"));
    if (Is(ItemLeiXing::ZhuBao) || Is(ItemLeiXing::BaoShi) || Is(ItemLeiXing::FuWen)) {
      Add(Text("TX_KeXiangQian"));
    }
  }

  void Effects() {
    const std::vector<ItemEffect> effects = item.ItemXiaoGuo();
    // The first effect decides for the whole line: if its value is 0 or less, the later ones are
    // not shown either.
    if (effects.empty() || effects.front().EffectConust() <= 0) return;
    std::string line;
    for (const ItemEffect& e : effects) {
      line += Text("ItemXGName_" + Num(e.LeiXing())) + ": " + Num(e.EffectConust()) + ",";
    }
    // Removes the comma after the last effect. The line cannot be empty here because an empty
    // effect list has already returned; pop_back on an empty string would be undefined.
    line.pop_back();
    Add(std::move(line));
  }

  const ItemClass& item;
  const tables::Items& row;
  const JueSe& who;
  ItemMiaoShu& out;
};

}  // namespace

ItemMiaoShu PlayerItemMiaoShu::Build(const ItemClass& item) const {
  const PlayerManager& player = PlayerManager::Instance();
  // Filled by position, so the order must stay that of the JueSe fields: level, class, strength,
  // dexterity.
  const JueSe who{player.PlayerLevel(), player.PlayerZhiYe(), player.PlayerStr(),
                  player.PlayerDex()};
  ItemMiaoShu out;
  SetNameAndSprite(item, out);
  Lines(item, who, out).All();
  return out;
}

std::string PlayerItemMiaoShu::GetAffNeiRong(const MagicClass& magic) {
  return GetAffNeiRong(magic, PlayerManager::Instance().PlayerLevel());
}

std::string PlayerItemMiaoShu::GetAffNeiRong(const MagicClass& magic, int32_t level) {
  // The jieGou string selects how the two values read. With AddConust 3, UpConust 7 and level 10,
  // AC shows 3-7, LV shows 30, SP shows 3 and any other string shows the sum, 10.
  const std::string& jieGou = magic.JieGouLeiXiang();
  const std::string& up = magic.UpLeiXing();
  std::string value;
  if (jieGou == "AC") {
    value = Num(magic.AddConust()) + "-" + Num(magic.UpConust());
  } else if (jieGou == "LV") {
    // Widened before the multiplication, so a large value times the level cannot overflow 32 bits.
    value = Num(static_cast<int64_t>(magic.AddConust()) * level);
  } else if (jieGou == "SP") {
    value = Num(magic.AddConust());
  } else {
    value = Num(magic.Sum());
  }
  // The percent sign and the minus are chosen separately: Take gives +10%, Rtake -10%, Rem -10,
  // and other strings +10.
  const std::string percent = up == "Take" || up == "Rtake" ? "%" : "";
  const std::string name =
      " " + Text("AffLeiXingName_" + Num(static_cast<int32_t>(magic.AffLeiXing())));
  const std::string duration =
      magic.ChiXuTime() > 0.0f
          ? ", " + Text("TX_ChiXu") + FormatFloat(magic.ChiXuTime()) + Text("TX_Miao")
          : "";
  // For a record with a skill, UpConust is printed as the level, whatever the value part has
  // already shown.
  const std::string skill =
      magic.SkillID() > 0 ? "(" + Text("Level") + ":" + Num(magic.UpConust()) + ")" : "";
  const std::string start = up == "Rtake" || up == "Rem" ? kRed + "-" : kBlue + "+";
  return start + value + percent + name + duration + skill + kEnd;
}

std::string PlayerItemMiaoShu::FormatFloat(float f) {
  // Seven digits with sign, point and exponent fit easily. 22.5 prints as 22.5 and 30 as 30.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(f));
  return buffer;
}

std::string PlayerItemMiaoShu::FormatFloat2(float f) {
  // Larger than above because %.2f writes large numbers out in full: the biggest float needs 39
  // digits, plus sign, point, two decimals and the terminator.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(f));
  return buffer;
}
