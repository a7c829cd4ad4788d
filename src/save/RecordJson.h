#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/ItemsData.h"
#include "save/ChengJiuDate.h"
#include "save/DataXinXi.h"
#include "save/GameDate.h"
#include "save/PlayerDate.h"
#include "save/QuestData.h"
#include "save/TongJiDate.h"

/// The text form of the saved records: JSON objects, member by member under the member names,
/// in declaration order. An absent optional member is left out; a null item slot is written
/// as null. Reading fills the members that are present and leaves the others as they are
/// (defaults for a new object), ignores members it does not know, and throws SaveUnreadableError
/// for text that is not JSON or a member of the wrong kind.
namespace RecordJson {

std::string Write(const GameDate& value);
std::string Write(const PlayerDate& value);
std::string Write(const TongJiDate& value);
std::string Write(const DataXinXi& value);
std::string Write(const QuestData& value);
std::string Write(const ChengJiuDate& value);
std::string Write(const ItemsData& value);
std::string Write(const AffixeData& value);
std::string Write(const std::vector<ItemsDataPtr>& value);
std::string Write(const std::string& value);
std::string Write(bool value);
std::string Write(int32_t value);
std::string Write(int64_t value);
std::string Write(float value);
std::string Write(double value);
// A pointer would silently pick the bool form.
template <class T>
std::string Write(const T* value) = delete;

void Read(std::string_view json, GameDate& out);
void Read(std::string_view json, PlayerDate& out);
void Read(std::string_view json, TongJiDate& out);
void Read(std::string_view json, DataXinXi& out);
void Read(std::string_view json, QuestData& out);
void Read(std::string_view json, ChengJiuDate& out);
void Read(std::string_view json, ItemsData& out);
void Read(std::string_view json, AffixeData& out);
void Read(std::string_view json, std::vector<ItemsDataPtr>& out);
void Read(std::string_view json, std::string& out);
void Read(std::string_view json, bool& out);
void Read(std::string_view json, int32_t& out);
void Read(std::string_view json, int64_t& out);
void Read(std::string_view json, float& out);
void Read(std::string_view json, double& out);

/// Whether the text is well-formed JSON (used to check a store before trusting it).
bool IsJson(std::string_view json);

}  // namespace RecordJson
