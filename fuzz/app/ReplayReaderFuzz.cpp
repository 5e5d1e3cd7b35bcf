// The replay reader on any bytes: it either refuses them with a ReplayError naming a line,
// or returns a replay that the writer puts into text the reader gives back unchanged.
// Anything else (another exception, a crash, a sanitizer report) is a finding.

#include <dirent.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "app/ReplayFile.h"

using namespace ks;

namespace {
// A well-formed start the fuzzer can grow from: a header, taps, keys, lifecycle, a jump.
const char* const SEED_TEXT =
    "kitchen-siege replay 1\n"
    "seed 1\n"
    "clock 1717232400 0\n"
    "language 10\n"
    "scene battle\n"
    "stage 4101\n"
    "start-save none\n"
    "step 0.016666668 x3\n"
    "down 540 960\n"
    "step 0.016666668\n"
    "move 541.5 961\n"
    "up 541.5 961\n"
    "key-down Left Shift\n"
    "focus-lost\n"
    "pause\n"
    "clock-jump 3600\n"
    "resume\n"
    "focus-gained\n"
    "step 0.25 x2\n"
    "key-up Left Shift\n"
    "quit\n"
    "end-save 6256 0464baad1dd1f218\n"
    "end 6\n";
}  // namespace

// Puts the seed into the first corpus folder named on the command line, if it is empty.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ReplayFile::Parse(SEED_TEXT);  // throws, and so stops the run, if the seed is refused
    for (int i = 1; i < *argc; ++i) {
        std::string dir = (*argv)[i];
        if (dir.empty() || dir[0] == '-')
            continue;
        DIR* d = opendir(dir.c_str());
        if (!d)
            return 0;
        int entries = 0;
        while (dirent* e = readdir(d))
            entries += e->d_name[0] != '.';
        closedir(d);
        if (entries == 0)
            std::ofstream(dir + "/seed0", std::ios::binary) << SEED_TEXT;
        return 0;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Replay replay;
    try {
        replay = ReplayFile::Parse(text);
    } catch (const ReplayError& e) {
        if (e.line() < 1)
            std::abort();  // every refusal of text names its line
        return 0;
    }
    if (!(ReplayFile::Parse(ReplayFile::Write(replay)) == replay))
        std::abort();
    return 0;
}
