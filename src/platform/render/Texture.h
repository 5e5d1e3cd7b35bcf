#pragma once
// A picture the drawing backend uploads: either a PNG file (only its size is read here;
// the backend decodes the pixels) or CPU-side RGBA pixels that game code rewrites, such as
// video frames. Every change to the pixels bumps the revision so the backend re-uploads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ks {

class Texture {
public:
    /// A texture backed by a PNG file; nullptr when the file is missing or not a PNG.
    static std::shared_ptr<Texture> FromPngFile(const std::string& file);
    /// A texture whose pixels live in memory (RGBA, 4 bytes per pixel, rows top first).
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    uint64_t id() const { return _id; }
    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& file() const { return _file; }
    bool isFile() const { return !_file.empty(); }

    const std::vector<uint8_t>& pixels() const { return _pixels; }
    uint64_t revision() const { return _revision; }
    /// Replaces the pixels (and the size); the next frame shows them.
    void SetPixels(int width, int height, const uint8_t* rgba);
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture();

private:
    uint64_t _id;
    int _width = 0, _height = 0;
    std::string _file;
    std::vector<uint8_t> _pixels;
    uint64_t _revision = 1;
};

}  // namespace ks
