#include "save/RecordJson.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "save/SaveStoreError.h"

namespace {

using OutJson = nlohmann::ordered_json;  // keeps declaration order in the saved text
using InJson = nlohmann::json;

// ---- member lists: the one place that names the saved members of each record ----

template <class V>
void Members(AffixeData& r, V& v) {
  v("AffID", r.AffID);
  v("RandomAddConust", r.RandomAddConust);
  v("RandomUpConust", r.RandomUpConust);
}

template <class V>
void Members(ItemsData& r, V& v) {
  v("ItemID", r.ItemID);
  v("ZiDingName", r.ZiDingName);
  v("IsSuo", r.IsSuo);
  v("GuiShuID", r.GuiShuID);
  v("XiYouDu", r.XiYouDu);
  v("ShuLiang", r.ShuLiang);
  v("DefenseRandom", r.DefenseRandom);
  v("NaiJiu", r.NaiJiu);
  v("KongRandom", r.KongRandom);
  v("XiangQianItemDatas", r.XiangQianItemDatas);
  v("AffixesDatas_JiBen", r.AffixesDatas_JiBen);
  v("AffixesDatas_Q", r.AffixesDatas_Q);
  v("AffixesDatas_H", r.AffixesDatas_H);
  v("FuHuaTime", r.FuHuaTime);
}

template <class V>
void Members(QuestData& r, V& v) {
  v("ID", r.ID);
  v("JinDu", r.JinDu);
}

template <class V>
void Members(ChengJiuDate& r, V& v) {
  v("ID", r.ID);
  v("IsLingQu", r.IsLingQu);
}

template <class V>
void Members(TongJiDate& r, V& v) {
  v("JinBiZongConst", r.JinBiZongConst);
  v("ADConst", r.ADConst);
  v("ADConst_JinBi", r.ADConst_JinBi);
  v("ADConst_ZuanShi", r.ADConst_ZuanShi);
}

template <class V>
void Members(DataXinXi& r, V& v) {
  v("DataID", r.DataID);
  v("PlayerName", r.PlayerName);
  v("PlayerZhiYeID", r.PlayerZhiYeID);
  v("PlayerLevel", r.PlayerLevel);
}

template <class V>
void Members(GameDate& r, V& v) {
  v("IsZuoBi", r.IsZuoBi);
  v("ZhangHaoStr", r.ZhangHaoStr);
  v("MiMaStr", r.MiMaStr);
  v("DataIDs", r.DataIDs);
  v("PlayerDataID", r.PlayerDataID);
  v("CangKuItems_01", r.CangKuItems_01);
  v("CangKuItems_02", r.CangKuItems_02);
  v("CangKuItems_03", r.CangKuItems_03);
  v("CangKuItems_04", r.CangKuItems_04);
  v("CangKuItems_05", r.CangKuItems_05);
  v("GameTongJiDate", r.GameTongJiDate);
}

template <class V>
void Members(PlayerDate& r, V& v) {
  v("JinBiConst", r.JinBiConst);
  v("JinBiStr", r.JinBiStr);
  v("PlayerName", r.PlayerName);
  v("PlayerZuoBiao", r.PlayerZuoBiao);
  v("ZuoBiaoStr", r.ZuoBiaoStr);
  v("ZhiYeID", r.ZhiYeID);
  v("PlayerLevel", r.PlayerLevel);
  v("PlayerLevelStr", r.PlayerLevelStr);
  v("PlayerHP", r.PlayerHP);
  v("PlayerHPStr", r.PlayerHPStr);
  v("PlayerMP", r.PlayerMP);
  v("PlayerMPStr", r.PlayerMPStr);
  v("PlayerEXP", r.PlayerEXP);
  v("PlayerEXPStr", r.PlayerEXPStr);
  v("EwaiDianShu", r.EwaiDianShu);
  v("Str_Add", r.Str_Add);
  v("Dex_Add", r.Dex_Add);
  v("Vit_Add", r.Vit_Add);
  v("Ene_Add", r.Ene_Add);
  v("Str_Add_Str", r.Str_Add_Str);
  v("Dex_Add_Str", r.Dex_Add_Str);
  v("Vit_Add_Str", r.Vit_Add_Str);
  v("Ene_Add_Str", r.Ene_Add_Str);
  v("ZhuengBei_Tou", r.ZhuengBei_Tou);
  v("ZhuangBei_ShiPin", r.ZhuangBei_ShiPin);
  v("ZhuangBei_YiFu", r.ZhuangBei_YiFu);
  v("ZhuangBei_ShouTao", r.ZhuangBei_ShouTao);
  v("ZhuangBei_JieZhi_L", r.ZhuangBei_JieZhi_L);
  v("ZhuangBei_JieZhi_R", r.ZhuangBei_JieZhi_R);
  v("ZhuangBei_XieZi", r.ZhuangBei_XieZi);
  v("ZhuangBei_YaoDai", r.ZhuangBei_YaoDai);
  v("ZhuangBei_Shou_L", r.ZhuangBei_Shou_L);
  v("ZhuangBei_Shou_R", r.ZhuangBei_Shou_R);
  v("ZhuangBei_ChongWu", r.ZhuangBei_ChongWu);
  v("ZhuangBei_ZuoQi", r.ZhuangBei_ZuoQi);
  v("YaoDaiItemDatas", r.YaoDaiItemDatas);
  v("BeiBaoDatas", r.BeiBaoDatas);
  v("DangQianQuestDatas", r.DangQianQuestDatas);
  v("QuestDatas", r.QuestDatas);
}

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(Members(std::declval<T&>(), std::declval<int&>()))>>
    : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// ---- writing ----

OutJson ToJson(const std::string& s) {
  return s;
}
OutJson ToJson(bool b) {
  return b;
}
OutJson ToJson(int32_t i) {
  return i;
}
OutJson ToJson(int64_t i) {
  return i;
}
OutJson ToJson(float f) {
  return f;
}
OutJson ToJson(double d) {
  return d;
}

template <class T>
OutJson ToJson(const std::vector<T>& list);
template <class T>
OutJson ToJson(const std::shared_ptr<T>& p);
template <class T, class = std::enable_if_t<IsRecord<T>::value>>
OutJson ToJson(const T& record);

struct Writer {
  OutJson& out;
  template <class M>
  void operator()(const char* name, const M& member) {
    if constexpr (IsOptional<M>::value) {
      if (!member) return;  // absent stays absent
      out.emplace(name, ToJson(*member));
    } else {
      out.emplace(name, ToJson(member));
    }
  }
};

template <class T>
OutJson ToJson(const std::vector<T>& list) {
  OutJson a = OutJson::array();
  a.get_ref<OutJson::array_t&>().reserve(list.size());
  for (const T& e : list) a.push_back(ToJson(e));
  return a;
}

template <class T>
OutJson ToJson(const std::shared_ptr<T>& p) {
  if (!p) return nullptr;
  return ToJson(*p);
}

template <class T, class>
OutJson ToJson(const T& record) {
  OutJson o = OutJson::object();
  Writer w{o};
  Members(const_cast<T&>(record), w);  // the writer only reads
  return o;
}

template <class T>
std::string Dump(const T& value) {
  // Invalid UTF-8 in a name must not make every later save fail; it is replaced instead.
  return ToJson(value).dump(-1, ' ', false, OutJson::error_handler_t::replace);
}

// ---- reading ----

[[noreturn]] void Fail(const char* what) {
  throw SaveStoreError(std::string("saved record: ") + what);
}

template <class I>
void FromJson(
    const InJson& j, I& out,
    std::enable_if_t<std::is_same_v<I, int32_t> || std::is_same_v<I, int64_t>>* = nullptr) {
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) Fail("integer out of range");
    out = static_cast<I>(u);
  } else if (j.is_number_integer()) {
    auto s = j.get<int64_t>();
    if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) {
      Fail("integer out of range");
    }
    out = static_cast<I>(s);
  } else {
    Fail("expected an integer");
  }
}

void FromJson(const InJson& j, bool& out) {
  if (!j.is_boolean()) Fail("expected true or false");
  out = j.get<bool>();
}

void FromJson(const InJson& j, float& out) {
  if (!j.is_number()) Fail("expected a number");
  out = static_cast<float>(j.get<double>());
}

void FromJson(const InJson& j, double& out) {
  if (!j.is_number()) Fail("expected a number");
  out = j.get<double>();
}

void FromJson(const InJson& j, std::string& out) {
  if (!j.is_string()) Fail("expected a string");
  out = j.get_ref<const std::string&>();
}

template <class T>
void FromJson(const InJson& j, std::vector<T>& out);
template <class T>
void FromJson(const InJson& j, std::shared_ptr<T>& out);
template <class T>
void FromJson(const InJson& j, std::optional<T>& out);
template <class T, class = std::enable_if_t<IsRecord<T>::value>>
void FromJson(const InJson& j, T& record);

struct Reader {
  const InJson& in;
  template <class M>
  void operator()(const char* name, M& member) {
    auto it = in.find(name);
    if (it == in.end()) return;  // missing: keep the default
    if (it->is_null()) {
      if constexpr (IsOptional<M>::value) member.reset();
      if constexpr (std::is_same_v<M, ItemsDataPtr> || std::is_same_v<M, QuestDataPtr>) {
        member.reset();
      }
      return;
    }
    FromJson(*it, member);
  }
};

template <class T>
void FromJson(const InJson& j, std::vector<T>& out) {
  if (!j.is_array()) Fail("expected an array");
  out.clear();
  out.reserve(j.size());
  for (const InJson& e : j) {
    T value{};
    FromJson(e, value);
    out.push_back(std::move(value));
  }
}

template <class T>
void FromJson(const InJson& j, std::shared_ptr<T>& out) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  // A shared record is read as a new object: others may still hold the old one.
  auto fresh = std::make_shared<T>();
  FromJson(j, *fresh);
  out = std::move(fresh);
}

template <class T>
void FromJson(const InJson& j, std::optional<T>& out) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  T value{};
  FromJson(j, value);
  out = std::move(value);
}

template <class T, class>
void FromJson(const InJson& j, T& record) {
  if (!j.is_object()) Fail("expected an object");
  Reader r{j};
  Members(record, r);
}

template <class T>
void Parse(std::string_view text, T& out) {
  InJson j = InJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) Fail("not valid JSON");
  FromJson(j, out);
}

}  // namespace

namespace RecordJson {

std::string Write(const GameDate& v) {
  return Dump(v);
}
std::string Write(const PlayerDate& v) {
  return Dump(v);
}
std::string Write(const TongJiDate& v) {
  return Dump(v);
}
std::string Write(const DataXinXi& v) {
  return Dump(v);
}
std::string Write(const QuestData& v) {
  return Dump(v);
}
std::string Write(const ChengJiuDate& v) {
  return Dump(v);
}
std::string Write(const ItemsData& v) {
  return Dump(v);
}
std::string Write(const AffixeData& v) {
  return Dump(v);
}
std::string Write(const std::vector<ItemsDataPtr>& v) {
  return Dump(v);
}
std::string Write(const std::string& v) {
  return Dump(v);
}
std::string Write(bool v) {
  return Dump(v);
}
std::string Write(int32_t v) {
  return Dump(v);
}
std::string Write(int64_t v) {
  return Dump(v);
}
std::string Write(float v) {
  return Dump(v);
}
std::string Write(double v) {
  return Dump(v);
}

void Read(std::string_view j, GameDate& out) {
  Parse(j, out);
}
void Read(std::string_view j, PlayerDate& out) {
  Parse(j, out);
}
void Read(std::string_view j, TongJiDate& out) {
  Parse(j, out);
}
void Read(std::string_view j, DataXinXi& out) {
  Parse(j, out);
}
void Read(std::string_view j, QuestData& out) {
  Parse(j, out);
}
void Read(std::string_view j, ChengJiuDate& out) {
  Parse(j, out);
}
void Read(std::string_view j, ItemsData& out) {
  Parse(j, out);
}
void Read(std::string_view j, AffixeData& out) {
  Parse(j, out);
}
void Read(std::string_view j, std::vector<ItemsDataPtr>& out) {
  Parse(j, out);
}
void Read(std::string_view j, std::string& out) {
  Parse(j, out);
}
void Read(std::string_view j, bool& out) {
  Parse(j, out);
}
void Read(std::string_view j, int32_t& out) {
  Parse(j, out);
}
void Read(std::string_view j, int64_t& out) {
  Parse(j, out);
}
void Read(std::string_view j, float& out) {
  Parse(j, out);
}
void Read(std::string_view j, double& out) {
  Parse(j, out);
}

bool IsJson(std::string_view json) {
  return InJson::accept(json.begin(), json.end());
}

}  // namespace RecordJson
