#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The path of the version document under the update server's base address.
inline constexpr std::string_view kVersionDocumentPath = "/KestrelWeb/PanDuan/YanZheng.txt";

/// The largest version document read, after decompression. The real one is a few bytes; a
/// larger reply is cut off in transfer and counts as a network failure.
inline constexpr std::size_t kVersionDocumentMaxBytes = 64 * 1024;

/// What the version check decided.
enum class VersionVerdict {
  Start,    ///< installed >= published: start the services
  Update,   ///< published is newer: the update prompt, permanently
  Network,  ///< no usable answer: the network prompt with its retry button
};

/// A version written as digits separated by "." read as one decimal number once the dots
/// are gone ("1.2.0" -> 120). Anything else (other characters, no digit at all, a number too
/// large for 64 bits) has no number.
std::optional<int64_t> VersionNumber(std::string_view version);

/// Judges a finished request. `transportOk` is false on a connection error; `status` is the
/// HTTP status; `body` the reply. A reply that is not a readable version document (not JSON,
/// no string `BanBenID`, or a version that is not digits and dots) is treated like a network
/// failure so that the player can retry instead of waiting on a screen that never moves.
VersionVerdict JudgeVersionReply(bool transportOk, long status, const std::string& body,
                                 std::string_view installedVersion);

/// The texts of a version-check prompt.
struct VersionPromptText {
  const char* title;
  const char* content;
  const char* button;
};

/// The prompt of a verdict (Update or Network) in the player's language (a Language value;
/// Chinese for anything else). The check runs before the text tables are read, so its few
/// texts live here.
VersionPromptText VersionPrompt(VersionVerdict verdict, int32_t language);
