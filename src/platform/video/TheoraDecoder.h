#pragma once
// Reads an Ogg Theora video frame by frame into RGBA pixels (the only code that
// includes the codec's headers).

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ks {

class TheoraDecoder {
public:
    TheoraDecoder();
    ~TheoraDecoder();
    TheoraDecoder(const TheoraDecoder&) = delete;
    TheoraDecoder& operator=(const TheoraDecoder&) = delete;

    /// Opens the file and reads the video's headers; false with a reason when the file
    /// is missing, is not Ogg, or holds no Theora video.
    bool Open(const std::string& file, std::string& error);
    bool isOpen() const { return _open; }

    int width() const { return _width; }
    int height() const { return _height; }
    double framesPerSecond() const { return _fps; }

    /// Decodes the next frame; false at the end of the video (or when the rest is damaged).
    bool NextFrame();
    /// Frames decoded so far.
    long frameCount() const { return _frames; }
    /// Writes the last decoded frame as RGBA rows, top first.
    void ConvertToRgba(std::vector<uint8_t>& out) const;

private:
    bool ReadPage();
    bool NextPacket();

    struct State;
    std::unique_ptr<State> _s;
    std::ifstream _in;
    bool _open = false;
    bool _ended = false;
    int _width = 0, _height = 0;
    double _fps = 24;
    long _frames = 0;
};

}  // namespace ks
