// The video player on real Ogg Theora clips: a short one made by the intro tool, and
// the intro itself from the built resources.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/GameSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/RawImage.h"
#include "platform/video/TheoraDecoder.h"
#include "platform/video/VideoPlayer.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// Runs clips through the video player on a steady clock of 60 frames a second and checks the
// reports it makes and the pictures it shows; the last test leaves the player out and decodes the
// intro directly. SetUp copies the short clip to a scratch folder and makes that the resource
// root, so a test can put damaged files beside it. Scene builds an image and a player whose
// handlers append to reports, and the tests compare that list to check both order and count.
struct Video : ::testing::Test {
    HeadlessHarness harness{1.0f / 60.0f};
    Engine& engine = harness.engine();
    std::vector<std::string> reports;
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which TearDown deletes.
    fs::path scratch = fs::temp_directory_path() / ("ks_video_" + std::to_string(::getpid()));

    void SetUp() override {
        fs::create_directories(scratch / "Videos");
        fs::copy_file(fs::path(KS_VIDEO_FIXTURES) / "Videos/Short.ogv",
                      scratch / "Videos/Short.ogv", fs::copy_options::overwrite_existing);
        engine.resources.SetRoot(scratch.string());
    }
    void TearDown() override { fs::remove_all(scratch); }

    // As the intro scene does: the player starts with the scene, and the scene adds its
    // handlers in its own start step.
    VideoPlayer* Scene(const std::string& clip) {
        // The clip is named without its .ogv. Clip, image and handlers are all set before the
        // first step, so the prepared report cannot be missed.
        GameObject* o = engine.CreateObject("IntroScene");
        auto* image = o->AddComponent<RawImage>();
        auto* player = o->AddComponent<VideoPlayer>();
        player->clip = clip;
        player->targetImage = image;
        player->AddPreparedHandler([this](VideoPlayer&) { reports.push_back("prepared"); });
        player->AddLoopPointReachedHandler([this](VideoPlayer&) { reports.push_back("end"); });
        return player;
    }
};

TEST_F(Video, ReportsPreparedThenEndOnceEachAndShowsItsFrames) {
    VideoPlayer* player = Scene("Videos/Short");
    harness.Step(2);
    ASSERT_EQ(reports, std::vector<std::string>{"prepared"});
    auto* image = player->gameObject()->GetComponent<RawImage>();
    EXPECT_EQ(image->textureWidth(), 96);
    EXPECT_EQ(image->textureHeight(), 160);
    // Kept to compare with the frame shown a second later.
    const auto first = player->CurrentFrame();

    harness.Advance(1.0);
    EXPECT_NEAR(player->frame(), 24, 2);  // frames follow the clock at 24 a second
    EXPECT_NE(player->CurrentFrame(), first);
    EXPECT_TRUE(player->isPlaying());

    harness.Advance(0.9);
    // About 1.93 seconds have run and the end is still to come; the 0.2 below takes it to 2.13, so
    // the clip has to end between the two.
    EXPECT_EQ(reports.size(), 1u);
    harness.Advance(0.2);
    EXPECT_EQ(reports, (std::vector<std::string>{"prepared", "end"}));
    EXPECT_FALSE(player->isPlaying());
    harness.Advance(1.0);
    // Another second brings no second end report.
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(Video, ClipsThatCannotPlayStillEndSoTheSceneMovesOn) {
    fs::path garbage = scratch / "Videos/Garbage.ogv";
    std::ofstream(garbage) << "this is not a video at all";
    {
        // The start of a real file: headers but only some of the pictures.
        std::ifstream in(scratch / "Videos/Short.ogv", std::ios::binary);
        // Half the bytes of the file, enough for the player to report itself prepared before the
        // pictures run out.
        std::vector<char> head(
            static_cast<size_t>(fs::file_size(scratch / "Videos/Short.ogv") / 2));
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // The temporary stream closes at the end of the statement, so the cut file is complete on
        // disk before a player opens it. gcount limits the write to what was read.
        std::ofstream(scratch / "Videos/Cut.ogv", std::ios::binary).write(head.data(), in.gcount());
    }
    struct Case {
        const char* clip;
        bool prepared;
    };
    for (const Case& c :
         {Case{"Videos/Missing", false}, Case{"Videos/Garbage", false}, Case{"Videos/Cut", true}}) {
        LogCapture log;
        // Players of earlier cases are still in the engine but have already ended, so after
        // clearing the list only the new one adds to it.
        reports.clear();
        Scene(c.clip);
        // Longer than the whole clip, so even the cut one has run out by then.
        harness.Advance(2.5);
        const std::vector<std::string> want = c.prepared
                                                  ? std::vector<std::string>{"prepared", "end"}
                                                  : std::vector<std::string>{"end"};
        EXPECT_EQ(reports, want) << c.clip;
        if (!c.prepared) {
            EXPECT_TRUE(log.Contains(c.clip)) << c.clip;
        }
    }
}

// A film still on its way (a page fetches it after the start) is waited for, with the
// host asked to show that it is coming; it plays once it arrives, and ends, so the scene
// moves on, if it never comes.
TEST_F(Video, AFilmOnItsWayIsWaitedForThenPlaysOrEnds) {
    for (bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "it arrives" : "it never comes");
        fs::remove(scratch / "Videos/Late.ogv");
        std::ofstream(scratch / ".arriving") << "Videos/Late.ogv 0 100\n";
        engine.resources.SetRoot(scratch.string());
        int awaited = 0;
        engine.resources.onAwaited = [&](std::string_view path) {
            EXPECT_EQ(path, "Videos/Late");
            ++awaited;
        };
        reports.clear();
        LogCapture log;
        Scene("Videos/Late");
        harness.Advance(2.5);
        EXPECT_TRUE(reports.empty());
        EXPECT_GT(awaited, 0);
        EXPECT_FALSE(log.Contains("Videos/Late")) << "waiting is no error";

        if (arrives)
            fs::copy_file(scratch / "Videos/Short.ogv", scratch / "Videos/Late.ogv");
        engine.resources.FilesArrived(arrives);
        harness.Advance(2.5);
        const std::vector<std::string> want =
            arrives ? std::vector<std::string>{"prepared", "end"} : std::vector<std::string>{"end"};
        EXPECT_EQ(reports, want);
    }
    engine.resources.onAwaited = nullptr;
}

TEST_F(Video, LoopingClipStartsOverWithoutASecondPrepared) {
    VideoPlayer* player = Scene("Videos/Short");
    player->isLooping = true;
    // Two rounds of about 2 seconds fit into 4.3, which gives two end reports and leaves the third
    // round playing.
    harness.Advance(4.3);
    EXPECT_EQ(reports, (std::vector<std::string>{"prepared", "end", "end"}));
    EXPECT_TRUE(player->isPlaying());
}

TEST(IntroVideo, IsAPortraitFilmOfTenToTwentySeconds) {
    const std::string root = Resources::FindResourceRoot("", GameSettings());
    const fs::path file = fs::path(root) / "Videos/Intro.ogv";
    if (root.empty() || !fs::exists(file))
        GTEST_SKIP() << "built intro not found";
    TheoraDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(file.string(), error)) << error;
    EXPECT_EQ(decoder.width(), 540);
    EXPECT_EQ(decoder.height(), 960);
    // KS_DUMP_INTRO=DIR writes a few frames as PPM pictures to look at.
    const char* dump = std::getenv("KS_DUMP_INTRO");
    std::vector<uint8_t> rgba;
    while (decoder.NextFrame()) {
        if (!dump || decoder.frameCount() % 48 != 1)
            continue;
        decoder.ConvertToRgba(rgba);
        std::ofstream out(
            std::string(dump) + "/intro" + std::to_string(decoder.frameCount()) + ".ppm",
            std::ios::binary);
        out << "P6 " << decoder.width() << " " << decoder.height() << " 255\n";
        for (size_t i = 0; i < rgba.size(); i += 4)
            out.write(reinterpret_cast<const char*>(&rgba[i]), 3);
    }
    const double seconds = decoder.frameCount() / decoder.framesPerSecond();
    EXPECT_GE(seconds, 10.0);
    EXPECT_LE(seconds, 20.0);
}

}  // namespace
}  // namespace ks
