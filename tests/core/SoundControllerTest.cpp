#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/GameSettings.h"
#include "core/ResourceController.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/headless/HeadlessBackend.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// Writes a mono tone of constant level at 8000 samples a second, so 0.1 s gives 800 samples.
// ASSERT_TRUE returns from this helper alone, so SetUp goes on with its next line after a failed
// write, but GoogleTest then skips the test body.
void WriteTone(const fs::path& file, double seconds) {
    fs::create_directories(file.parent_path());
    std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.25f);
    ASSERT_TRUE(WriteWav16(file.string(), samples, 1, 8000));
}

struct SoundFixture : ::testing::Test {
    fs::path root;
    std::unique_ptr<HeadlessHarness> h;
    SoundController* sound = nullptr;
    void SetUp() override {
        // The running test's name is part of the folder, so tests run side by side in separate
        // processes do not overwrite each other's clips.
        root = fs::temp_directory_path() /
               ("ks_sound_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left; remove_all does not fail when the
        // folder is absent.
        fs::remove_all(root);
        WriteTone(root / "Sounds/testBGM1.wav", 2.0);
        WriteTone(root / "Sounds/testBGM2.wav", 2.0);
        WriteTone(root / "Sounds/Effect/Chop.wav", 0.1);
        WriteTone(root / "Sounds/Effect/Long.wav", 1.0);
        h = std::make_unique<HeadlessHarness>(GameSettings(), 0.02f);
        // The root has to be set before the next line, because the clips preloaded at the
        // controller's creation are looked up under it.
        h->engine().resources.SetRoot(root.string());
        sound = &SoundController::Instance();
    }
    void TearDown() override {
        // The engine goes before its resource folder is deleted. The sound pointer is borrowed and
        // must not be used after this.
        h.reset();
        fs::remove_all(root);
    }
    std::vector<std::string> EffectNames() {
        std::vector<std::string> names;
        for (auto& p : sound->effectPlayers())
            names.push_back(p->gameObject()->name);
        return names;
    }
};

TEST_F(SoundFixture, CreationMakesTheMusicPlayerAndPreloadsAfterTheFirstPicture) {
    ASSERT_NE(sound->bgmPlayer(), nullptr);
    EXPECT_EQ(sound->bgmPlayer()->gameObject()->name, "BGMPlayer");
    EXPECT_EQ(sound->bgmPlayer()->transform().parent(), &sound->transform());
    ResourceController& cache = ResourceController::Instance();
    h->Step(2);
    EXPECT_THROW(cache.GetAudioClipForKey("Sounds/testBGM1", false), std::exception)
        << "the music is not decoded before the title's first picture";
    h->Step(10);
    ASSERT_TRUE(sound->SoundsPreloaded());
    EXPECT_TRUE(cache.GetAudioClipForKey("Sounds/testBGM1", false));
    EXPECT_FALSE(ResourceController::Instance().GetAudioClipForKey("Sounds/testEffect1", false))
        << "a preloaded path that does not exist is cached empty";
    EXPECT_TRUE(sound->effectPlayers().empty());
}

TEST_F(SoundFixture, EffectPlayersAreNamedInOrderAndReusedWhenIdle) {
    // Long lasts 1 s and no frame passes between the calls, so each request finds the earlier
    // players busy and adds one, numbered from 0.
    for (int i = 0; i < 3; ++i)
        sound->PlayEffectSound("Sounds/Effect/Long");
    EXPECT_EQ(EffectNames(),
              (std::vector<std::string>{"EffectPlayer0", "EffectPlayer1", "EffectPlayer2"}));
    h->Step();
    // Chop lasts 0.1 s, so the fourth player falls idle first. After this step and the 0.3 s
    // below, the Long players have run about 0.32 s of their 1 s, which leaves index 3 as the one
    // free player.
    sound->PlayEffectSound("Sounds/Effect/Chop");
    EXPECT_EQ(sound->effectPlayers().size(), 4u) << "all three were busy";
    h->Advance(0.3);  // the short one has ended; the long ones play on
    sound->PlayEffectSound("Sounds/Effect/Chop");
    EXPECT_EQ(sound->effectPlayers().size(), 4u) << "an idle player is reused";
    EXPECT_EQ(sound->effectPlayers()[3]->clip(),
              ResourceController::Instance().GetAudioClipForKey("Sounds/Effect/Chop"));
    EXPECT_TRUE(sound->effectPlayers()[3]->isPlaying());
    for (auto& p : sound->effectPlayers())
        EXPECT_FALSE(p->loop());
}

TEST_F(SoundFixture, MutedEffectsTakeNoPlayerAndUnmutedOnesPlayMutedNoMore) {
    // A request made while muted is dropped, not queued: after three muted calls and one unmuted
    // call the list holds one player, not four.
    sound->SetEffectMute(true);
    for (int i = 0; i < 3; ++i)
        sound->PlayEffectSound("Sounds/Effect/Long");
    EXPECT_TRUE(sound->effectPlayers().empty());
    sound->SetEffectMute(false);
    sound->PlayEffectSound("Sounds/Effect/Long");
    ASSERT_EQ(sound->effectPlayers().size(), 1u);
    EXPECT_TRUE(sound->effectPlayers()[0]->isPlaying());
    EXPECT_FALSE(sound->effectPlayers()[0]->mute());
}

TEST_F(SoundFixture, BattleMusicReplacesHomeMusic) {
    sound->PlayBGM("Sounds/testBGM1", true);
    h->Step();
    sound->PlayBGM("Sounds/testBGM2", true);
    AudioSource* bgm = sound->bgmPlayer();
    EXPECT_EQ(bgm->clip(), ResourceController::Instance().GetAudioClipForKey("Sounds/testBGM2"));
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_LT(bgm->time(), 0.05) << "the new music starts from its beginning";
    EXPECT_TRUE(bgm->loop());
}

TEST_F(SoundFixture, VolumeFactors) {
    // Volumes are given in percent and reach the players as fractions, so 50 becomes 0.5, here for
    // the music too, which has no volume of its own yet.
    sound->SetMainVolume(50);
    sound->PlayBGM("Sounds/testBGM1", true);
    EXPECT_FLOAT_EQ(sound->bgmPlayer()->volume(), 0.5f);
    // Setting the music volume writes 80 as 0.8 without scaling it by the main 0.5, which would
    // have given 0.4. The effect below behaves alike: 30 gives 0.3, not 0.15.
    sound->SetBGMVolume(80);
    EXPECT_FLOAT_EQ(sound->bgmPlayer()->volume(), 0.8f) << "the music factor alone";
    sound->PlayEffectSound("Sounds/Effect/Chop");
    EXPECT_FLOAT_EQ(sound->effectPlayers()[0]->volume(), 0.5f);
    sound->SetEffectVolume(30);
    EXPECT_FLOAT_EQ(sound->effectPlayers()[0]->volume(), 0.3f);
    sound->SetMainVolume(100);
    EXPECT_FLOAT_EQ(sound->bgmPlayer()->volume(), 0.8f);
    EXPECT_FLOAT_EQ(sound->effectPlayers()[0]->volume(), 0.3f);
}

TEST_F(SoundFixture, PauseSilencesEveryPlayerAndResumeRestoresTheSpeed) {
    // Pitch carries the game speed to the players. No frame is stepped in this test, so the
    // pitches it reads come from the calls themselves and not from a per-frame update.
    TimeController& tc = TimeController::Instance();
    sound->PlayBGM("Sounds/testBGM2", true);
    sound->PlayEffectSound("Sounds/Effect/Long");
    sound->PlayEffectSound("Sounds/Effect/Long");
    tc.SetSpeedX2();
    tc.SetPause(true);
    EXPECT_FLOAT_EQ(sound->bgmPlayer()->pitch(), 0);
    for (auto& p : sound->effectPlayers())
        EXPECT_FLOAT_EQ(p->pitch(), 0);
    sound->PlayEffectSound("Sounds/Effect/Long");
    EXPECT_FLOAT_EQ(sound->effectPlayers().back()->pitch(), 0)
        << "a player made during a pause is quiet too";
    tc.SetPause(false);
    EXPECT_FLOAT_EQ(sound->bgmPlayer()->pitch(), 2);
    for (auto& p : sound->effectPlayers())
        EXPECT_FLOAT_EQ(p->pitch(), 2);
    // Unlike SetSpeedX2 followed by the pause calls, SetSpeed alone leaves the pitch at 2.
    tc.SetSpeed(3);
    EXPECT_FLOAT_EQ(sound->bgmPlayer()->pitch(), 2)
        << "setting the speed directly waits for the next step";
    // The power pause is not on at this point, yet the call still passes the current speed to the
    // players, so the 3 set above arrives without a frame step.
    tc.SetPowerPause(false);
    EXPECT_FLOAT_EQ(sound->bgmPlayer()->pitch(), 3);
}

TEST_F(SoundFixture, MutedEffectsStayMutedOnNewPlayers) {
    sound->PlayEffectSound("Sounds/Effect/Long");
    sound->SetEffectMute(true);
    sound->SetBGMMute(true);
    // As the earlier mute test shows, a request made while muted takes no player. The loop below
    // therefore reads the player from before the switch, which was muted while it was playing.
    sound->PlayEffectSound("Sounds/Effect/Long");
    for (auto& p : sound->effectPlayers())
        EXPECT_TRUE(p->mute());
    EXPECT_TRUE(sound->bgmPlayer()->mute());
}

TEST_F(SoundFixture, MissingClipPlaysNothing) {
    // A missing clip still takes a player, so index 0 exists below; it stays silent and the engine
    // counts no exception.
    sound->PlayEffectSound("Sounds/Effect/Nothing");
    h->Step();
    EXPECT_FALSE(sound->effectPlayers()[0]->isPlaying());
    EXPECT_EQ(h->engine().exceptionCount(), 0);
}

TEST_F(SoundFixture, CallbackAfterTheJingle) {
    sound->PlayBGM("Sounds/testBGM1", true);
    int called = 0;
    // The jingle lasts 1 s: at 0.9 s the callback has not run, at 1.1 s it has run once, and at
    // 3.1 s the count is still 1, so it does not repeat.
    sound->PlayBGMWithCallback("Sounds/Effect/Long", [&] { ++called; });
    h->Advance(0.9);
    EXPECT_EQ(called, 0);
    h->Advance(0.2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sound->bgmPlayer()->clip(),
              ResourceController::Instance().GetAudioClipForKey("Sounds/testBGM1"))
        << "the jingle plays over the music without replacing it";
    h->Advance(2);
    EXPECT_EQ(called, 1);
    // A null callback is rejected when it is passed in, not when the delay ends.
    EXPECT_THROW(sound->DelayedCallback(1, nullptr), std::invalid_argument);
}

TEST_F(SoundFixture, PlayersSurviveSceneChanges) {
    h->engine().SetBuildList({{"A", "Scenes/A", nullptr}, {"B", "Scenes/B", nullptr}});
    h->engine().LoadScene(0);
    h->Step();
    sound->PlayEffectSound("Sounds/Effect/Long");
    // Long lasts 1 s and the steps around the scene change take a few hundredths, so the effect is
    // still within its length when scene B replaces scene A.
    Ref<AudioSource> effect = sound->effectPlayers()[0];
    h->engine().LoadScene(1);
    h->Step(2);
    EXPECT_TRUE(effect);
    EXPECT_TRUE(sound->bgmPlayer());
}

// The end panels and the taps are heard while the battle is frozen: interface sounds
// keep their speed through both pauses, yet follow the effects' volume and mute switch.
TEST_F(SoundFixture, InterfaceSoundsPlayThroughPausesAndFollowTheEffectSwitches) {
    TimeController& tc = TimeController::Instance();
    sound->SetEffectVolume(60);
    tc.SetPowerPause(true);
    sound->PlayEffectSound("Sounds/Effect/Long");
    sound->PlayInterfaceSound("Sounds/Effect/Long");
    ASSERT_EQ(sound->interfacePlayers().size(), 1u);
    AudioSource* ui = sound->interfacePlayers()[0].Get();
    EXPECT_FLOAT_EQ(sound->effectPlayers()[0]->pitch(), 0);
    EXPECT_FLOAT_EQ(ui->pitch(), 1);
    EXPECT_FLOAT_EQ(ui->volume(), 0.6f);
    // Ten steps are 0.2 s of real time, enough to pass the 0.1 asked of the interface player,
    // while the effect player at pitch 0 stays near its start.
    h->Step(10);
    EXPECT_GT(ui->time(), 0.1) << "it plays on while the battle is frozen";
    EXPECT_TRUE(sound->effectPlayers().size() == 1u && sound->effectPlayers()[0]->time() < 0.01);
    tc.SetSpeedX2();
    tc.SetPowerPause(false);
    EXPECT_FLOAT_EQ(ui->pitch(), 1) << "nor is it sped up";

    sound->SetEffectMute(true);
    EXPECT_TRUE(ui->mute());
    // Sixty steps are 1.2 s, longer than the 1 s tone, so the interface player is idle again.
    // Unlike PlayEffectSound, the muted request below still takes a player, which stays muted.
    h->Step(60);
    sound->PlayInterfaceSound("Sounds/Effect/Chop");
    EXPECT_EQ(sound->interfacePlayers().size(), 1u) << "an idle player is reused";
    EXPECT_TRUE(sound->interfacePlayers()[0]->mute());
}

// Twenty units leaking in one frame, or a blast killing a crowd, sound once, not twenty
// times over: the same feedback sound is spaced out in real time.
TEST_F(SoundFixture, FeedbackSoundsAreSpacedOut) {
    // The last argument is the least gap in seconds between two plays of the same sound. All
    // twenty calls fall in one frame, so the first is played and the other nineteen are dropped.
    for (int i = 0; i < 20; ++i)
        sound->PlayInterfaceSound("Sounds/Effect/Long", 0.3);
    EXPECT_EQ(sound->interfacePlayers().size(), 1u);
    h->Step(10);  // 0.2 s
    sound->PlayInterfaceSound("Sounds/Effect/Long", 0.3);
    EXPECT_EQ(sound->interfacePlayers().size(), 1u);
    // Sixteen steps of 0.02 s pass the 0.3 s gap. The first Long still has most of its second to
    // run, so the new request needs a second player.
    h->Step(6);  // 0.32 s after the first
    sound->PlayInterfaceSound("Sounds/Effect/Long", 0.3);
    EXPECT_EQ(sound->interfacePlayers().size(), 2u);
    for (int i = 0; i < 5; ++i)
        sound->PlayEffectSoundSpaced("Sounds/Effect/Chop", 0.08);
    EXPECT_EQ(sound->effectPlayers().size(), 1u);
}

}  // namespace
}  // namespace ks
