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
    if (number > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
    anyDigit = true;
  }
  if (!anyDigit) return std::nullopt;
  return number;
}

VersionVerdict JudgeVersionReply(bool transportOk, long status, const std::string& body,
                                 std::string_view installedVersion) {
  if (!transportOk || status < 200 || status >= 300) return VersionVerdict::Network;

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
  return *installed >= *published ? VersionVerdict::Start : VersionVerdict::Update;
}
