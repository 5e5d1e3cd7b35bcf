#pragma once
// Plays a video clip (Ogg Theora, by extensionless resource path "Videos/Intro") onto a
// raw image. It prepares on the frame after it is started, reports "prepared" once the
// first picture is ready, advances frames with the game's time, and reports "end of clip
// reached" when the last frame has had its time on screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ks {

class RawImage;
class TheoraDecoder;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// The clip's resource path without extension.
    std::string clip;
    /// Starts when the object is enabled (as the intro does when its scene starts).
    bool playOnAwake = true;
    /// Starts over at the end (the end report then comes at every pass).
    bool isLooping = false;
    float playbackSpeed = 1;
    /// Where the frames are shown; without one they are only kept (CurrentFrame).
    Ref<RawImage> targetImage;

    void Play();
    void Stop();
    void Pause();

    bool isPrepared() const { return _prepared; }
    bool isPlaying() const { return _playing; }
    /// Seconds of the clip shown so far.
    double time() const { return _time; }
    long frame() const;
    int width() const { return _width; }
    int height() const { return _height; }
    double frameRate() const { return _fps; }
    /// The picture on screen now: RGBA rows, top first (empty before the first frame).
    const std::vector<uint8_t>& CurrentFrame() const { return _rgba; }

    void AddPreparedHandler(std::function<void(VideoPlayer&)> handler) {
        _onPrepared.push_back(std::move(handler));
    }
    void AddLoopPointReachedHandler(std::function<void(VideoPlayer&)> handler) {
        _onEnd.push_back(std::move(handler));
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Prepare();
    void Show();
    void Report(std::vector<std::function<void(VideoPlayer&)>>& handlers);

    std::unique_ptr<TheoraDecoder> _decoder;
    std::vector<uint8_t> _rgba;
    std::vector<std::function<void(VideoPlayer&)>> _onPrepared, _onEnd;
    double _time = 0;
    double _fps = 24;
    int _width = 0, _height = 0;
    bool _wantPlay = false;
    bool _prepared = false;
    bool _playing = false;
    bool _decodedToEnd = false;
    bool _looping = false;
};

}  // namespace ks
