/*
 * Boots the game on a silent audio device and checks which music and sounds it would play, and how
 * loudly. Each test drives simulated time forward by hand, so fades and ducking are checked at
 * chosen moments without waiting. The accessors look up the device and the manager on every call,
 * so they stay usable after a restart. Volumes are checked twice over: as the stored choice in the
 * manager and as the level that reaches the device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "GameFixture.h"
#include "core/GameManager.h"
#include "sound/MusicManager.h"
#include "sound/SoundPaths.h"
#include "creatures/Player.h"
#include "engine/AudioDevice.h"
#include "engine/prefs/Prefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"
#include "hud/SheZhiUI.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace {

class MusicTest : public GameFixture {
 protected:
  // The reference cast throws std::bad_cast if the runtime holds another kind of audio device, so
  // a wrong setup fails here and not in a later expectation.
  engine::NullAudioDevice& Audio() {
    return dynamic_cast<engine::NullAudioDevice&>(Runtime().Audio());
  }
  MusicManager& Music() { return *MusicManager::Instance(); }
  void Restart() {
    Reset();
    Boot();
  }
};

// The fade runs through known points: nothing at 0.4 s, a barely audible track at 0.6 s, about
// half the 0.5 target at 2.1 s and all of it at 4.1 s.
TEST_F(MusicTest, FirstLaunchFadesIntoALoopingTrackAtHalfVolume) {
  Boot();
  EXPECT_FLOAT_EQ(Music().BGMVolume(), 0.5f);
  EXPECT_FLOAT_EQ(Music().SEVolume(), 0.5f);
  EXPECT_EQ(Music().IsZhenDong(), 1);
  EXPECT_FLOAT_EQ(Audio().SoundVolume(), 0.5f);
  Runtime().Advance(0.4);
  EXPECT_EQ(Audio().CurrentMusic(), "");  // still fading out of nothing
  Runtime().Advance(0.2);
  const int track = Music().CurrentTrack();
  EXPECT_EQ(Audio().CurrentMusic(), soundpaths::Bgm(track));
  EXPECT_TRUE(Audio().MusicLoops());
  EXPECT_LT(Audio().MusicVolume(), 0.05f);
  Runtime().Advance(1.5);
  EXPECT_NEAR(Audio().MusicVolume(), 0.25f, 0.03f);
  Runtime().Advance(2.0);
  EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.5f);
  EXPECT_EQ(Audio().MusicStarts(), 1);
}

TEST_F(MusicTest, TheTrackIsOneToElevenWhateverTheDraw) {
  Boot();
  std::set<int> seen;
  // Reseeding before each draw makes the 400 draws the same on every run.
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    Music().TrackRandom().Seed(seed);
    Music().SuiJiQieHuanBGM();
    seen.insert(Music().CurrentTrack());
    // No time is advanced after the switch, so the new track must be current as soon as the call
    // returns.
    EXPECT_EQ(Audio().CurrentMusic(), soundpaths::Bgm(Music().CurrentTrack()));
  }
  // The set is sorted: a lowest of 1, a highest of 11 and eleven members leave no gap in the
  // range.
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 11);
  EXPECT_EQ(seen.size(), 11u);
}

// Ducked music plays at 0.3 of the slider: 0.5 gives 0.15, and 1.0 gives 0.3. Checks at 0.6 s and
// 2.4 s fall in the held part, and at 3.1 s the full volume is back.
TEST_F(MusicTest, DuckingLowersTheMusicForAWhileAndFollowsTheSlider) {
  Boot();
  Runtime().Advance(4.0);
  Music().SetBGMVolumeForTime(3.0f);
  Runtime().Advance(0.6);
  EXPECT_NEAR(Audio().MusicVolume(), 0.15f, 0.001f);
  Music().ChangeBgmVolume(1.0f);  // the player moves the slider meanwhile
  EXPECT_NEAR(Audio().MusicVolume(), 0.3f, 0.001f);
  Runtime().Advance(1.8);  // held for 3 - 1 seconds
  EXPECT_NEAR(Audio().MusicVolume(), 0.3f, 0.001f);
  Runtime().Advance(0.7);
  EXPECT_FLOAT_EQ(Audio().MusicVolume(), 1.0f);
}

TEST_F(MusicTest, ChoicesAreStoredAtOnceAndComeBackAfterARestart) {
  Boot();
  Music().ChangeSeVolume(0.8f);
  Music().ChangeZhenDongVolume();
  Music().ChangeBgmVolume(0.0f);
  EXPECT_FLOAT_EQ(Audio().SoundVolume(), 0.8f);
  EXPECT_FALSE(engine::Prefs::Instance().HasUnsavedChanges());

  Restart();
  EXPECT_FLOAT_EQ(Music().BGMVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Music().SEVolume(), 0.8f);
  EXPECT_EQ(Music().IsZhenDong(), 0);
  Runtime().Advance(4.0);
  EXPECT_NE(Audio().CurrentMusic(), "");
  EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.0f);  // faded in to silence
  Music().SetBGMVolumeForTime(3.0f);
  Runtime().Advance(1.0);
  EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.0f);
  Music().ChangeZhenDongVolume();
  EXPECT_EQ(Music().IsZhenDong(), 1);
}

TEST_F(MusicTest, OutOfRangeVolumesInThePreferencesAreClamped) {
  // Written through a separate object before Boot, so the game finds the values in the file when
  // it starts.
  engine::Prefs prefs(config.prefsFile);
  prefs.SetFloat(MusicManager::kBGMVKey, 7.0f);
  prefs.SetFloat(MusicManager::kSEVKey, -1.0f);
  prefs.Save();
  Boot();
  EXPECT_FLOAT_EQ(Music().BGMVolume(), 1.0f);
  EXPECT_FLOAT_EQ(Music().SEVolume(), 0.0f);
}

TEST_F(MusicTest, TheErrorLineAndButtonPressesAreHeard) {
  Boot();
  TiShi().SetCuoWuTiShi("no room");
  EXPECT_EQ(Audio().TimesPlayed(soundpaths::kCuoWu), 1);
  SheZhiUI::Instance()->OpenClose(true);
  StepFrames(Runtime(), 1);
  SheZhiUI::Instance()->GuanBiButton->Press();
  EXPECT_EQ(Audio().TimesPlayed(soundpaths::kAnNiu), 1);
  EXPECT_FALSE(SheZhiUI::Instance()->IsOpen());
}

// A fight and a pick-up in the real game: the sounds come from where they happen.
TEST_F(MusicTest, FightsAndPickUpsAreHeard) {
  ASSERT_TRUE(BootToStart());
  Game().LoadMap("Map1", 1);
  ASSERT_TRUE(RunUntil([] {
    return ChangJingManager::Instance() && ChangJingManager::Instance()->EnteredCount() == 1;
  }));
  Player& player = *Player::Instance();
  ASSERT_TRUE(player.SetGuaJi());
  ASSERT_TRUE(RunUntil([&] { return Audio().TimesPlayed(soundpaths::kHit) > 0; }, 60.0));
  // The wait above has already seen a hit sound, so the search finds one and the iterator may be
  // dereferenced.
  const auto hit = std::find_if(Audio().PlayedSounds().begin(), Audio().PlayedSounds().end(),
                                [](const auto& p) { return p.path == soundpaths::kHit; });
  EXPECT_TRUE(hit->atPosition);
  EXPECT_FLOAT_EQ(hit->volume, 0.5f);

  player.SetGuaJi();  // stand still, so the gold lands at the character's feet
  Runtime().Advance(1.0);
  engine::Random::Shared().ScriptFloats({0.0f, 0.0f});  // it lands where it falls
  ChangJingManager::Instance()->RenDiaoItem(
      std::make_shared<ItemClass>(kJinBiItemID, static_cast<int32_t>(ItemQuality::Noraml), 25),
      player.GetObject().Position());
  ASSERT_TRUE(RunUntil([&] { return Audio().TimesPlayed(soundpaths::kJinBi) > 0; }, 3.0));
}

}  // namespace
