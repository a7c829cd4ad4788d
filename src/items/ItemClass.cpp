/*
 * Creates items, derives their values and applies wear, repair, stacking and pricing. The creating
 * constructors first write the rolls into the record, then run SetItem, and only then set
 * durability, because the maximum comes from the magic table that SetItem fills. NaiJiuMax feeds
 * the broken state, which in turn lowers damage, defence and block, and it also scales repair and
 * selling prices. Methods that change durability, incubation, lock or name write to the shared
 * record and then save through ItemServices; stack and owner changes leave saving to the caller.
 */
#include "items/ItemClass.h"

#include <stdexcept>

#include "data/rows/Items.h"
#include "engine/Random.h"
#include "items/AffixesManager.h"
#include "items/GetColor.h"
#include "items/ItemMiaoShu.h"
#include "items/ItemServices.h"
#include "items/ItemTables.h"

namespace {

// Runs before the private constructor is entered, which dereferences the row at once, so an
// unknown ID ends in std::invalid_argument and not in a null access.
const tables::Items* RowOrThrow(int32_t id) {
  const tables::Items* row = itemtables::FindItem(id);
  if (!row) throw std::invalid_argument("item " + std::to_string(id) + " is not in the item table");
  return row;
}

int32_t Quality(ItemQuality q) {
  return static_cast<int32_t>(q);
}

// Empties `out` even when there are no records, so a rebuild drops the affixes of the previous
// one. Each new affix is also merged into the item's magic table, which the caller must have
// cleared first.
void BuildAffixes(const std::optional<std::vector<AffixeData>>& records,
                  std::vector<AffixesPtr>& out, ItemClass& item) {
  out.clear();
  if (!records) return;
  out.reserve(records->size());
  for (const AffixeData& d : *records) {
    out.push_back(std::make_shared<AffixesClass>(d));
    item.AddMagic(*out.back());
  }
}

// The test on `max` keeps a damage kind the item lacks at its row value; without it a broken item
// would gain 1 point of every kind.
MinMaxClass BrokenOr(bool broken, int64_t min, int64_t max) {
  if (max > 0 && broken) return {1, 1};
  return {min, max};
}

}  // namespace

ItemClass::ItemClass(const tables::Items* row, int32_t xiYouDu, int32_t shuLiang, ItemGuiShu owner)
    : itemsEData(row), itemsData(std::make_shared<::ItemsData>()) {
  itemsData->ItemID = row->ID();
  itemsData->GuiShuID = static_cast<int32_t>(owner);
  itemsData->XiYouDu = xiYouDu;
  itemsData->ShuLiang = shuLiang;
}

ItemClass::ItemClass(int32_t id, int32_t xiYouDu, int32_t shuLiang)
    : ItemClass(RowOrThrow(id), xiYouDu, shuLiang, ItemGuiShu::World) {
  engine::Random& random = engine::Random::Shared();
  // The upper bound is exclusive, so the roll is a percentage from 0 to 100, which Defense() turns
  // into a point of the row's range.
  itemsData->DefenseRandom = random.Range(0, 101);
  const AffixesManager& affixes = AffixesManager::Instance();
  switch (static_cast<ItemQuality>(xiYouDu)) {
    case ItemQuality::Low:
      itemsData->AffixesDatas_JiBen = affixes.GetAffixeData_JiBen(0, itemsEData->LeiXing());
      break;
    case ItemQuality::Superior:
      itemsData->AffixesDatas_JiBen = affixes.GetAffixeData_JiBen(1, itemsEData->LeiXing());
      break;
    case ItemQuality::Kong:
      // A row that allows no sockets cannot carry this quality, so the item falls back to a plain
      // one and no socket roll is drawn.
      if (itemsEData->KongMax() <= 0) {
        itemsData->XiYouDu = Quality(ItemQuality::Noraml);
      } else {
        itemsData->KongRandom = random.Range(0, 101);
      }
      break;
    case ItemQuality::Magic:
    case ItemQuality::Rare:
      RollAffixes();
      break;
    default:
      break;
  }
  // Must come before NaiJiuMax(), which sums durability bonuses from the magic table built here.
  // With a maximum of 40 the durability below is then drawn from 13 to 39.
  SetItem();
  const int32_t max = NaiJiuMax();
  // Dropped items never arrive at full durability; Range gives max / 3 for an empty range.
  itemsData->NaiJiu = random.Range(max / 3, max);
  GetMiaoShu();  // durability, defence, block and usability read the durability just set
}

// Three integers pick the world constructor and four pick this one, with the count last. The
// percentage of 100 makes Defense() return the row's maximum.
ItemClass::ItemClass(int32_t id, int32_t xiYouDu, int32_t /*guiShuID*/, int32_t shuLiang)
    : ItemClass(RowOrThrow(id), xiYouDu, shuLiang, ItemGuiShu::NPC) {
  itemsData->DefenseRandom = 100;
  switch (static_cast<ItemQuality>(xiYouDu)) {
    case ItemQuality::Magic:
    case ItemQuality::Rare:
      RollAffixes();
      break;
    case ItemQuality::Kong:
      if (itemsEData->KongMax() == 0) {
        itemsData->XiYouDu = Quality(ItemQuality::Low);
      } else {
        itemsData->KongRandom = engine::Random::Shared().Range(0, 101);
      }
      break;
    case ItemQuality::Superior:
      itemsData->AffixesDatas_JiBen =
          AffixesManager::Instance().GetAffixeData_JiBen(1, itemsEData->LeiXing());
      break;
    default:
      break;
  }
  SetItem();
  itemsData->NaiJiu = NaiJiuMax();
  GetMiaoShu();  // the description reads the durability just set
}

// The check reads the member because `data` has been moved from by then. Durability is already in
// the record, so the description built inside SetItem needs no second pass.
ItemClass::ItemClass(ItemsDataPtr data) : itemsData(std::move(data)) {
  if (!itemsData) throw std::invalid_argument("an item needs a record");
  itemsEData = RowOrThrow(itemsData->ItemID);
  SetItem();
}

// Needs the quality already in the record and must run before SetItem, which turns the stored
// lists into affixes and picks the colour from the final quality.
void ItemClass::RollAffixes() {
  std::optional<AffixeDatas> rolled = AffixesManager::Instance().GetAffixes(
      itemsData->XiYouDu, itemsEData->LeiXing(), itemsEData->Qlevel());
  if (!rolled) return;
  // Counted before the moves below, which take the contents out of both lists.
  const size_t count = rolled->Prefixes.size() + rolled->Suffixes.size();
  itemsData->AffixesDatas_Q = std::move(rolled->Prefixes);
  itemsData->AffixesDatas_H = std::move(rolled->Suffixes);
  // A rare item needs at least three affixes: one prefix and one suffix make it magic, and so do
  // the two empty lists of a category without pools.
  if (count <= 2) itemsData->XiYouDu = Quality(ItemQuality::Magic);
}

void ItemClass::AddMagic(const AffixesClass& affix) {
  for (const MagicPtr& m : affix.Magics()) magicDic.Merge(m);
}

void ItemClass::SetItem() {
  // Without this, calling SetItem again would merge the same bonuses a second time.
  magicDic.Clear();
  BuildAffixes(itemsData->AffixesDatas_Q, itemAffixes_Q, *this);
  BuildAffixes(itemsData->AffixesDatas_H, itemAffixes_H, *this);
  BuildAffixes(itemsData->AffixesDatas_JiBen, itemAffixes_JiBen, *this);
  itemColor = GetColor::GetItemQuaColor(itemsData->XiYouDu);
  GetMiaoShu();
}

// Only the first prefix and the first suffix give the name, joined with no separator, so any
// spacing must come from the texts. An item without affixes gets an empty string.
std::string ItemClass::CiZhuiName() const {
  const ItemQuality q = ItemQualityEnum();
  if ((q == ItemQuality::Low || q == ItemQuality::Superior) && !itemAffixes_JiBen.empty()) {
    return itemtables::Text("AffName_" + std::to_string(itemAffixes_JiBen.front()->AffID()));
  }
  std::string name;
  if (!itemAffixes_Q.empty()) {
    name = itemtables::Text("PrefixesName_" + std::to_string(itemAffixes_Q.front()->AffID()));
  }
  if (!itemAffixes_H.empty()) {
    name += itemtables::Text("SuffixesName_" + std::to_string(itemAffixes_H.front()->AffID()));
  }
  return name;
}

void ItemClass::GetMiaoShu() {
  ItemMiaoShu built = ItemMiaoShuBuilder::Current().Build(*this);
  itemName = std::move(built.itemName);
  itemSprite = std::move(built.itemSprite);
  miaoShu = std::move(built.miaoShu);
  isNoUse = built.isNoUse;
}

// ---- row values ----

int32_t ItemClass::ItemLeiXing() const {
  return itemsEData->LeiXing();
}
int32_t ItemClass::ZhuanShuID() const {
  return itemsEData->ZhuanShuID();
}
int32_t ItemClass::ItemConutMax() const {
  return itemsEData->CounstMax();
}
int32_t ItemClass::NeedLevel() const {
  return itemsEData->NLevel();
}
int32_t ItemClass::NeedStr() const {
  return itemsEData->NStr();
}
int32_t ItemClass::NeedDex() const {
  return itemsEData->NDex();
}
bool ItemClass::IsShuangShou() const {
  return itemsEData->IsShuang() == 1;
}
float ItemClass::FanWei() const {
  return itemsEData->FanWei();
}
float ItemClass::Speed() const {
  return itemsEData->Speed();
}
int32_t ItemClass::Weight() const {
  return itemsEData->Weight();
}
int32_t ItemClass::GeZiShu() const {
  return itemsEData->GeZi();
}
int32_t ItemClass::Price() const {
  return itemsEData->Price();
}

std::vector<ItemEffect> ItemClass::ItemXiaoGuo() const {
  std::vector<ItemEffect> out;
  out.reserve(itemsEData->Effect().size());
  for (const auto& e : itemsEData->Effect()) out.emplace_back(e.id, e.c);
  return out;
}

AttackRangeEnum ItemClass::AttackRange() const {
  // The leading `::` is needed because the member function ItemLeiXing() hides the enum of the
  // same name inside the class.
  switch (static_cast<::ItemLeiXing>(itemsEData->LeiXing())) {
    case ::ItemLeiXing::Gong:
    case ::ItemLeiXing::ShiZiGong:
    case ::ItemLeiXing::TouZhi:
    case ::ItemLeiXing::BiaoQiang:
    case ::ItemLeiXing::YouXiaGong:
    case ::ItemLeiXing::YouXiaBiaoQiang:
      return AttackRangeEnum::Ranged;
    case ::ItemLeiXing::DunPai:
    case ::ItemLeiXing::ShengQiDunPai:
    case ::ItemLeiXing::SiLingTouLu:
      return AttackRangeEnum::Dun;
    default:
      return AttackRangeEnum::Melee;
  }
}

// ---- combat values ----

MinMaxClass ItemClass::Damage() const {
  return BrokenOr(IsNaiJiu(), itemsEData->Damage_Min(), itemsEData->Damage_Max());
}
MinMaxClass ItemClass::Damage_R() const {
  return BrokenOr(IsNaiJiu(), itemsEData->Damage_R_Min(), itemsEData->Damage_R_Max());
}
MinMaxClass ItemClass::Damage_D() const {
  return BrokenOr(IsNaiJiu(), itemsEData->Damage_D().min, itemsEData->Damage_D().max);
}
MinMaxClass ItemClass::Damage_T() const {
  return BrokenOr(IsNaiJiu(), itemsEData->Damage_T().min, itemsEData->Damage_T().max);
}

// The rolled percentage of the spread is truncated: a range of 10 to 15 with a roll of 50 gives 10
// + 2 = 12, and a roll of 100 gives 15.
int32_t ItemClass::Defense() const {
  const auto& range = itemsEData->Defense();
  if (range.max > 0 && IsNaiJiu()) return 1;
  const int32_t spread = itemsData->DefenseRandom * (range.max - range.min);
  return range.min + static_cast<int32_t>(static_cast<float>(spread) * 0.01f);
}

int32_t ItemClass::Block() const {
  if (itemsEData->Block() > 0 && IsNaiJiu()) return 1;
  return itemsEData->Block();
}

// ---- durability, sockets, incubation ----

int32_t ItemClass::NaiJiuMax() const {
  const int32_t a = magicDic.SumOf(AffixesLeiXing::AddStackSize);
  const int32_t t = magicDic.SumOf(AffixesLeiXing::TakeNaiJiu);
  const int32_t r = magicDic.SumOf(AffixesLeiXing::RtakeNaiJiu);
  const float factor = 1.0f + static_cast<float>(t - r) * 0.01f;
  return static_cast<int32_t>(factor * static_cast<float>(itemsEData->NaiJiu() + a));
}

// An item whose maximum is 0 has no durability to lose and so never counts as broken.
bool ItemClass::IsNaiJiu() const {
  return NaiJiuMax() > 0 && itemsData->NaiJiu <= 0;
}

// The socket count is worked out from the stored roll on each call. With a row maximum of 4, a
// roll of 50 gives 1 + 1 = 2 sockets and a roll of 100 gives 4; a roll of 0 gives none.
int32_t ItemClass::KongConst() const {
  const int32_t kongMax = itemsEData->KongMax();
  if (kongMax <= 0 || itemsData->KongRandom <= 0) return 0;
  return 1 +
         static_cast<int32_t>(static_cast<float>((kongMax - 1) * itemsData->KongRandom) * 0.01f);
}

// Each call builds new item objects, but they share their records with this item, so a change made
// through one of them lands in the stored data.
std::optional<std::vector<ItemPtr>> ItemClass::XiangQianItems() const {
  const auto& records = itemsData->XiangQianItemDatas;
  if (KongConst() <= 0 || !records || records->empty()) return std::nullopt;
  std::vector<ItemPtr> items;
  items.reserve(records->size());
  for (const ItemsDataPtr& d : *records) {
    if (d) items.push_back(std::make_shared<ItemClass>(d));
  }
  return items;
}

std::optional<std::vector<AffixesPtr>> ItemClass::ItemAffixes_XiangQianWu() const {
  std::optional<std::vector<ItemPtr>> items = XiangQianItems();
  // The list can be empty here although XiangQianItems returned one, since it skips null records.
  if (!items || items->empty()) return std::nullopt;
  std::vector<AffixesPtr> out;
  for (const ItemPtr& item : *items) {
    out.insert(out.end(), item->ItemAffixes_Q().begin(), item->ItemAffixes_Q().end());
    out.insert(out.end(), item->ItemAffixes_H().begin(), item->ItemAffixes_H().end());
  }
  return out;
}

bool ItemClass::IsFuHua() const {
  return itemsData->FuHuaTime >= itemsEData->FuHuaTimeMax();
}

void ItemClass::AddFuHua() {
  if (itemsData->GuiShuID != static_cast<int32_t>(ItemGuiShu::Player)) return;
  if (itemsEData->LeiXing() != static_cast<int32_t>(::ItemLeiXing::ChongWu)) return;
  // Stops the count at the maximum, so the refresh below runs only on the call that completes the
  // incubation.
  if (itemsData->FuHuaTime >= itemsEData->FuHuaTimeMax()) return;
  itemsData->FuHuaTime += 1.0f;
  ItemServices& services = ItemServices::Current();
  services.SaveGameDate();
  if (IsFuHua()) services.RefreshAfterFuHua();
}

void ItemClass::RemoveNaiJiu() {
  if (itemsData->NaiJiu <= 0) return;
  itemsData->NaiJiu -= 1;
  ItemServices::Current().SaveGameDate();
  ItemServices::Current().RefreshNaiJiuTiShi();
}

void ItemClass::NaiJiuHalf() {
  if (itemsData->NaiJiu <= 0) return;
  // Rounds down: 5 becomes 2, and 1 becomes 0, which breaks the item.
  itemsData->NaiJiu = static_cast<int32_t>(static_cast<float>(itemsData->NaiJiu) * 0.5f);
  ItemServices::Current().SaveGameDate();
  ItemServices::Current().RefreshNaiJiuTiShi();
}

// ---- repair, lock, name ----

int32_t ItemClass::GetXiuLiJiaGe() const {
  const int32_t max = NaiJiuMax();
  if (itemsData->NaiJiu >= max || max <= 0) return 0;
  const float perPoint = static_cast<float>(Buy()) / static_cast<float>(max);
  return static_cast<int32_t>(perPoint * static_cast<float>(max - itemsData->NaiJiu));
}

int32_t ItemClass::HuiFuNaiJiu() {
  const int32_t max = NaiJiuMax();
  if (max <= 0 || itemsData->NaiJiu >= max) return -1;
  // Must be read before the durability is refilled, since a full item has a repair price of 0.
  const int32_t price = GetXiuLiJiaGe();
  ItemServices& services = ItemServices::Current();
  if (services.PlayerJinBi() < price) return 0;
  services.RemoveJinBi(price);
  itemsData->NaiJiu = max;
  services.SaveGameDate();
  return 1;
}

void ItemClass::SetSuo() {
  if (itemsData->GuiShuID != static_cast<int32_t>(ItemGuiShu::Player)) return;
  itemsData->IsSuo = !itemsData->IsSuo;
  ItemServices::Current().SaveGameDate();
}

void ItemClass::SetName(const std::string& name) {
  if (itemsData->GuiShuID != static_cast<int32_t>(ItemGuiShu::Player)) return;
  itemsData->ZiDingName = name;
  ItemServices::Current().SaveGameDate();
}

// ---- prices and stacks ----

int32_t ItemClass::Buy() const {
  const int32_t base = itemsEData->Buy();
  // Keeps the row price for an item without magic, which the multiplication by a count of 0 would
  // make free.
  if (magicDic.Empty()) return base;
  return base * static_cast<int32_t>(magicDic.Count());
}

// Pays a third of the price of the remaining durability: 300 gold, a maximum of 50 and 20 points
// left give 6 * 20 / 3 = 40 per piece, or 20 for low quality. A piece brings at least 1, which
// also covers broken items and those without durability.
int32_t ItemClass::GetJiaGe_MaiChu() const {
  const int32_t max = NaiJiuMax();
  int32_t p = 0;
  if (max > 0) {
    const float perPoint = static_cast<float>(Buy()) / static_cast<float>(max);
    p = static_cast<int32_t>((perPoint * static_cast<float>(itemsData->NaiJiu)) / 3.0f);
  }
  if (ItemQualityEnum() == ItemQuality::Low) p = static_cast<int32_t>(static_cast<float>(p) * 0.5f);
  if (p == 0) p = 1;
  return p * itemsData->ShuLiang;
}

// With 15 in the stack, a maximum of 20 and 10 added, the stack becomes 20 and 5 is returned for
// the caller to place elsewhere.
int32_t ItemClass::AddConust(int32_t c) {
  const int32_t total = itemsData->ShuLiang + c;
  const int32_t max = itemsEData->CounstMax();
  if (total > max) {
    itemsData->ShuLiang = max;
    return total - max;
  }
  itemsData->ShuLiang = total;
  return 0;
}

// A stack that is too small stays untouched and the caller is not told, so compare with
// ItemConut() first when the outcome matters. A stack may reach 0; removing the item is up to the
// caller.
void ItemClass::RemoveConust(int32_t c) {
  if (itemsData->ShuLiang >= c) itemsData->ShuLiang -= c;
}
