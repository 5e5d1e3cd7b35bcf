/*
 * Turns RGB frames into a Theora stream and writes it to disk in Ogg pages. Open sets up the
 * encoder, file and Ogg stream and emits the headers; Write converts a frame to 4:2:0 planes,
 * encodes it and queues its packets; Close writes what is still queued and releases everything.
 * Pages reach the file through WritePages, which clears the shared _ok flag on a failed write.
 * That flag is never set back, so one lost page makes the later results false too.
 */
#include "TheoraWriter.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>

namespace intro {

struct TheoraWriter::Ogg {
    ogg_stream_state stream{};
};

// Discards the result of Close, so a caller who needs to know that the file is complete must call
// Close itself first.
TheoraWriter::~TheoraWriter() {
    Close();
}

bool TheoraWriter::Open(const std::string& file, int width, int height, int fps, int quality,
                        std::string& error) {
    _width = width;
    _height = height;
    // The coded frame is whole 16-pixel blocks; the picture sits at its top-left.
    _frameW = (width + 15) & ~15;
    // Rounds up to a multiple of 16: a width of 540 gives 555 & ~15 = 544, while 960 stays 960.
    _frameH = (height + 15) & ~15;
    th_info info;
    th_info_init(&info);
    info.frame_width = static_cast<ogg_uint32_t>(_frameW);
    info.frame_height = static_cast<ogg_uint32_t>(_frameH);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = static_cast<ogg_uint32_t>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    // A zero bitrate makes the encoder work to the quality value, which runs from 0 to 63.
    info.target_bitrate = 0;
    info.quality = std::clamp(quality, 0, 63);
    info.keyframe_granule_shift = 6;
    _enc = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!_enc) {
        error = "the encoder refused the settings";
        return false;
    }
    // The highest speed level trades some compression for faster encoding; if the query fails, the
    // default level stays.
    int speed = 0;
    if (th_encode_ctl(_enc, TH_ENCCTL_GET_SPLEVEL_MAX, &speed, sizeof(speed)) == 0)
        th_encode_ctl(_enc, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof(speed));

    _file = std::fopen(file.c_str(), "wb");
    if (!_file) {
        error = "cannot write " + file;
        return false;
    }
    _ogg = new Ogg;
    ogg_stream_init(&_ogg->stream, 0x4b530001);
    th_comment comment;
    th_comment_init(&comment);
    th_comment_add_tag(&comment, const_cast<char*>("TITLE"),
                       const_cast<char*>("Kitchen Siege intro"));
    ogg_packet packet;
    bool first = true;
    // The encoder hands out its header packets one per call, and all must be taken before the
    // first frame goes in.
    while (th_encode_flushheader(_enc, &comment, &packet) > 0) {
        ogg_stream_packetin(&_ogg->stream, &packet);
        if (first)
            WritePages(true);  // the first header gets a page of its own
        first = false;
    }
    th_comment_clear(&comment);
    // Ends the header pages here, so that video data starts on a fresh page.
    WritePages(true);
    // 16 and 128 are black in studio range. Write touches only the picture area, so the padding
    // out to the coded frame stays black.
    _y.assign(static_cast<size_t>(_frameW * _frameH), 16);
    _u.assign(static_cast<size_t>(_frameW * _frameH / 4), 128);
    _v.assign(static_cast<size_t>(_frameW * _frameH / 4), 128);
    return _ok;
}

// Without flush, only pages that have filled up are written and the rest waits in the stream; with
// it, a part-filled page goes out too.
bool TheoraWriter::WritePages(bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&_ogg->stream, &page)
                 : ogg_stream_pageout(&_ogg->stream, &page)) {
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), _file) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), _file) !=
                static_cast<size_t>(page.body_len))
            _ok = false;
    }
    return _ok;
}

bool TheoraWriter::Write(const std::vector<uint8_t>& rgb, bool last) {
    if (!_enc || !_file)
        return false;
    // BT.601 studio range, chroma averaged over each 2x2 block.
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const uint8_t* p = &rgb[static_cast<size_t>((y * _width + x) * 3)];
            // White gives (220 * 255 + 128) >> 8 = 219, plus 16 = 235; black gives 16.
            _y[static_cast<size_t>(y * _frameW + x)] =
                static_cast<uint8_t>(((66 * p[0] + 129 * p[1] + 25 * p[2] + 128) >> 8) + 16);
        }
    for (int y = 0; y < _height / 2; ++y)
        for (int x = 0; x < _width / 2; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const uint8_t* p =
                        &rgb[static_cast<size_t>(((2 * y + dy) * _width + 2 * x + dx) * 3)];
                    r += p[0], g += p[1], b += p[2];
                }
            r /= 4, g /= 4, b /= 4;
            const size_t i = static_cast<size_t>(y * (_frameW / 2) + x);
            // The weights sum to zero, so any grey lands on 128.
            _u[i] = static_cast<uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            _v[i] = static_cast<uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    th_ycbcr_buffer buf;
    buf[0] = {_frameW, _frameH, _frameW, _y.data()};
    buf[1] = {_frameW / 2, _frameH / 2, _frameW / 2, _u.data()};
    buf[2] = {_frameW / 2, _frameH / 2, _frameW / 2, _v.data()};
    if (th_encode_ycbcr_in(_enc, buf) != 0)
        return _ok = false;
    ogg_packet packet;
    // Packets must be queued at once, since the encoder reuses their memory; packetin copies the
    // data. The last flag marks the end of the stream.
    while (th_encode_packetout(_enc, last ? 1 : 0, &packet) > 0)
        ogg_stream_packetin(&_ogg->stream, &packet);
    return WritePages(last);
}

// Each pointer is nulled once released, so a second call, such as the destructor's, does nothing
// and returns the same result.
bool TheoraWriter::Close() {
    if (_enc) {
        th_encode_free(_enc);
        _enc = nullptr;
    }
    if (_ogg) {
        if (_file)
            WritePages(true);
        ogg_stream_clear(&_ogg->stream);
        delete _ogg;
        _ogg = nullptr;
    }
    if (_file) {
        // Buffered data may fail to reach the disk only now, so the result of fclose counts as
        // well.
        if (std::fclose(_file) != 0)
            _ok = false;
        _file = nullptr;
    }
    return _ok;
}

}  // namespace intro
