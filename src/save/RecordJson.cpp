/*
 * Turns the saved records into JSON and back, with one Members list per record driving both
 * directions. Writing hands the list a Writer, which puts out the members in turn; reading walks
 * the keys in the text and runs the list with a Reader that fills the member of that name. Put and
 * Get choose their overload by type and recurse through lists, pointers and nested records. The
 * public functions wrap Dump and Parse, which supply the string buffer and the check for trailing
 * text.
 */
#include "save/RecordJson.h"

#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "save/JsonText.h"
#include "save/SaveStoreError.h"

namespace {

// ---- member lists: the one place that names the saved members of each record ----

template <class V>
void Members(AffixeData& r, V& v) {
  // The strings are the keys in the stored text. After a rename, the value in an earlier save
  // counts as an unknown key and is skipped. The order of these calls sets the written order;
  // reading accepts keys in any order.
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
  // A number and its `Str` companion are stored as two separate members, and reading assigns them
  // directly, not through the setters. A member missing from this list is neither saved nor
  // loaded, and no error reports it.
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

// A type is a record when some Members overload accepts it. The int stands in for the visitor and
// is never called, as the expression is not evaluated. Keep the Members overloads above this
// point, or the lookup will not find them.
template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(Members(std::declval<T&>(), std::declval<int&>()))>>
    : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// ---- writing ----

void Put(JsonOut& o, const std::string& s) {
  o.String(s);
}
void Put(JsonOut& o, bool b) {
  o.Bool(b);
}
void Put(JsonOut& o, int32_t i) {
  o.Int(i);
}
void Put(JsonOut& o, int64_t i) {
  o.Int(i);
}
void Put(JsonOut& o, float f) {
  o.Float(f);
}
void Put(JsonOut& o, double d) {
  o.Double(d);
}

// Declared ahead because these templates call each other: a list of shared records needs the
// pointer form, which needs the record form.
template <class T>
void Put(JsonOut& o, const std::vector<T>& list);
template <class T>
void Put(JsonOut& o, const std::shared_ptr<T>& p);
template <class T, class = std::enable_if_t<IsRecord<T>::value>>
void Put(JsonOut& o, const T& record);

struct Writer {
  JsonOut& out;
  bool first = true;
  template <class M>
  void operator()(const char* name, const M& member) {
    if constexpr (IsOptional<M>::value) {
      // Leave before the comma is placed, or the gap would show as two commas in a row.
      if (!member) return;  // absent stays absent
    }
    if (!first) out.Comma();
    first = false;
    out.Key(name);
    if constexpr (IsOptional<M>::value) {
      Put(out, *member);
    } else {
      Put(out, member);
    }
  }
};

template <class T>
void Put(JsonOut& o, const std::vector<T>& list) {
  o.Raw('[');
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) o.Comma();
    Put(o, list[i]);
  }
  o.Raw(']');
}

template <class T>
void Put(JsonOut& o, const std::shared_ptr<T>& p) {
  // The null holds the place, so positions in a list survive: an empty second entry gives
  // [{...},null,{...}].
  if (!p) return o.Null();
  Put(o, *p);
}

// The default for the second parameter stands on the declaration above; C++ does not allow it to
// be repeated here.
template <class T, class>
void Put(JsonOut& o, const T& record) {
  o.Raw('{');
  // Each object gets its own Writer, so a nested record starts without a comma and leaves the
  // outer state alone.
  Writer w{o};
  Members(const_cast<T&>(record), w);  // the writer only reads
  o.Raw('}');
}

template <class T>
std::string Dump(const T& value) {
  // Reused between saves: the character record is written after every inventory change.
  thread_local size_t lastSize = 256;
  std::string text;
  // The extra eighth lets the text grow a little without another allocation: after 800 bytes, 900
  // are reserved. Each value type has its own size per thread.
  text.reserve(lastSize + lastSize / 8);
  JsonOut out(text);
  Put(out, value);
  lastSize = text.size();
  return text;
}

// ---- reading ----

void Get(JsonIn& in, bool& out) {
  out = in.Bool();
}
void Get(JsonIn& in, int32_t& out) {
  // The range is checked on the 64-bit value, so 3000000000 fails instead of wrapping in the cast.
  out = static_cast<int32_t>(
      in.Int(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
void Get(JsonIn& in, int64_t& out) {
  out = in.Int(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}
void Get(JsonIn& in, float& out) {
  out = in.Float();
}
void Get(JsonIn& in, double& out) {
  out = in.Double();
}
void Get(JsonIn& in, std::string& out) {
  out = in.String();
}

template <class T>
void Get(JsonIn& in, std::vector<T>& out);
template <class T>
void Get(JsonIn& in, std::shared_ptr<T>& out);
template <class T>
void Get(JsonIn& in, std::optional<T>& out);
template <class T, class = std::enable_if_t<IsRecord<T>::value>>
void Get(JsonIn& in, T& record);

// Finds the member named `key` in the record's list and reads its value into it.
struct Reader {
  JsonIn& in;
  const std::string& key;
  bool found = false;
  template <class M>
  void operator()(const char* name, M& member) {
    if (found || key != name) return;
    // Set even if the value proves to be null: that null is consumed below, and a Skip by the
    // caller would then run into the text after it.
    found = true;
    if constexpr (IsOptional<M>::value || IsShared<M>::value) {
      Get(in, member);  // null resets these
    } else {
      if (in.TakeNull()) return;  // null where a value belongs: keep the default
      Get(in, member);
    }
  }
};

template <class T>
void Get(JsonIn& in, std::vector<T>& out) {
  // Reader has already taken a null member; this covers a list read on its own, where null leaves
  // `out` unchanged.
  if (in.TakeNull()) return;
  in.BeginArray();
  // Cleared only once the bracket is seen, so a value of the wrong kind leaves the old list. A
  // later failure leaves the elements read so far.
  out.clear();
  while (in.NextElement()) {
    T value{};
    Get(in, value);
    out.push_back(std::move(value));
  }
}

template <class T>
void Get(JsonIn& in, std::shared_ptr<T>& out) {
  if (in.TakeNull()) {
    out.reset();
    return;
  }
  // A shared record is read as a new object: others may still hold the old one.
  auto fresh = std::make_shared<T>();
  // `out` changes only after the whole value has been read. Members missing from the text get
  // their defaults, not the old object's values.
  Get(in, *fresh);
  out = std::move(fresh);
}

template <class T>
void Get(JsonIn& in, std::optional<T>& out) {
  if (in.TakeNull()) {
    out.reset();
    return;
  }
  T value{};
  Get(in, value);
  out = std::move(value);
}

// Fills the record in place, so an exception part way leaves the members already read changed.
template <class T, class>
void Get(JsonIn& in, T& record) {
  in.BeginObject();
  std::string key;
  while (in.NextKey(key)) {
    Reader r{in, key};
    Members(record, r);
    if (!r.found) in.Skip();  // a member of a newer build
  }
}

template <class T>
void Parse(std::string_view text, T& out) {
  JsonIn in(text);
  Get(in, out);
  // `out` is already filled at this point; trailing text throws but does not undo that.
  in.Finish();
}

}  // namespace

namespace RecordJson {

// The templates above are local to this translation unit, so a new record type needs a Members
// list and its own Write and Read overloads, also declared in the header.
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
// A null element becomes a null pointer in the list.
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

// Empty text and two values in a row both give false. Member names, kinds and number ranges are
// not checked, so true does not promise that Read will succeed. Exceptions of other types pass
// through.
bool IsJson(std::string_view json) {
  try {
    JsonIn in(json);
    in.Skip();
    in.Finish();
    return true;
  } catch (const SaveUnreadableError&) {
    return false;
  }
}

}  // namespace RecordJson
