/*
 * Connects SDL's audio callback to the engine's mixer. Opening starts the audio subsystem, opens a
 * stereo float device, attaches it to the mixer and only then lets the callback run. Closing
 * undoes this in reverse, whether the game closes the device or it is destroyed. If the mixer goes
 * first, it calls DetachFromMixer instead.
 */
#include "platform/audio/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"

namespace ks {

namespace {

// The device for one engine. SDL calls Pull on its own thread; the mixer takes its
// commands there, so the game thread never touches what is being mixed.
class SdlAudioDevice : public AudioOutput {
public:
    explicit SdlAudioDevice(Engine& engine) : _engine(engine) {}
    ~SdlAudioDevice() override { Close(); }

    bool Open() {
        if (_device)
            return true;
        // One failure is remembered, so later calls return false without trying the device again.
        if (_failed)
            return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return Fail(SDL_GetError());
        _subsystem = true;
        _mixer = &_engine.Extension<AudioMixer>();
        SDL_AudioSpec want{};
        want.freq = AudioMixer::DEFAULT_SAMPLE_RATE;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioDevice::Pull;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Only the frequency may differ from the request, so Pull can rely on stereo floats, and
        // the mixer must be given have.freq rather than want.freq.
        _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (_device == 0)
            return Fail(SDL_GetError());
        _mixer->AttachOutput(this, have.freq);
        // SDL opens devices paused; the callback starts here, once the mixer knows the rate.
        SDL_PauseAudioDevice(_device, 0);
        Log::Info("audio: " + std::to_string(have.freq) + " Hz stereo on " +
                  std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
        return true;
    }

    void Close() {
        if (_device) {
            // Must come before the detach and before _mixer is cleared, because Pull reads _mixer
            // on SDL's thread.
            SDL_CloseAudioDevice(_device);  // waits for a running callback to finish
            _device = 0;
        }
        if (_mixer) {
            _mixer->DetachOutput(this);
            _mixer = nullptr;
        }
        if (_subsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            _subsystem = false;
        }
    }

    void DetachFromMixer() override {
        // The mixer is going away first: stop pulling before it is gone.
        if (_device) {
            SDL_CloseAudioDevice(_device);
            _device = 0;
        }
        // Makes a later Close skip DetachOutput on a mixer that is gone, while it still quits the
        // subsystem.
        _mixer = nullptr;
    }

private:
    bool Fail(const char* why) {
        _failed = true;
        Log::Warning(std::string("audio: no sound device (") +
                     (why && *why ? why : "unknown reason") + "); the game runs muted");
        Close();
        return false;
    }

    static void SDLCALL Pull(void* user, Uint8* stream, int len) {
        auto* self = static_cast<SdlAudioDevice*>(user);
        // A frame is two 4-byte floats, so 8192 bytes make 1024 frames.
        const size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
        if (self->_mixer)
            self->_mixer->Render(reinterpret_cast<float*>(stream), frames);
        else
            SDL_memset(stream, 0, static_cast<size_t>(len));
    }

    Engine& _engine;
    AudioMixer* _mixer = nullptr;
    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    bool _failed = false;
};

}  // namespace

bool OpenSdlAudio(Engine& engine) {
    return engine.Extension<SdlAudioDevice>().Open();
}

void CloseSdlAudio(Engine& engine) {
    if (auto* device = engine.FindExtension<SdlAudioDevice>())
        device->Close();
}

}  // namespace ks
