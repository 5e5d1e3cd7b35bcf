/*
 * Creates textures either from a PNG file, of which only the header is read here for the size, or
 * from RGBA bytes in memory. Both pixel overloads end in the one that takes a vector, where the
 * size is checked.
 */
#include "platform/render/Texture.h"

#include <atomic>
#include <fstream>

namespace ks {
namespace {
std::atomic<uint64_t> g_nextTextureId{1};

// The casts come before the shifts because a byte of 0x80 or more shifted by 24 would overflow a
// signed int. Bytes 00 00 04 38 give 1080.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

Texture::Texture() : _id(g_nextTextureId++) {}

std::shared_ptr<Texture> Texture::FromPngFile(const std::string& file) {
    // The size sits in the IHDR chunk right after the 8-byte signature.
    std::ifstream in(file, std::ios::binary);
    // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes; a shorter
    // file is refused.
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return nullptr;
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != SIGNATURE[i])
            return nullptr;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R')
        return nullptr;
    uint32_t w = BigEndian32(head + 16), h = BigEndian32(head + 20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384)
        return nullptr;
    auto t = std::make_shared<Texture>();
    t->_file = file;
    t->_width = static_cast<int>(w);
    t->_height = static_cast<int>(h);
    return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    auto t = std::make_shared<Texture>();
    t->SetPixels(width, height, std::move(rgba));
    return t;
}

void Texture::SetPixels(int width, int height, const uint8_t* rgba) {
    // Widening to size_t before multiplying avoids int overflow. A null pointer gives an empty
    // vector, which ends as a 0x0 texture.
    size_t n = width > 0 && height > 0 ? size_t(width) * size_t(height) * 4 : 0;
    SetPixels(width, height, std::vector<uint8_t>(rgba, rgba + (rgba ? n : 0)));
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
        width = height = 0;
        rgba.clear();
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    // The revision rises even when the data was refused and the texture emptied, since its
    // contents changed then too.
    ++_revision;
}

}  // namespace ks
