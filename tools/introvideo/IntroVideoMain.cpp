// Renders the intro film and encodes it as Ogg Theora.
// Usage: ks_introvideo OUT.ogv [--size W H] [--fps N] [--seconds S] [--shots-every N DIR]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "Canvas.h"
#include "IntroFilm.h"
#include "TheoraWriter.h"

namespace {

bool ReadInt(const char* s, int lo, int hi, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (!end || *end || v < lo || v > hi)
        return false;
    out = static_cast<int>(v);
    return true;
}

// A frame as a BMP picture, for looking at the film without a player.
bool SaveShot(const intro::Canvas& c, const std::string& file) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(c.pixels().data()), c.width(),
                                           c.height(), 24, c.width() * 3, SDL_PIXELFORMAT_RGB24);
    if (!s)
        return false;
    // BMP needs nothing beyond SDL itself; convert with any image tool to look at it.
    const bool ok = SDL_SaveBMP(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: ks_introvideo OUT.ogv [--size W H] [--fps N] [--seconds S] "
                     "[--shots-every N DIR]\n";
        return 2;
    }
    int width = 540, height = 960, fps = 24, seconds10 = static_cast<int>(intro::FILM_SECONDS * 10),
        every = 0;
    std::string shots;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        bool ok = false;
        if (a == "--size" && i + 2 < argc)
            ok = ReadInt(argv[i + 1], 32, 4096, width) && ReadInt(argv[i + 2], 32, 4096, height),
            i += 2;
        else if (a == "--fps" && i + 1 < argc)
            ok = ReadInt(argv[++i], 1, 120, fps);
        else if (a == "--seconds" && i + 1 < argc) {
            const double s = std::atof(argv[++i]);
            ok = s > 0 && s <= 600;
            seconds10 = static_cast<int>(s * 10);
        } else if (a == "--shots-every" && i + 2 < argc) {
            ok = ReadInt(argv[i + 1], 1, 100000, every);
            shots = argv[i + 2];
            i += 2;
        }
        if (!ok) {
            std::cerr << "ks_introvideo: bad argument " << a << "\n";
            return 2;
        }
    }
    width &= ~1;
    height &= ~1;
    intro::Canvas canvas(width, height);
    if (!canvas.fontLoaded())
        std::cerr << "ks_introvideo: no font found, the film's words are left out\n";
    std::filesystem::create_directories(std::filesystem::absolute(argv[1]).parent_path());
    const std::string partial = std::string(argv[1]) + ".part";
    intro::TheoraWriter writer;
    std::string error;
    if (!writer.Open(partial, width, height, fps, 44, error)) {
        std::cerr << "ks_introvideo: " << error << "\n";
        return 1;
    }
    if (!shots.empty())
        std::filesystem::create_directories(shots);
    // The whole film is drawn at the film's own pace; a shorter run is a sped-up preview.
    const long frames = static_cast<long>(seconds10) * fps / 10;
    for (long f = 0; f < frames; ++f) {
        const double t = intro::FILM_SECONDS * static_cast<double>(f) / static_cast<double>(frames);
        intro::DrawFrame(canvas, t);
        if (!writer.Write(canvas.pixels(), f + 1 == frames)) {
            std::cerr << "ks_introvideo: cannot write frame " << f << "\n";
            return 1;
        }
        if (every > 0 && f % every == 0)
            SaveShot(canvas, shots + "/frame" + std::to_string(f) + ".bmp");
    }
    if (!writer.Close()) {
        std::cerr << "ks_introvideo: cannot finish " << partial << "\n";
        return 1;
    }
    std::filesystem::rename(partial, argv[1]);
    return 0;
}
