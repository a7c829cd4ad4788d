/*
 * Checks how RecordJson turns save records into JSON text and back. Written text is either parsed
 * by nlohmann, an independent judge of names, order and validity, or read back and compared with
 * its source. Hand-written texts cover what other writers may produce; Read throws
 * SaveUnreadableError for the refused ones. Members missing from a text keep their old values, so
 * complete results are checked on fresh records.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SaveFixtures.h"
#include "save/RecordJson.h"
#include "save/SaveStoreError.h"

namespace {

using nlohmann::ordered_json;

// Lists the top-level names in the order written. Plain json would sort the keys and hide a wrong
// order. Names inside nested records are not listed, so those types have cases of their own.
std::vector<std::string> Names(const std::string& text) {
  std::vector<std::string> names;
  // Kept in a variable because items() refers to the parsed value, which must outlive the loop.
  ordered_json parsed = ordered_json::parse(text);
  for (const auto& [name, value] : parsed.items()) names.push_back(name);
  return names;
}

// Gives the five optional members a value, with empty lists, so that all 14 names are written; a
// default ItemsData writes nine.
ItemsData FullItem() {
  ItemsData item;
  item.ZiDingName = "x";
  item.XiangQianItemDatas = std::vector<ItemsDataPtr>{};
  item.AffixesDatas_JiBen = std::vector<AffixeData>{};
  item.AffixesDatas_Q = std::vector<AffixeData>{};
  item.AffixesDatas_H = std::vector<AffixeData>{};
  return item;
}

// The saved member names are the interface with every save ever written: exact spelling
// and order.
TEST(RecordJson, WritesEveryMemberUnderItsNameInOrder) {
  // A filled character, since an absent YaoDaiItemDatas would have no name in the text.
  // ZhuengBei_Tou is spelled unlike the ZhuangBei_ members and must stay so: renamed, its value in
  // existing saves would be skipped as unknown.
  PlayerDate player = savefixtures::FullCharacter(1);
  struct Case {
    std::string json;
    std::vector<std::string> names;
  } cases[] = {
      {RecordJson::Write(player),
       {"JinBiConst",
        "JinBiStr",
        "PlayerName",
        "PlayerZuoBiao",
        "ZuoBiaoStr",
        "ZhiYeID",
        "PlayerLevel",
        "PlayerLevelStr",
        "PlayerHP",
        "PlayerHPStr",
        "PlayerMP",
        "PlayerMPStr",
        "PlayerEXP",
        "PlayerEXPStr",
        "EwaiDianShu",
        "Str_Add",
        "Dex_Add",
        "Vit_Add",
        "Ene_Add",
        "Str_Add_Str",
        "Dex_Add_Str",
        "Vit_Add_Str",
        "Ene_Add_Str",
        "ZhuengBei_Tou",
        "ZhuangBei_ShiPin",
        "ZhuangBei_YiFu",
        "ZhuangBei_ShouTao",
        "ZhuangBei_JieZhi_L",
        "ZhuangBei_JieZhi_R",
        "ZhuangBei_XieZi",
        "ZhuangBei_YaoDai",
        "ZhuangBei_Shou_L",
        "ZhuangBei_Shou_R",
        "ZhuangBei_ChongWu",
        "ZhuangBei_ZuoQi",
        "YaoDaiItemDatas",
        "BeiBaoDatas",
        "DangQianQuestDatas",
        "QuestDatas"}},
      {RecordJson::Write(GameDate{}),
       {"IsZuoBi", "ZhangHaoStr", "MiMaStr", "DataIDs", "PlayerDataID", "CangKuItems_01",
        "CangKuItems_02", "CangKuItems_03", "CangKuItems_04", "CangKuItems_05", "GameTongJiDate"}},
      {RecordJson::Write(FullItem()),
       {"ItemID", "ZiDingName", "IsSuo", "GuiShuID", "XiYouDu", "ShuLiang", "DefenseRandom",
        "NaiJiu", "KongRandom", "XiangQianItemDatas", "AffixesDatas_JiBen", "AffixesDatas_Q",
        "AffixesDatas_H", "FuHuaTime"}},
      {RecordJson::Write(AffixeData{}), {"AffID", "RandomAddConust", "RandomUpConust"}},
      {RecordJson::Write(QuestData{}), {"ID", "JinDu"}},
      {RecordJson::Write(ChengJiuDate{4, true}), {"ID", "IsLingQu"}},
      {RecordJson::Write(TongJiDate{}),
       {"JinBiZongConst", "ADConst", "ADConst_JinBi", "ADConst_ZuanShi"}},
      {RecordJson::Write(DataXinXi{}), {"DataID", "PlayerName", "PlayerZhiYeID", "PlayerLevel"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(c.json), c.names) << c.json.substr(0, 80);
}

TEST(RecordJson, AbsentOptionalsAreLeftOutAndReadBackAbsent) {
  ItemsData bare;
  EXPECT_EQ(Names(RecordJson::Write(bare)),
            (std::vector<std::string>{"ItemID", "IsSuo", "GuiShuID", "XiYouDu", "ShuLiang",
                                      "DefenseRandom", "NaiJiu", "KongRandom", "FuHuaTime"}));
  ItemsData back = FullItem();
  RecordJson::Read(RecordJson::Write(bare), back);
  // Reading fills what is present only; the absent lists were not in the text.
  EXPECT_TRUE(back.ZiDingName.has_value());
  ItemsData fresh;
  RecordJson::Read(RecordJson::Write(bare), fresh);
  EXPECT_EQ(fresh, bare);
  ItemsData full = FullItem();
  ItemsData fullBack;
  RecordJson::Read(RecordJson::Write(full), fullBack);
  EXPECT_EQ(fullBack, full);  // empty lists stay empty, not absent
}

// Older saves lack members, newer ones have members this build does not know, and a writer
// may have put null where nothing was.
TEST(RecordJson, MissingNullAndUnknownMembersLoad) {
  PlayerDate p;
  // Null leaves a text empty, a pointer null and an optional list absent. Null inside a list keeps
  // its place: BeiBaoDatas ends up with two entries, the second a null pointer.
  RecordJson::Read(R"({"JinBiConst": 70, "Future": {"x": [1, 2]}, "ZhuengBei_Tou": null,
                       "YaoDaiItemDatas": null, "PlayerName": null,
                       "BeiBaoDatas": [{"ItemID": 73001, "Later": true}, null]})",
                   p);
  EXPECT_EQ(p.JinBiConst, 70);
  EXPECT_EQ(p.PlayerLevel, 0);
  EXPECT_EQ(p.PlayerName, "");
  EXPECT_EQ(p.ZhuengBei_Tou, nullptr);
  EXPECT_FALSE(p.YaoDaiItemDatas.has_value());
  ASSERT_EQ(p.BeiBaoDatas.size(), 2u);
  EXPECT_EQ(p.BeiBaoDatas[0]->ItemID, 73001);
  EXPECT_EQ(p.BeiBaoDatas[1], nullptr);

  GameDate g;
  // A nested record may be partial too: ADConst becomes 3 and its three neighbours stay 0.
  RecordJson::Read(R"({"GameTongJiDate": {"ADConst": 3}})", g);
  EXPECT_EQ(g.GameTongJiDate, (TongJiDate{0, 3, 0, 0}));
}

TEST(RecordJson, ValuesThatAreNotTheRecordAreRefused) {
  // 2147483648 and 9223372036854775808 are one past the largest int32 and int64, so a reader that
  // wraps or clamps would be caught.
  const char* cases[] = {
      "not json",
      "",
      "[1, 2]",                                // an array where an object belongs
      R"({"JinBiConst": "70"})",               // text for a number
      R"({"JinBiConst": 1.5})",                // fraction for an integer
      R"({"JinBiConst": 2147483648})",         // beyond int32
      R"({"PlayerHP": 9223372036854775808})",  // beyond int64
      R"({"BeiBaoDatas": {"ItemID": 1}})",     // an object where a list belongs
      R"({"BeiBaoDatas": [{"IsSuo": 1}]})",    // a number for a flag, one level down
      R"({"QuestDatas": [1, "2"]})",
  };
  for (const char* text : cases) {
    PlayerDate p;
    EXPECT_THROW(RecordJson::Read(text, p), SaveUnreadableError) << text;
  }
}

TEST(RecordJson, NumbersAndTextRoundTripExactly) {
  PlayerDate p;
  // Going through a double would lose the int64 maximum, which needs 63 bits where a double holds
  // 53.
  p.SetPlayerHP(std::numeric_limits<int64_t>::max());
  p.SetPlayerMP(std::numeric_limits<int64_t>::min());
  p.SetJinBiConst(std::numeric_limits<int32_t>::min());
  p.PlayerName = "名前\n\t\"\\\x01";
  auto item = std::make_shared<ItemsData>();
  item->FuHuaTime = 0.1f;
  p.BeiBaoDatas = {item, std::make_shared<ItemsData>()};
  p.BeiBaoDatas[1]->FuHuaTime = 3.4028235e38f;
  PlayerDate back;
  RecordJson::Read(RecordJson::Write(p), back);
  // The items in back are objects of their own, so this equality has to compare what the pointers
  // refer to, floats exactly.
  EXPECT_EQ(back, p);

  float f = 0;
  RecordJson::Read(RecordJson::Write(0.7f), f);
  EXPECT_EQ(f, 0.7f);
}

}  // namespace

namespace {

TEST(RecordJson, TextEdgeCases) {
  // Escapes other writers use, and a name that is not UTF-8 (written, never refused).
  PlayerDate p;
  RecordJson::Read(R"({"PlayerName": "\u00c6\u52c7\ud83d\ude00\/\b\f", "PlayerZuoBiao": -0})", p);
  EXPECT_EQ(p.PlayerName, "Æ勇😀/\b\f");
  EXPECT_EQ(p.PlayerZuoBiao, 0);

  PlayerDate bad;
  // Five bytes are invalid here, ff, c0, 80, e2 and 82, and each becomes its own U+FFFD (EF BF
  // BD), so five replacement characters follow the "ok".
  bad.PlayerName = std::string("ok\xff\xc0\x80", 5) + "\xe2\x82";  // stray, overlong, cut off
  PlayerDate back;
  RecordJson::Read(RecordJson::Write(bad), back);
  EXPECT_EQ(back.PlayerName, "ok\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_TRUE(nlohmann::json::accept(RecordJson::Write(bad)));

  auto item = std::make_shared<ItemsData>();
  item->FuHuaTime = 1e-45f;  // the smallest float
  PlayerDate tiny;
  tiny.BeiBaoDatas = {item};
  PlayerDate tinyBack;
  RecordJson::Read(RecordJson::Write(tiny), tinyBack);
  EXPECT_EQ(tinyBack.BeiBaoDatas[0]->FuHuaTime, 1e-45f);

  // The 200 balanced brackets are well-formed, so IsJson refusing them shows a limit on nesting.
  // The last text breaks off inside the unknown member Future: skipped values are checked as well.
  const std::string refused[] = {
      R"({"JinBiConst": 1} x)",  // text after the record
      R"({"JinBiConst": 01})",
      R"({"JinBiConst": 1,})",
      R"({"PlayerName": "a)",
      "{\"PlayerName\": \"a\nb\"}",  // raw control character
      std::string(200, '[') + std::string(200, ']'),
      R"({"Future": [[[[)" + std::string(100, '[') + "}",
  };
  for (const std::string& text : refused) {
    PlayerDate r;
    EXPECT_THROW(RecordJson::Read(text, r), SaveUnreadableError) << text.substr(0, 40);
    EXPECT_FALSE(RecordJson::IsJson(text)) << text.substr(0, 40);
  }
  // IsJson asks for well-formed text, not for the members of a record.
  EXPECT_TRUE(RecordJson::IsJson(R"({"Future": [1, {"a": null}], "x": -1.5e3})"));
}

}  // namespace
