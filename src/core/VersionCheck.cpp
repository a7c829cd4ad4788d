/*
 * Decides from the update server's reply whether the game may start, must be updated or should ask
 * for a retry. JudgeVersionReply() first rules out unusable replies, then compares the published
 * and installed versions as numbers from VersionNumber(). VersionPrompt() supplies the words for
 * the outcome.
 */
#include "core/VersionCheck.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/JsonDepth.h"

std::optional<int64_t> VersionNumber(std::string_view version) {
  int64_t number = 0;
  bool anyDigit = false;
  for (char c : version) {
    if (c == '.') continue;
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Tests before multiplying, since signed overflow is undefined. If the limit were 127, a
    // number of 12 could take a 7 (127) but not an 8, because (127 - 8) / 10 is 11.
    if (number > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
    anyDigit = true;
  }
  // Catches an empty text and one made only of dots.
  if (!anyDigit) return std::nullopt;
  return number;
}

VersionVerdict JudgeVersionReply(bool transportOk, long status, const std::string& body,
                                 std::string_view installedVersion) {
  if (!transportOk || status < 200 || status >= 300) return VersionVerdict::Network;

  // Size and nesting are checked before the body is parsed.
  if (body.size() > kVersionDocumentMaxBytes || engine::JsonTooDeepAt(body)) {
    return VersionVerdict::Network;
  }
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return VersionVerdict::Network;
  auto it = doc.find("BanBenID");
  if (it == doc.end() || !it->is_string()) return VersionVerdict::Network;

  const auto published = VersionNumber(it->get<std::string>());
  const auto installed = VersionNumber(installedVersion);
  if (!published || !installed) return VersionVerdict::Network;
  // An installed version equal to or ahead of the published one starts.
  return *installed >= *published ? VersionVerdict::Start : VersionVerdict::Update;
}

VersionPromptText VersionPrompt(VersionVerdict verdict, int32_t language) {
  static const VersionPromptText network[] = {
      {"需要网络", "您的网络不稳定，请链接网络后重新尝试。", "重新尝试"},
      {"需要網路", "您的網路不穩定，請連接網路後重新嘗試。", "重新嘗試"},
      {"Network needed", "Your connection is unstable. Please connect to the network and try again.",
       "Try again"},
      {"ネットワークが必要です", "ネットワークが不安定です。接続してからもう一度お試しください。", "再試行"},
      {"네트워크 필요", "네트워크가 불안정합니다. 네트워크에 연결한 후 다시 시도하세요.", "다시 시도"}};
  static const VersionPromptText update[] = {
      {"更新游戏", "作者很快就又加了新内容了，快去更新。", "更新"},
      {"更新遊戲", "作者很快就又加了新內容了，快去更新。", "更新"},
      {"Update the game", "New content has been added. Please update to keep playing.", "Update"},
      {"ゲームを更新", "新しいコンテンツが追加されました。更新してください。", "更新"},
      {"게임 업데이트", "새로운 콘텐츠가 추가되었습니다. 업데이트하세요.", "업데이트"}};
  // Both tables must keep five entries in the same language order, as this index serves either.
  const int32_t i = language >= 0 && language <= 4 ? language : 0;
  return verdict == VersionVerdict::Update ? update[i] : network[i];
}
