#pragma once
// Pictures written at test time into a throw-away resources folder: a minimal PNG encoder
// (stored, uncompressed deflate) so the drawing tests need no art from the build.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace ks::test {

inline uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

/// Writes RGBA pixels (rows top first) as a PNG file.
inline void WritePng(const std::filesystem::path& file, int w, int h,
                     const std::vector<uint8_t>& rgba) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + size_t(y) * w * 4,
                   rgba.begin() + size_t(y + 1) * w * 4);
    }
    std::vector<uint8_t> z{0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t off = 0; off < raw.size() || off == 0;) {
        size_t n = std::min<size_t>(65535, raw.size() - off);
        bool last = off + n >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t((~n) >> 8));
        z.insert(z.end(), raw.begin() + off, raw.begin() + off + n);
        off += n;
        if (last)
            break;
    }
    uint32_t adler = (b << 16) | a;
    for (int s = 24; s >= 0; s -= 8)
        z.push_back(uint8_t(adler >> s));
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            out.put(char(v >> s));
    };
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        u32(uint32_t(data.size()));
        std::vector<uint8_t> td(type, type + 4);
        td.insert(td.end(), data.begin(), data.end());
        out.write(reinterpret_cast<const char*>(td.data()), std::streamsize(td.size()));
        u32(Crc32(td.data(), td.size()));
    };
    const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.write(reinterpret_cast<const char*>(sig), 8);
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {uint32_t(w), uint32_t(h)})
        for (int s = 24; s >= 0; s -= 8)
            ihdr.push_back(uint8_t(v >> s));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", ihdr);
    chunk("IDAT", z);
    chunk("IEND", {});
}

/// A picture made by a function of the pixel (x, y from the top-left) giving RGBA 0..255.
inline void WritePicture(const std::filesystem::path& file, int w, int h,
                         const std::function<uint32_t(int, int)>& rgbaAt) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = rgbaAt(x, y);
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(c >> 24);
            p[1] = uint8_t(c >> 16);
            p[2] = uint8_t(c >> 8);
            p[3] = uint8_t(c);
        }
    WritePng(file, w, h, px);
}

inline void WriteSolid(const std::filesystem::path& file, int w, int h, uint32_t rgba) {
    WritePicture(file, w, h, [rgba](int, int) { return rgba; });
}

/// A round badge with a dark warm outline, for pictures that should read as art.
inline void WriteBadge(const std::filesystem::path& file, int size, uint32_t fill) {
    WritePicture(file, size, size, [size, fill](int x, int y) -> uint32_t {
        float c = (size - 1) / 2.0f, r = size / 2.0f - 1;
        float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
        if (d > r)
            return 0;
        if (d > r - size * 0.08f)
            return 0x4A2C1EFFu;
        // A lighter cap on the upper left, as the art's flat shading does.
        float hx = x - c * 0.7f, hy = y - c * 0.6f;
        if (hx * hx + hy * hy < (r * 0.35f) * (r * 0.35f))
            return (fill | 0x40404000u) | 0xFF;
        return fill;
    });
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

/// A fresh folder under the system's temporary folder.
inline std::filesystem::path TempFolder(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() /
             ("ks-draw-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

}  // namespace ks::test
