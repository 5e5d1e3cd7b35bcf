#include "platform/video/VideoPlayer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RawImage.h"
#include "platform/video/TheoraDecoder.h"

namespace ks {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

long VideoPlayer::frame() const {
    return _decoder ? _decoder->frameCount() - 1 : -1;
}

void VideoPlayer::Play() {
    if (_playing)
        return;
    // Preparing waits for the next frame, so whoever listens for the reports (the scene's
    // own start step) has added its handlers by then.
    _wantPlay = true;
}

void VideoPlayer::Pause() {
    _wantPlay = false;
    _playing = false;
}

void VideoPlayer::Stop() {
    _wantPlay = false;
    _playing = false;
    _prepared = false;
    _looping = false;
    _decoder.reset();
    _time = 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake)
        Play();
}

void VideoPlayer::OnDisable() {
    Pause();
}

bool VideoPlayer::Prepare() {
    _decoder = std::make_unique<TheoraDecoder>();
    _decodedToEnd = false;
    _time = 0;
    std::string error;
    const std::string file = engine().resources.FindFile(clip, {".ogv", ".ogg"});
    if (file.empty())
        error = "not found";
    if (error.empty() && _decoder->Open(file, error) && _decoder->NextFrame()) {
        _width = _decoder->width();
        _height = _decoder->height();
        _fps = _decoder->framesPerSecond();
        _decoder->ConvertToRgba(_rgba);
        return true;
    }
    if (error.empty())
        error = "it holds no picture";
    Log::Error("video " + clip + ": " + error);
    _decoder.reset();
    return false;
}

void VideoPlayer::Show() {
    if (RawImage* image = targetImage.Get())
        image->SetPixels(_width, _height, _rgba.data());
}

void VideoPlayer::Report(std::vector<std::function<void(VideoPlayer&)>>& handlers) {
    const auto now = handlers;
    for (const auto& h : now)
        if (h)
            engine().SafeCall(this, "video report", [&] { h(*this); });
}

void VideoPlayer::Update() {
    if (!_wantPlay)
        return;
    if (!_prepared) {
        // A film still on its way is waited for, and the player is shown that it is coming
        // (a touch still skips it, as the scene that plays it lets one).
        if (engine().resources.Arriving(clip)) {
            engine().resources.Await(clip);
            return;
        }
        if (!Prepare()) {
            // A clip that cannot be played still ends, so a scene waiting on it moves on.
            _wantPlay = false;
            Report(_onEnd);
            return;
        }
        _prepared = true;
        _playing = true;
        Show();
        if (!_looping)
            Report(_onPrepared);
        _looping = false;
        return;  // the first picture gets its full time on screen
    }
    if (!_playing)
        _playing = true;
    _time += static_cast<double>(engine().time.deltaTime) * playbackSpeed;
    // Decode up to the frame due now; only the last one is converted and shown.
    bool fresh = false;
    while (!_decodedToEnd && _decoder->frameCount() <= static_cast<long>(_time * _fps)) {
        if (_decoder->NextFrame())
            fresh = true;
        else
            _decodedToEnd = true;
    }
    if (fresh) {
        _decoder->ConvertToRgba(_rgba);
        Show();
    }
    const double length = static_cast<double>(_decoder->frameCount()) / _fps;
    if (_decodedToEnd && _time >= length) {
        if (isLooping) {
            _prepared = false;  // reopen from the start next frame, without a second "prepared"
            _looping = true;
        } else {
            _playing = false;
            _wantPlay = false;
        }
        Report(_onEnd);
    }
}

}  // namespace ks
