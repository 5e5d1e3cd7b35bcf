#include "app/ReplayFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "app/CommandLine.h"
#include "content/StageKey.h"
#include "platform/Chars.h"
#include "progress/SaveFile.h"

namespace ks {

namespace {

constexpr double MAX_UNIX = 253402300799.0;  // the last second of the year 9999
// 64800 seconds. The refusal in ReadHeader spells this number out, so change both together.
constexpr int64_t MAX_UTC_OFFSET = 18 * 3600;
constexpr int MAX_LANGUAGE = 40;
// Pointer points beyond the layout come from the bars beside it; none is this far out.
constexpr double MAX_COORD = 100000;
constexpr size_t MAX_LINE = 4096;
constexpr size_t MAX_KEY = 64;
// About half a year of frames at 60 a second.
constexpr uint64_t MAX_FRAMES = 1'000'000'000;

// stage is left out because it is optional; Write gives it no line when it is empty.
const char* const REQUIRED[] = {"seed", "clock", "language", "scene", "start-save"};

template <class T>
std::string Number(T value) {
    char buf[64];
    auto [end, ec] = chars::ToChars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string Fingerprint(const std::optional<SaveFingerprint>& f) {
    if (!f)
        return "none";
    char hash[24];
    // Padded to 16 digits, because ReadFingerprint takes no shorter hash: size 3 and hash 0xab
    // give '3 00000000000000ab'.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(f->hash));
    return Number(f->size) + " " + hash;
}

bool Printable(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Through unsigned char, bytes from 0x80 up count as printable, so UTF-8 text passes; as a
        // signed char they would be negative and fall below 0x20.
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// A key the file can carry. The game reads keys by their names, and none has an empty,
// overlong or unprintable one; such a key is left out of the file.
bool KeyWritable(const std::string& key) {
    return !key.empty() && key.size() <= MAX_KEY && Printable(key);
}

// A point the reader takes back: the finite, near part of the plane.
float Coordinate(float v) {
    // std::clamp would hand a NaN through, and the reader refuses the text of one. Infinities
    // become 0 as well, not the edge of the range.
    if (!std::isfinite(v))
        return 0;
    return static_cast<float>(std::clamp(static_cast<double>(v), -MAX_COORD, MAX_COORD));
}

void WriteEvents(std::string& out, const std::vector<TapeEvent>& events) {
    for (const TapeEvent& event : events) {
        if (const auto* e = std::get_if<InputEvent>(&event)) {
            switch (e->kind) {
                case InputEvent::Kind::PointerDown:
                    out += "down ";
                    break;
                case InputEvent::Kind::PointerMove:
                    out += "move ";
                    break;
                case InputEvent::Kind::PointerUp:
                    out += "up ";
                    break;
                case InputEvent::Kind::KeyDown:
                case InputEvent::Kind::KeyUp:
                    if (KeyWritable(e->key))
                        out += (e->kind == InputEvent::Kind::KeyDown ? "key-down " : "key-up ") +
                               e->key + "\n";
                    // A key line is already complete and has no position, so this goes on to the
                    // next event; the pointer kinds break out of the switch to the coordinates
                    // below.
                    continue;
            }
            out += Number(Coordinate(e->pos.x)) + " " + Number(Coordinate(e->pos.y)) + "\n";
        } else if (const auto* life = std::get_if<AppLifecycle>(&event)) {
            switch (*life) {
                case AppLifecycle::Pause:
                    out += "pause\n";
                    break;
                case AppLifecycle::Resume:
                    out += "resume\n";
                    break;
                case AppLifecycle::FocusLost:
                    out += "focus-lost\n";
                    break;
                case AppLifecycle::FocusGained:
                    out += "focus-gained\n";
                    break;
            }
        } else if (const auto* jump = std::get_if<ClockJump>(&event)) {
            out += "clock-jump " + Number(jump->seconds) + "\n";
        }
    }
}

// Reads the text line by line; every refusal names the line it stopped at.
class Parser {
public:
    // Keeps only a view: the text must outlive the parser, as it does in Parse.
    explicit Parser(std::string_view text) : _rest(text) {}

    // Good for one call, since it moves the replay out at the end. Blank lines and # comments are
    // skipped, even after 'end', but not in place of the first line, which ReadMagic gets as it
    // is.
    Replay Run() {
        std::string_view line;
        if (!Next(line)) {
            _line = 1;
            Fail("the file is empty; a replay begins with '" + Magic() + "'");
        }
        ReadMagic(line);
        while (Next(line)) {
            if (line.empty() || line.front() == '#')
                continue;
            if (_ended)
                Fail("nothing may follow the 'end' line");
            ReadLine(line);
        }
        if (!_ended)
            Fail("the file stops before its 'end' line (cut off?)");
        return std::move(_replay);
    }

private:
    static std::string Magic() {
        return std::string(ReplayFile::MAGIC) + " " + Number(ReplayFile::VERSION);
    }

    // Callers count on this never returning: the code after a failed check uses the value as good.
    [[noreturn]] void Fail(const std::string& message) const {
        throw ReplayError(_line, "line " + std::to_string(_line) + ": " + message);
    }

    // What a message may quote of the file: short and printable.
    static std::string Shown(std::string_view text) {
        std::string out;
        for (char c : text.substr(0, 40)) {
            auto u = static_cast<unsigned char>(c);
            out += u < 0x20 || u == 0x7f ? '?' : c;
        }
        return "'" + out + (text.size() > 40 ? "...'" : "'");
    }

    bool Next(std::string_view& line) {
        if (_rest.empty())
            return false;
        ++_line;
        size_t end = _rest.find('\n');
        // Without a newline, find gives npos and substr takes all the rest. After a final newline
        // the rest is empty, so a text that ends in one has no extra empty line.
        line = _rest.substr(0, end);
        _rest = end == std::string_view::npos ? std::string_view() : _rest.substr(end + 1);
        // Removed before the Printable check, which would refuse it, so files with CRLF line ends
        // are read too.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() > MAX_LINE)
            Fail("the line is longer than " + std::to_string(MAX_LINE) + " characters");
        if (!Printable(line))
            Fail("the line holds control characters (this is not a text replay)");
        return true;
    }

    void ReadMagic(std::string_view line) {
        if (line == Magic())
            return;
        std::string prefix = std::string(ReplayFile::MAGIC) + " ";
        if (line.substr(0, prefix.size()) == prefix) {
            std::string_view version = line.substr(prefix.size());
            unsigned v = 0;
            auto [p, ec] = chars::FromChars(version.data(), version.data() + version.size(), v);
            if (ec == std::errc() && p == version.data() + version.size())
                Fail("this replay is written in version " + std::string(version) +
                     " of the format; this game reads version " + Number(ReplayFile::VERSION));
        }
        Fail("not a kitchen-siege replay: the first line should be '" + Magic() + "'");
    }

    std::vector<std::string_view> Split(std::string_view line) const {
        std::vector<std::string_view> words;
        size_t start = 0;
        // Runs one step past the end so the last word is closed like the others. With two spaces
        // in a row, the second comes at i == start, an empty word, and is refused. The result
        // holds at least one word, so w[0] is there for every caller.
        for (size_t i = 0; i <= line.size(); ++i) {
            if (i < line.size() && line[i] != ' ')
                continue;
            if (i == start)
                Fail("words are parted by one space, with none at either end");
            words.push_back(line.substr(start, i - start));
            start = i + 1;
        }
        return words;
    }

    void Arity(const std::vector<std::string_view>& w, size_t lo, size_t hi,
               const char* form) const {
        if (w.size() < lo || w.size() > hi)
            Fail("'" + std::string(w[0]) + "' is written '" + form + "'");
    }

    uint64_t Whole(std::string_view text, const std::string& what, uint64_t hi) const {
        uint64_t v = 0;
        auto [p, ec] = chars::FromChars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size() || v > hi)
            Fail(what + " takes a whole number up to " + Number(hi) + ", not " + Shown(text));
        return v;
    }

    // Read in the type it is kept in, so a written float comes back as the same float.
    template <class T = double>
    T Real(std::string_view text, const std::string& what, double lo, double hi) const {
        T v = 0;
        auto [p, ec] = chars::FromChars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v) || v < lo ||
            v > hi)
            Fail(what + " takes a number from " + Number(lo) + " to " + Number(hi) + ", not " +
                 Shown(text));
        return v;
    }

    std::optional<SaveFingerprint> ReadFingerprint(const std::vector<std::string_view>& w) const {
        // The outer quotes come from the message it is set in, which shows ('none' or 'SIZE
        // HASH').
        const char* form = "none' or 'SIZE HASH";
        if (w.size() == 2 && w[1] == "none")
            return std::nullopt;
        if (w.size() != 3)
            Fail("'" + std::string(w[0]) +
                 "' is followed by 'none' or by the save's size and hash");
        SaveFingerprint f;
        f.size = Whole(w[1], "a save's size", UINT64_MAX);
        std::string_view hash = w[2];
        bool hex = hash.size() == 16 && std::all_of(hash.begin(), hash.end(), [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                   });
        if (!hex)
            Fail(std::string("a save's hash is 16 lower-case hex digits ('") + form + "'), not " +
                 Shown(hash));
        // Cannot fail: 16 checked hex digits fit a uint64_t exactly.
        std::from_chars(hash.data(), hash.data() + hash.size(), f.hash, 16);
        return f;
    }

    void ReadHeader(const std::vector<std::string_view>& w) {
        const std::string word(w[0]);
        if (_inBody)
            Fail("'" + word + "' belongs to the header, before the first frame");
        if (!_seen.insert(word).second)
            Fail("a second '" + word + "' line");
        ReplayHeader& h = _replay.header;
        if (word == "seed") {
            Arity(w, 2, 2, "seed N");
            h.seed = Whole(w[1], "seed", UINT64_MAX);
        } else if (word == "clock") {
            Arity(w, 3, 3, "clock UNIX-SECONDS UTC-OFFSET-SECONDS");
            h.clockStart = Real(w[1], "the clock's start", 0, MAX_UNIX);
            int64_t offset = 0;
            auto [p, ec] = chars::FromChars(w[2].data(), w[2].data() + w[2].size(), offset);
            if (ec != std::errc() || p != w[2].data() + w[2].size() || offset < -MAX_UTC_OFFSET ||
                offset > MAX_UTC_OFFSET)
                Fail("the clock's offset from UTC takes whole seconds from -64800 to 64800, not " +
                     Shown(w[2]));
            h.utcOffset = offset;
        } else if (word == "language") {
            Arity(w, 2, 2, "language N");
            h.language = static_cast<int>(Whole(w[1], "language", MAX_LANGUAGE));
        } else if (word == "scene") {
            Arity(w, 2, 2, "scene NAME");
            const auto& names = SceneNames();
            if (std::find(names.begin(), names.end(), w[1]) == names.end())
                Fail("scene takes title, home, battle, loading or intro, not " + Shown(w[1]));
            h.scene = std::string(w[1]);
        } else if (word == "stage") {
            Arity(w, 2, 2, "stage KEY");
            if (!StageKey::IsValid(w[1]))
                Fail("stage takes a stage key such as 4101, not " + Shown(w[1]));
            h.stage = std::string(w[1]);
            _stageLine = _line;
        } else {
            h.startSave = ReadFingerprint(w);
        }
    }

    // Called for each body line, but works only on the first. Even a file that goes straight to
    // 'end' passes here, so a replay without frames still needs a full header.
    void BeginBody() {
        if (_inBody)
            return;
        for (const char* key : REQUIRED)
            if (!_seen.count(key))
                Fail(std::string("the header has no '") + key + "' line before the first frame");
        if (!_replay.header.stage.empty() && _replay.header.scene != "battle") {
            // Fail reports _line, so it is turned back to the stage line; parsing ends here
            // anyway.
            _line = _stageLine;
            Fail("a stage goes only with 'scene battle'");
        }
        _inBody = true;
    }

    void ReadEvent(const std::vector<std::string_view>& w) {
        const std::string_view word = w[0];
        if (word == "down" || word == "move" || word == "up") {
            Arity(w, 3, 3, "down|move|up X Y");
            InputEvent e;
            e.kind = word == "down"   ? InputEvent::Kind::PointerDown
                     : word == "move" ? InputEvent::Kind::PointerMove
                                      : InputEvent::Kind::PointerUp;
            e.pos = {Real<float>(w[1], "a pointer's x", -MAX_COORD, MAX_COORD),
                     Real<float>(w[2], "a pointer's y", -MAX_COORD, MAX_COORD)};
            _pending.emplace_back(e);
        } else if (word == "clock-jump") {
            Arity(w, 2, 2, "clock-jump SECONDS");
            double s = Real(w[1], "clock-jump", 0, MAX_UNIX);
            // Real lets the lower bound itself through, so 0 is refused here.
            if (!(s > 0))
                Fail("a clock jump moves the clock forward by more than 0 seconds");
            _jumped += s;
            // Each jump may be in range while their sum is not: two of 200000000000 seconds pass
            // Real one by one but add up to more than MAX_UNIX.
            if (_replay.header.clockStart + _jumped > MAX_UNIX)
                Fail("the clock jumps past the year 9999");
            _pending.emplace_back(ClockJump{s});
        } else {
            Arity(w, 1, 1, "pause|resume|focus-lost|focus-gained");
            _pending.emplace_back(word == "pause"        ? AppLifecycle::Pause
                                  : word == "resume"     ? AppLifecycle::Resume
                                  : word == "focus-lost" ? AppLifecycle::FocusLost
                                                         : AppLifecycle::FocusGained);
        }
    }

    void ReadKey(std::string_view line, bool down) {
        // 9 and 7 are the lengths of 'key-down ' and 'key-up '. ReadLine has made sure the line is
        // longer, or substr could throw. The whole rest is the key, spaces included.
        std::string_view key = line.substr(down ? 9 : 7);
        if (key.empty() || key.size() > MAX_KEY)
            Fail("a key's name is 1 to " + std::to_string(MAX_KEY) + " characters long");
        InputEvent e;
        e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = std::string(key);
        _pending.emplace_back(std::move(e));
    }

    void ReadStep(const std::vector<std::string_view>& w) {
        Arity(w, 2, 3, "step SECONDS [xCOUNT]");
        float dt = Real<float>(w[1], "a frame's step", 0, 1);
        uint32_t repeat = 1;
        if (w.size() == 3) {
            if (w[2].size() < 2 || w[2][0] != 'x')
                Fail("a step's count is written x and the number of frames, like x60, not " +
                     Shown(w[2]));
            repeat =
                static_cast<uint32_t>(Whole(w[2].substr(1), "a step's count", Tape::MAX_REPEAT));
            if (repeat == 0)
                Fail("a step's count is at least 1");
        }
        // Counts frames, not lines: 'step 0.5 x60' adds 60 here and one TapeStep below. Checked
        // after every step line, the 64-bit sum cannot overflow.
        _frames += repeat;
        if (_frames > MAX_FRAMES)
            Fail("more than " + Number(MAX_FRAMES) + " frames");
        _replay.tape.steps.push_back({std::move(_pending), dt, repeat});
        // A moved-from vector has no promised content, so it is emptied for the next frame's
        // events.
        _pending.clear();
    }

    void ReadLine(std::string_view line) {
        // Key lines are not split, since a key's name may hold spaces. The bare word is matched
        // too, so that it gets its own message below and not 'unknown line'.
        bool keyDown = line.substr(0, 9) == "key-down " || line == "key-down";
        bool keyUp = line.substr(0, 7) == "key-up " || line == "key-up";
        std::vector<std::string_view> w;
        if (!keyDown && !keyUp)
            w = Split(line);
        const std::string_view word = keyDown ? "key-down" : keyUp ? "key-up" : w[0];
        static const std::set<std::string_view> header = {"seed",  "clock", "language",
                                                          "scene", "stage", "start-save"};
        static const std::set<std::string_view> events = {
            "down",   "move",       "up",           "clock-jump", "pause",
            "resume", "focus-lost", "focus-gained", "key-down",   "key-up"};
        if (header.count(word)) {
            ReadHeader(w);
            return;
        }
        bool known = events.count(word) || word == "step" || word == "quit" || word == "end-save" ||
                     word == "end";
        if (!known)
            Fail("unknown line " + Shown(line));
        // Comes after the check for unknown words, so a misspelled header line is reported as
        // unknown and not as a missing one.
        BeginBody();
        if (_replay.tape.quit && word != "end-save" && word != "end")
            Fail("only 'end-save' and 'end' may follow 'quit'");
        if (_endSaveRead && word != "end")
            Fail("only 'end' may follow 'end-save'");
        if (keyDown || keyUp) {
            if (line.size() <= (keyDown ? 9u : 7u))
                Fail("'" + std::string(word) + "' is followed by the key's name");
            ReadKey(line, keyDown);
        } else if (events.count(word)) {
            ReadEvent(w);
        } else if (word == "step") {
            ReadStep(w);
        } else if (word == "quit") {
            Arity(w, 1, 1, "quit");
            _replay.tape.quit = true;
            // The quit takes the events after the last step, which have no step line of their own.
            _replay.tape.beforeQuit = std::move(_pending);
            _pending.clear();
        } else if (word == "end-save") {
            Unfed();
            _replay.endSave = ReadFingerprint(w);
            _endSaveRead = true;
        } else {
            Arity(w, 2, 2, "end FRAMES");
            Unfed();
            uint64_t n = Whole(w[1], "end", UINT64_MAX);
            // The count catches a file that lost or gained whole step lines in its middle and
            // still ends properly.
            if (n != _frames)
                Fail("the end line counts " + Number(n) + " frames but the file holds " +
                     Number(_frames));
            _ended = true;
        }
    }

    // Events must reach a frame (or the quit): events after the last one would be lost.
    void Unfed() const {
        if (!_pending.empty())
            Fail("events after the last frame; a 'step' or 'quit' line should follow them");
    }

    std::string_view _rest;
    int _line = 0;
    Replay _replay;
    std::set<std::string> _seen;
    std::vector<TapeEvent> _pending;
    uint64_t _frames = 0;
    double _jumped = 0;
    int _stageLine = 0;
    bool _inBody = false;
    // Needed beside endSave, which is empty both without the line and after 'end-save none'.
    bool _endSaveRead = false;
    bool _ended = false;
};

}  // namespace

ReplayError::ReplayError(int line, const std::string& message)
    : std::runtime_error(message), _line(line) {}

std::optional<SaveFingerprint> SaveFingerprint::OfFile(const std::string& path) {
    // Read the way the game reads its save, so a pipe or a folder in its place never holds
    // the session: what the game cannot read has no fingerprint.
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = SaveFile::ReadIfExists(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!bytes)
        return std::nullopt;
    SaveFingerprint f;
    // The 64-bit FNV-1a start value. Each byte is xored in before the multiplication, whose
    // overflow wraps as unsigned arithmetic does. Changing either step would make the hashes in
    // existing replays mismatch.
    f.hash = 0xcbf29ce484222325ull;
    for (uint8_t b : *bytes) {
        f.hash ^= b;
        f.hash *= 0x100000001b3ull;
    }
    f.size = bytes->size();
    return f;
}

std::string ReplayFile::Write(const Replay& replay) {
    const ReplayHeader& h = replay.header;
    std::string out = std::string(MAGIC) + " " + Number(VERSION) + "\n";
    out += "seed " + Number(h.seed) + "\n";
    out += "clock " + Number(h.clockStart) + " " + Number(h.utcOffset) + "\n";
    out += "language " + Number(h.language) + "\n";
    out += "scene " + h.scene + "\n";
    // An empty stage would leave a trailing space, which Split refuses.
    if (!h.stage.empty())
        out += "stage " + h.stage + "\n";
    // Written even when there is no save, because the reader requires the line.
    out += "start-save " + Fingerprint(h.startSave) + "\n";
    for (const TapeStep& step : replay.tape.steps) {
        WriteEvents(out, step.fed);
        out += "step " + Number(step.dt);
        if (step.repeat > 1)
            out += " x" + Number(step.repeat);
        out += "\n";
    }
    if (replay.tape.quit) {
        WriteEvents(out, replay.tape.beforeQuit);
        out += "quit\n";
    }
    if (replay.endSave)
        out += "end-save " + Fingerprint(replay.endSave) + "\n";
    out += "end " + Number(replay.tape.FrameCount()) + "\n";
    return out;
}

Replay ReplayFile::Parse(std::string_view text) {
    return Parser(text).Run();
}

Replay ReplayFile::Load(const std::string& path) {
    std::error_code ec;
    // With ec these calls do not throw on file errors. A folder or a pipe is turned away here,
    // before the open, which could block on a pipe.
    if (!std::filesystem::is_regular_file(path, ec))
        throw ReplayError(
            0, path + ": " + (std::filesystem::exists(path, ec) ? "not a file" : "no such file"));
    uint64_t size = std::filesystem::file_size(path, ec);
    if (ec || size > MAX_BYTES)
        throw ReplayError(0, path + ": " + Number(size) + " bytes is more than any replay holds");
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size)))
        throw ReplayError(0, path + ": cannot be read (" + std::strerror(errno) + ")");
    try {
        return Parse(text);
    } catch (const ReplayError& e) {
        throw ReplayError(e.line(), path + " " + e.what());
    }
}

}  // namespace ks
