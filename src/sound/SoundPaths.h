#pragma once

#include <string>
#include <vector>

/// The resource paths of the game's music and sounds. Files under content/audio/ with these
/// paths (plus ".ogg" or ".wav") replace the sounds the engine makes up.
namespace soundpaths {

inline constexpr const char* kHit = "Sound/SE/Hit";
inline constexpr const char* kBlock = "Sound/SE/Block";
inline constexpr const char* kGuaiWuSiWang = "Sound/SE/MonsterDeath";
inline constexpr const char* kPlayerSiWang = "Sound/SE/PlayerDeath";
inline constexpr const char* kShiQu = "Sound/SE/PickUp";
inline constexpr const char* kJinBi = "Sound/SE/Gold";
inline constexpr const char* kLevelUp = "Sound/SE/LevelUp";
inline constexpr const char* kHeYao = "Sound/SE/Potion";
inline constexpr const char* kChuanSong = "Sound/SE/Teleport";
inline constexpr const char* kJieRenWu = "Sound/SE/QuestAccept";
inline constexpr const char* kJiaoRenWu = "Sound/SE/QuestDone";
inline constexpr const char* kAnNiu = "Sound/SE/Click";
inline constexpr const char* kCuoWu = "Sound/SE/Error";

/// Music track n (1..11): "Music/BGM/bgm_" and two digits.
std::string Bgm(int n);

/// Every track and every sound, for --export-audio.
std::vector<std::string> All();

}  // namespace soundpaths
