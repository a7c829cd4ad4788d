#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayErrands.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

class CaiJiWuClass;
class GuaiWu;
class ChangJingManager;
class ChuanSongDian;
class DiaoLuoItem;
namespace engine {
class Runtime;
}

/// How the auto-player plays. `Default` is the seasoned player the balance targets are set for;
/// `Newcomer` plays as someone on a first evening: auto-fight stays off and it walks up to the
/// nearest monster and fights it by hand, drinks only from the belt and only below 30 % life,
/// never walks home from the field and buys nothing (no repairs, no brewing, no shopping).
enum class AutoPlayProfile { Default, Newcomer };

/// "default" or "newcomer"; false for anything else.
bool ParseAutoPlayProfile(const std::string& name, AutoPlayProfile& profile);

/// The auto-play simulator: a thumb on the joystick that enters the game, switches auto-fight
/// on and plays. It goes to the field of the lowest unfinished quest it carries (gathering the
/// spots a gathering quest asks for), else leaves a map through a teleport point when the
/// character's level allows a harder one (and always leaves the town; a field that killed it
/// twice within minutes is left alone for a while), walks to the loot lying near it, and
/// otherwise lets the character hunt on its own; a character without a weapon picks its fights
/// instead (the weakest peaceful monster, which the first quest asks for) and gathers when there
/// is none. Every simulated minute it writes a progress line; Summary tells how the run went.
/// Like a player it also wears the better things it finds, puts life potions on the belt and
/// spends the attribute points of each level; in town it takes every quest it may, hands in the
/// ones it finished, sells what it does not wear, repairs what is worn down, brews life potions
/// and buys a better weapon when it can pay, and it walks home from the field when its bag is
/// full, its gear worn out, its potions gone or a quest done. It lives in the start scene beside
/// the game.
class AutoPlay : public engine::Behaviour {
 public:
  /// Per map: how many monsters were seen alive on it at the checks, lowest and highest.
  struct Population {
    int min = -1;
    int max = -1;
  };

  void Update(float dt) override;

  /// Where the progress lines go (stdout by default).
  void SetOut(std::ostream& o) { out = &o; }
  void SetProfile(AutoPlayProfile p) { profile = p; }
  /// Writes the end of the run: the save, the figures, and whether the world kept its shape.
  /// Returns the exit code: 0, or 3 when a map's monster population changed.
  int Finish(double wallSeconds);

  int32_t Level() const;
  int Kills() const;
  int Deaths() const;
  int PickedUp() const;
  bool Entered() const { return entered; }
  const std::map<std::string, Population>& Populations() const { return populations; }
  /// Simulated minute at which each level was reached (index 0: the level at entry).
  const std::vector<std::pair<int32_t, double>>& LevelTimes() const { return levelTimes; }
  std::string ProgressLine() const;
  /// Gold that came in (drops, sales, rewards) and went out (repairs, potions, purchases).
  int64_t GoldEarned() const { return goldEarned; }
  int64_t GoldSpent() const { return goldSpent; }
  const autoplay::Ledger& Errands() const { return ledger; }
  /// The best quality (`ItemQuality`) of anything that entered the bag or was worn.
  int32_t BestQuality() const { return bestQuality; }
  /// Simulated seconds spent on each map.
  const std::map<std::string, double>& TimeOnMap() const { return timeOnMap; }
  /// Writes one CSV line per simulated minute to `o` (see RecordHeader), for the balance report.
  void SetRecord(std::ostream& o);
  static const char* RecordHeader();

 private:
  void Decide();
  void CheckPopulation();
  void Outfit();
  void Quests();
  void Shop();
  void Errands();
  void Account(double dt);
  void RecordMinute();
  bool ChooseTeleport();
  bool Travel(ChuanSongDian* point);
  void NoteDeath();
  std::string ErrandMap();
  void Steer();
  void SteerTo(engine::Vec2 target);
  /// Walks the way to `target`, asking for it again when `key` names a new destination.
  void FollowWay(engine::Vec2 target, const void* key);
  void ChooseGathering();
  GuaiWu* WeakestPrey() const;
  CaiJiWuClass* HerbNearby() const;
  CaiJiWuClass* QuestSpot() const;
  void SetHunting(bool on);
  void HuntByHand();
  GuaiWu* NearestFoe() const;
  bool Newcomer() const { return profile == AutoPlayProfile::Newcomer; }
  void RequestPath(engine::Vec2 to, float radius);
  DiaoLuoItem* NearestLoot();
  std::string MapName() const;

  AutoPlayProfile profile = AutoPlayProfile::Default;
  std::ostream* out = nullptr;
  std::ostream* record = nullptr;
  autoplay::Ledger ledger;
  int64_t goldEarned = 0;
  int64_t goldSpent = 0;
  int32_t lastGold = -1;
  int32_t bestQuality = -1;
  std::map<std::string, double> timeOnMap;
  double lastTownTrip = -1e9;
  double herbsAfter = 0.0;
  int lastKills = 0;
  double lastKillAt = 0.0;
  bool entered = false;
  double nextMinute = 60.0;
  double nextDecision = 0.0;
  double nextPopulationCheck = 0.0;
  double nextOutfit = 0.0;
  int pointsSpent = 0;
  int equipped = 0;
  int questsHandedIn = 0;
  int bought = 0;
  double mapEnteredAt = 0.0;
  std::string currentMap;
  engine::Ref<ChangJingManager> currentManager;  ///< a Ref: a new map may reuse the address

  // travelling to a teleport point
  engine::Ref<ChuanSongDian> travelTarget;
  double travelStarted = 0.0;
  std::map<std::string, double> blockedUntil;  ///< teleport target map → time it may be tried again
  std::string errandMap;                            ///< the field of the quest being followed
  double errandSince = 0.0;  ///< the time spent on that field when the errand began
  std::map<std::string, double> errandPausedUntil;  ///< errand fields set aside until then
  int lastDeaths = 0;
  std::map<std::string, double> lastDeathOn;  ///< field → time of the last death there
  std::vector<engine::Vec2> way;
  const void* wayKey = nullptr;
  size_t wayIndex = 0;
  int pathRequest = 0;
  double lastProgressAt = 0.0;
  engine::Vec2 lastProgressPos;

  // walking to loot
  engine::Ref<DiaoLuoItem> lootTarget;
  double lootStarted = 0.0;
  std::map<const void*, double> lootSeen;  ///< first sight of each drop
  std::vector<engine::Ref<DiaoLuoItem>> lootGivenUp;

  // while the character has no weapon: the weakest peaceful monster, else gathering
  engine::Ref<GuaiWu> prey;
  double preyStarted = 0.0;
  engine::Ref<CaiJiWuClass> gatherTarget;
  double gatherStarted = 0.0;

  std::map<std::string, Population> populations;
  std::vector<std::pair<int32_t, double>> levelTimes;
  std::vector<std::string> mapsVisited;
};

/// Plays `simSeconds` of game time with an AutoPlay in the start scene (built already), then
/// writes its summary. Stops early when the game's start fails (its exit code) or when asked.
/// With `record`, a CSV line per simulated minute goes there (AutoPlay::RecordHeader).
int RunAutoPlay(engine::Runtime& runtime, double simSeconds, const std::function<int()>& exitCode,
                const std::function<bool()>& stopRequested, std::ostream* record = nullptr,
                AutoPlayProfile profile = AutoPlayProfile::Default);
