/*
 * Builds the music track paths and lists them together with the sound paths.
 */
#include "sound/SoundPaths.h"

#include "sound/MusicManager.h"

namespace soundpaths {

std::string Bgm(int n) {
  // Track 3 becomes "03" and ends in bgm_03; 11 stays as it is.
  std::string digits = std::to_string(n);
  if (digits.size() < 2) digits.insert(0, "0");
  return "Music/BGM/bgm_" + digits;
}

std::vector<std::string> All() {
  std::vector<std::string> all;
  for (int n = 1; n <= MusicManager::kTrackCount; ++n) all.push_back(Bgm(n));
  // This list is kept by hand: a new sound constant must be added here too.
  for (const char* p : {kHit, kBlock, kGuaiWuSiWang, kPlayerSiWang, kShiQu, kJinBi, kLevelUp,
                        kHeYao, kChuanSong, kJieRenWu, kJiaoRenWu, kAnNiu, kCuoWu}) {
    all.emplace_back(p);
  }
  return all;
}

}  // namespace soundpaths
