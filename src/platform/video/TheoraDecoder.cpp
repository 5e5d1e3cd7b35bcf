/*
 * Turns a file into pictures in stages: bytes into Ogg pages, pages into one stream's packets,
 * packets into a YCbCr picture, and that into RGBA on request. Each stage asks the one before it
 * only when it runs dry. Open must succeed before NextFrame yields anything, and it leaves the
 * first picture packet in pending for it. The library objects shared by all stages live in State.
 */
#include "platform/video/TheoraDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace ks {

struct TheoraDecoder::State {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool haveStream = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    ogg_packet pending{};  // the first picture packet, met while reading headers
    bool hasPending = false;
    th_ycbcr_buffer picture{};
    bool havePicture = false;

    State() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // The decoder, setup and stream exist only if opening got that far; the others are always
    // initialised by the constructor.
    ~State() {
        if (decoder)
            th_decode_free(decoder);
        if (setup)
            th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (haveStream)
            ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
};

TheoraDecoder::TheoraDecoder() : _s(std::make_unique<State>()) {}
TheoraDecoder::~TheoraDecoder() = default;

// Takes in one page, reading the file in 64 KB chunks as needed. True means only that a page was
// consumed, perhaps from another stream, so callers loop.
bool TheoraDecoder::ReadPage() {
    ogg_page page;
    while (ogg_sync_pageout(&_s->sync, &page) != 1) {
        if (!_in)
            return false;
        char* buffer = ogg_sync_buffer(&_s->sync, 65536);
        _in.read(buffer, 65536);
        const auto got = _in.gcount();
        // The last chunk is usually short and puts the file stream in a failed state, so the byte
        // count decides, not the stream's state.
        if (got <= 0)
            return false;
        ogg_sync_wrote(&_s->sync, static_cast<long>(got));
    }
    if (!_s->haveStream) {
        // The first stream that begins here is taken; its headers tell whether it is video.
        if (!ogg_page_bos(&page))
            return true;
        ogg_stream_init(&_s->stream, ogg_page_serialno(&page));
        _s->haveStream = true;
    }
    // Pages of other streams, such as sound, are dropped.
    if (ogg_page_serialno(&page) == _s->stream.serialno)
        ogg_stream_pagein(&_s->stream, &page);
    return true;
}

bool TheoraDecoder::NextPacket() {
    if (!_s->haveStream)
        return false;
    while (true) {
        ogg_packet packet;
        const int r = ogg_stream_packetout(&_s->stream, &packet);
        if (r == 1) {
            // Only the packet struct is copied. Its bytes stay in the stream's buffer, so it must
            // be decoded before the next page or packet is fetched.
            _s->pending = packet;
            return true;
        }
        // Reached both when more data is needed and when libogg reports a gap; reading on serves
        // for either.
        if (!ReadPage())
            return false;
    }
}

bool TheoraDecoder::Open(const std::string& file, std::string& error) {
    _in.open(file, std::ios::binary);
    if (!_in) {
        error = "cannot open " + file;
        return false;
    }
    // Headers: the first stream's packets until the codec says the picture data begins.
    while (!_s->haveStream)
        if (!ReadPage()) {
            error = "not an Ogg file, or no stream in it";
            return false;
        }
    int headers = 0;
    while (true) {
        if (!NextPacket()) {
            error = headers == 0 ? "the first stream is not Theora video"
                                 : "the video's headers are incomplete";
            return false;
        }
        // The result is positive for each header taken, zero at the first picture packet and
        // negative on an error.
        const int r = th_decode_headerin(&_s->info, &_s->comment, &_s->setup, &_s->pending);
        if (r > 0) {
            ++headers;
            continue;
        }
        // Theora has three headers: info, comment and setup.
        if (r == 0 && headers >= 3) {
            _s->hasPending = true;  // the first frame; keep it for NextFrame
            break;
        }
        error = headers == 0 ? "the first stream is not Theora video"
                             : "the video's headers are damaged";
        return false;
    }
    _s->decoder = th_decode_alloc(&_s->info, _s->setup);
    if (!_s->decoder) {
        error = "the video's settings cannot be decoded";
        return false;
    }
    const th_info& i = _s->info;
    _width = static_cast<int>(i.pic_width);
    _height = static_cast<int>(i.pic_height);
    // The upper limit keeps the RGBA buffer within 8192 x 8192 x 4 bytes, or 256 MB.
    if (_width <= 0 || _height <= 0 || _width > 8192 || _height > 8192 ||
        i.pixel_fmt == TH_PF_RSVD) {
        error = "the video's picture size is out of range";
        return false;
    }
    // 30000/1001 gives about 29.97. A zero denominator or a rate outside the accepted range falls
    // back to 24, which matters because the player divides by this rate.
    _fps = i.fps_denominator ? static_cast<double>(i.fps_numerator) / i.fps_denominator : 24.0;
    if (!(_fps > 0.5 && _fps < 240))
        _fps = 24;
    _open = true;
    return true;
}

bool TheoraDecoder::NextFrame() {
    if (!_open || _ended)
        return false;
    while (true) {
        if (!_s->hasPending && !NextPacket()) {
            _ended = true;
            return false;
        }
        _s->hasPending = false;
        ogg_int64_t granule = 0;
        const int r = th_decode_packetin(_s->decoder, &_s->pending, &granule);
        if (r == 0 || r == TH_DUPFRAME) {
            // A duplicate frame leaves the picture as it was, so it is fetched only if there is
            // none yet. It still counts as a frame, which keeps frame numbers in step with time.
            if (r == 0 || !_s->havePicture) {
                th_decode_ycbcr_out(_s->decoder, _s->picture);
                _s->havePicture = true;
            }
            ++_frames;
            return true;
        }
        // A damaged packet: skip it and keep the last good picture on screen.
    }
}

void TheoraDecoder::ConvertToRgba(std::vector<uint8_t>& out) const {
    out.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    // Before the first frame the result is fully transparent black.
    if (!_s->havePicture) {
        std::fill(out.begin(), out.end(), 0);
        return;
    }
    const th_info& info = _s->info;
    const auto& y = _s->picture[0];
    const auto& cb = _s->picture[1];
    const auto& cr = _s->picture[2];
    // 4:2:0 halves the chroma in both directions, 4:2:2 only across, 4:4:4 not at all. In 4:2:0,
    // luma column 5, row 3 uses chroma column 2, row 1.
    const int xs = info.pixel_fmt == TH_PF_444 ? 0 : 1;  // chroma subsampling shifts
    const int ys = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    // The visible picture may be a window inside the larger coded frame; these offsets find its
    // corner.
    const int ox = static_cast<int>(info.pic_x), oy = static_cast<int>(info.pic_y);
    // BT.601 studio range to full-range RGB in fixed point, from tables made once: the
    // conversion runs for every pixel of every frame.
    struct Tables {
        int y[256], rv[256], gu[256], gv[256], bu[256];
        uint8_t clamp[1024];  // index = value + 384
        Tables() {
            for (int i = 0; i < 256; ++i) {
                // Factors are scaled by 256 and the 128 rounds the later shift. With neutral
                // chroma, luma 16 gives 128 >> 8 = 0 and luma 235 gives 65390 >> 8 = 255.
                y[i] = (i - 16) * 298 + 128;
                rv[i] = 409 * (i - 128);
                gu[i] = -100 * (i - 128);
                gv[i] = -208 * (i - 128);
                bu[i] = 516 * (i - 128);
            }
            for (int i = 0; i < 1024; ++i)
                clamp[i] = static_cast<uint8_t>(std::clamp(i - 384, 0, 255));
        }
    };
    static const Tables t;
    // The extreme sums come from blue, -277 and 534 after the shift, so no index leaves the table.
    // Changing a factor means checking this again.
    const uint8_t* sat = t.clamp + 384;  // sat[v >> 8] for v >> 8 in -384..639
    uint8_t* dst = out.data();
    for (int row = 0; row < _height; ++row) {
        const int py = row + oy;
        const unsigned char* yl = y.data + py * y.stride + ox;
        const unsigned char* ul = cb.data + (py >> ys) * cb.stride;
        const unsigned char* vl = cr.data + (py >> ys) * cr.stride;
        for (int col = 0; col < _width; ++col) {
            // The crop offset is added before the chroma shift, so odd offsets still pick the
            // right sample.
            const int px = col + ox;
            const int u = ul[px >> xs], v = vl[px >> xs];
            const int r = t.rv[v], g = t.gu[u] + t.gv[v], b = t.bu[u];
            const int c = t.y[yl[col]];
            dst[0] = sat[(c + r) >> 8];
            dst[1] = sat[(c + g) >> 8];
            dst[2] = sat[(c + b) >> 8];
            dst[3] = 255;
            dst += 4;
        }
    }
}

}  // namespace ks
