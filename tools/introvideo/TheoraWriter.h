#pragma once
// Encodes RGB frames as an Ogg Theora video file.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

typedef struct th_enc_ctx th_enc_ctx;

namespace intro {

class TheoraWriter {
public:
    TheoraWriter() = default;
    ~TheoraWriter();
    TheoraWriter(const TheoraWriter&) = delete;
    TheoraWriter& operator=(const TheoraWriter&) = delete;

    /// Opens the file and writes the video's headers; false with a reason on failure.
    bool Open(const std::string& file, int width, int height, int fps, int quality,
              std::string& error);
    /// Adds one frame of RGB pixels (three bytes each, rows top first); `last` ends the video.
    bool Write(const std::vector<uint8_t>& rgb, bool last);
    /// Flushes and closes; false when something could not be written.
    bool Close();

private:
    bool WritePages(bool flush);

    FILE* _file = nullptr;
    th_enc_ctx* _enc = nullptr;
    struct Ogg;
    Ogg* _ogg = nullptr;
    int _width = 0, _height = 0, _frameW = 0, _frameH = 0;
    std::vector<uint8_t> _y, _u, _v;
    bool _ok = true;
};

}  // namespace intro
