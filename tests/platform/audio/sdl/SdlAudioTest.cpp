// The sound card path: with SDL's dummy driver the device pulls from the mixer; with no
// usable driver the game runs muted and says so once.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/sdl/SdlAudio.h"

namespace ks {
namespace {

TEST(SdlAudio, WithoutADeviceTheGameRunsMutedAndSaysSoOnce) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    Engine engine;
    EXPECT_FALSE(OpenSdlAudio(engine));
    EXPECT_FALSE(OpenSdlAudio(engine));
    EXPECT_EQ(log.Count("runs muted"), 1);
    EXPECT_FALSE(engine.Extension<AudioMixer>().hasOutput());
    engine.Step(0.02f);  // the mixer keeps pace with the frames on its own
    CloseSdlAudio(engine);
}

TEST(SdlAudio, TheDummyDeviceTakesOverFromTheFramesAndHandsBack) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    ASSERT_TRUE(OpenSdlAudio(engine));
    AudioMixer& mixer = engine.Extension<AudioMixer>();
    EXPECT_TRUE(mixer.hasOutput());
    EXPECT_GT(mixer.sampleRate(), 0);
    CloseSdlAudio(engine);
    EXPECT_FALSE(mixer.hasOutput());
    // Opening again after a close works, and the engine may end with the device open.
    EXPECT_TRUE(OpenSdlAudio(engine));
}

}  // namespace
}  // namespace ks
