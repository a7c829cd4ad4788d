#pragma once

#include <filesystem>
#include <string>

/// The game's settings (content/settings.json, or the file given with --settings).
/// They are configuration, not preferences: the player does not change them in the game.
struct Settings {
  /// Base address (scheme and host) of the update server; empty skips the version check.
  std::string update_base_url;
  /// The game's store page, opened by the update button.
  std::string store_page_url;
  /// The community-group link of the settings panel.
  std::string community_group_url;
  /// Password the save store's key is derived from. Never logged.
  std::string save_password = "vintreq#5580";
  /// Client ID of the store-account login service.
  std::string store_login_client_id = "Qk7rTb2XwLp9HdNc4Z";

  /// Reads a settings file. Members it lacks keep their defaults; an unreadable file, a file
  /// that is not a JSON object, an unknown member or a member that is not a string throws
  /// std::runtime_error with "path: what is wrong".
  static Settings Load(const std::filesystem::path& path);
  /// The same for the text of such a file; `path` only names it in errors.
  static Settings Parse(const std::string& text, const std::filesystem::path& path);
};
