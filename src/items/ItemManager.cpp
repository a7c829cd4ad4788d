/*
 * Sorts item table rows into per-category pools by quality level, then rolls loot, gathering
 * yields, shop stock and crafted items. Init has to run after the table is loaded and before
 * equipment is rolled, since empty pools give no equipment. Monster loot and shop stock share
 * RollEquipmentID for the item but pick its quality by different rules, and report that quality to
 * an optional observer before building the item. The rolls draw from one shared generator, so the
 * number and order of draws decide what a seed produces.
 */
#include "items/ItemManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/rows/Items.h"
#include "engine/Random.h"
#include "items/ItemTables.h"

namespace {

std::unique_ptr<ItemManager> instance;

// Also the last index of Pool::ends, which has 100 entries, so a higher limit needs a larger array
// there.
constexpr int32_t kMaxPoolLevel = 99;
constexpr int32_t kOreItemBase = 199900;
constexpr float kNotKong = 0.7f;     // above it, a socketed item
constexpr float kToSuperior = 0.3f;  // each of the two steps towards superior

int32_t Q(ItemQuality q) {
  return static_cast<int32_t>(q);
}

bool IsShiPinRange(int32_t leiXing) {
  return leiXing >= 200 && leiXing <= 300;
}

float Roll() {
  return engine::Random::Shared().Range(0.0f, 1.0f);
}

}  // namespace

ItemManager& ItemManager::Instance() {
  if (!instance) instance = std::make_unique<ItemManager>();
  return *instance;
}

// References from Instance and spans from GetIDs dangle after this. The next Instance call creates
// a manager with empty pools, no gold bonus and no callbacks.
void ItemManager::ResetInstance() {
  instance.reset();
}

int ItemManager::PoolOf(const std::string& code) {
  static const std::pair<const char*, int> kCodes[] = {
      {"ALL", kAll},      {"WQ", kWuQi},   {"FJ", kFangJu}, {"CW", kChongWu}, {"ZQ", kZuoQi},
      {"XL", kXiangLian}, {"JZ", kJieZhi}, {"BS", kBaoShi}, {"FW", kFuWen}};
  for (const auto& [name, pool] : kCodes) {
    if (code == name) return pool;
  }
  return -1;
}

void ItemManager::Init() {
  Init(itemtables::ItemRows());
}

// Can be called again: it rebuilds the pools, which invalidates spans handed out by GetIDs. Row
// pointers are used only during the call, so `rows` need not outlive it.
void ItemManager::Init(const std::vector<tables::Items>& rows) {
  // (quality level, row) per pool in table order; a stable sort by level then gives the
  // order of the level-by-level walk over the table.
  std::array<std::vector<std::pair<int32_t, const tables::Items*>>, kPoolCount> entries;
  for (const tables::Items& row : rows) {
    const int32_t level = row.Qlevel();
    if (level < 1 || level > kMaxPoolLevel) continue;
    entries[kAll].emplace_back(level, &row);
    const int32_t c = row.LeiXing();
    // The bounds are tested in ascending order, so 17 goes to kWuQi and 18 to kFangJu. A category
    // no branch matches, such as 150, is listed only in kAll.
    int pool = -1;
    if (c <= 17)
      pool = kWuQi;
    else if (c <= 110)
      pool = kFangJu;
    else if (c == 111)
      pool = kChongWu;
    else if (c == 112)
      pool = kZuoQi;
    else if (c == 200)
      pool = kXiangLian;
    else if (c == 201)
      pool = kJieZhi;
    else if (c == 600)
      pool = kBaoShi;
    else if (c == 700)
      pool = kFuWen;
    if (pool >= 0) entries[pool].emplace_back(level, &row);
  }
  for (int p = 0; p < kPoolCount; ++p) {
    auto& list = entries[p];
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Pool& pool = pools[p];
    pool.ids.clear();
    pool.leiXings.clear();
    pool.ends.fill(0);
    for (const auto& e : list) {
      pool.ids.push_back(e.second->ID());
      pool.leiXings.push_back(e.second->LeiXing());
    }
    // Running counts: items of levels 1, 1 and 3 give ends[1] = 2, ends[2] = 2 and ends[3] = 3,
    // and later levels stay at 3. The items up to a level are then a prefix of the sorted list.
    size_t n = 0;
    for (int32_t level = 1; level <= kMaxPoolLevel; ++level) {
      while (n < list.size() && list[n].first <= level) ++n;
      pool.ends[level] = static_cast<int32_t>(n);
    }
  }
}

// An empty span means a valid request with no items that low, unlike nullopt. The span points into
// the pool rather than copying it.
std::optional<std::span<const int32_t>> ItemManager::GetIDs(int32_t level,
                                                            const std::string& code) const {
  const int p = PoolOf(code);
  if (p < 0 || level < 1 || level > kMaxPoolLevel) return std::nullopt;
  const Pool& pool = pools[p];
  return std::span<const int32_t>(pool.ids.data(), static_cast<size_t>(pool.ends[level]));
}

std::optional<std::pair<int32_t, int32_t>> ItemManager::RollEquipmentID(int32_t level) {
  engine::Random& random = engine::Random::Shared();
  // The upper bound is exclusive, so level 30 draws 20 to 30 and level 5 draws 1 to 5.
  const int32_t dropLevel = random.Range(std::max(level - 10, 1), level + 1);
  const Pool& pool = pools[random.Range(0, 2) == 0 ? kWuQi : kFangJu];
  // Above level 99 there is no pool, and a level below every item's has an empty one.
  if (dropLevel < 1 || dropLevel > kMaxPoolLevel || pool.ends[dropLevel] == 0) return std::nullopt;
  // Uniform over all items up to dropLevel, so low-level items stay possible at high levels. One
  // index serves both vectors because Init fills them in step.
  const size_t i = static_cast<size_t>(random.Range(0, pool.ends[dropLevel]));
  return std::pair{pool.ids[i], pool.leiXings[i]};
}

void ItemManager::Observe(ItemQuality q) const {
  if (qualityObserver) qualityObserver(q);
}

std::optional<std::vector<ItemPtr>> ItemManager::DiaoLuoItem(int32_t level) {
  diaoLuoItemList.clear();
  engine::Random& random = engine::Random::Shared();
  // Gold and equipment are separate rolls, so one monster can drop both, either or nothing.
  if (Roll() <= GaiLv_JinBi()) {
    const int32_t amount = random.Range(1, level + 1);
    diaoLuoItemList.push_back(
        std::make_shared<ItemClass>(kJinBiItemID, Q(ItemQuality::Noraml), amount));
  }
  if (Roll() <= GaiLv_ZhuangBei()) {
    if (const auto equipment = RollEquipmentID(level)) {
      const auto [id, leiXing] = *equipment;
      const float r1 = Roll();
      const float r2 = Roll();
      std::optional<ItemQuality> q;
      // Magic comes out at 0.1 * 0.95 = 0.095 and Rare at 0.1 * 0.05 * 0.95 = 0.00475; the
      // remaining 0.00025 is split 19 to 1 between Sets and Unique.
      if (r1 <= GaiLv_Magic()) {
        if (r2 > GaiLv_XiYou())
          q = ItemQuality::Magic;
        else if (Roll() > GaiLv_TaoZhuang())
          q = ItemQuality::Rare;
        else
          q = Roll() <= GaiLv_AnJin() ? ItemQuality::Unique : ItemQuality::Sets;
      } else {
        // The other 0.9 of the rolls arrive here: Kong takes 0.27, Low 0.441, Noraml 0.1323 and
        // Superior 0.0567.
        if (r2 > kNotKong)
          q = ItemQuality::Kong;
        else if (Roll() > kToSuperior)
          q = ItemQuality::Low;
        else
          q = Roll() <= kToSuperior ? ItemQuality::Superior : ItemQuality::Noraml;
        if (IsShiPinRange(leiXing)) q.reset();
      }
      if (q) {
        Observe(*q);
        diaoLuoItemList.push_back(std::make_shared<ItemClass>(id, Q(*q), 1));
      }
    }
  }
  if (diaoLuoItemList.empty()) return std::nullopt;
  return diaoLuoItemList;
}

std::optional<std::vector<ItemPtr>> ItemManager::DiaoLuoCaiJiItems(int32_t leiXing, int32_t id) {
  diaoLuoCaiJiItemList.clear();
  engine::Random& random = engine::Random::Shared();
  if (Roll() <= GaiLv_JinBi()) {
    const int32_t mapLevel = changJingLevel ? changJingLevel() : 1;
    const int32_t amount = random.Range(1, mapLevel + 1);
    diaoLuoCaiJiItemList.push_back(
        std::make_shared<ItemClass>(kJinBiItemID, Q(ItemQuality::Noraml), amount));
  }
  const int32_t count = Roll() <= 0.05f ? 2 : 1;
  // An ore spot's ID is an offset, so spot 1 yields item 199901, while a herb spot's ID is the
  // item ID itself. Other kinds can yield only gold.
  if (leiXing == static_cast<int32_t>(CaiJiLeiXing::KuangShi)) {
    diaoLuoCaiJiItemList.push_back(
        std::make_shared<ItemClass>(id + kOreItemBase, Q(ItemQuality::Noraml), count));
  } else if (leiXing == static_cast<int32_t>(CaiJiLeiXing::YaoCao)) {
    diaoLuoCaiJiItemList.push_back(std::make_shared<ItemClass>(id, Q(ItemQuality::Noraml), count));
  }
  if (diaoLuoCaiJiItemList.empty()) return std::nullopt;
  return diaoLuoCaiJiItemList;
}

ItemPtr ItemManager::GetNPCItem(int32_t level) {
  const auto equipment = RollEquipmentID(level);
  if (!equipment) return nullptr;
  const auto [id, leiXing] = *equipment;
  const float r1 = Roll();
  const float r2 = Roll();
  ItemQuality q = ItemQuality::Noraml;
  // The shop never rolls Low, Sets or Unique. Its shares are Magic 0.095, Rare 0.005, Kong 0.27,
  // Noraml 0.441 and Superior 0.189.
  if (r1 <= GaiLv_Magic()) {
    q = r2 <= GaiLv_XiYou() ? ItemQuality::Rare : ItemQuality::Magic;
  } else {
    if (r2 > kNotKong)
      q = ItemQuality::Kong;
    else
      q = Roll() <= kToSuperior ? ItemQuality::Superior : ItemQuality::Noraml;
    if (IsShiPinRange(leiXing)) return nullptr;
  }
  Observe(q);
  return std::make_shared<ItemClass>(id, Q(q), 0, 1);
}

// Takes the ID as given, without consulting a pool, and does not notify the quality observer.
ItemPtr ItemManager::GetJiaGongItem(int32_t id) {
  const ItemQuality q = Roll() <= 0.05f ? ItemQuality::Rare : ItemQuality::Magic;
  return std::make_shared<ItemClass>(id, Q(q), 0, 1);
}

void ItemManager::AddGaiLv_JinBi(float f) {
  // The running sum is clamped, so any excess is lost: 0.15 plus 0.1 stops at 0.2, and a later
  // -0.1 leaves 0.1. The gold chance thus stays between 0 and 0.4.
  jinBiUp = std::clamp(jinBiUp + f, -0.2f, 0.2f);
}

void ItemManager::SetChangJingLevelSource(std::function<int32_t()> source) {
  changJingLevel = std::move(source);
}

void ItemManager::SetQualityObserver(std::function<void(ItemQuality)> observer) {
  qualityObserver = std::move(observer);
}
