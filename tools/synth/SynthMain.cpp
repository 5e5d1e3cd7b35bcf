// Writes the game's sounds: the music loops, the interface sounds, the kitchen's sounds
// and one effect for every sound name the tower table uses.
// Usage: ks_synth RESOURCE_DIR TOWER_TABLE.csv [STAMP_FILE]

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BattleEffects.h"
#include "Dsp.h"
#include "Effects.h"
#include "Music.h"
#include "OggWriter.h"
#include "platform/audio/AudioClip.h"

namespace fs = std::filesystem;

namespace {

// Quotes only toggle a state and are dropped, so a comma inside them stays in its cell: a,"b,c",
// gives three cells, a then b,c then an empty one. Carriage returns are dropped too, which keeps
// the last cell of a CRLF file clean.
std::vector<std::string> SplitRow(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.push_back(std::move(cell)), cell.clear();
        else if (c != '\r')
            cell += c;
    }
    // No comma follows the last cell, so it is added here. Even an empty line therefore gives one
    // cell.
    cells.push_back(cell);
    return cells;
}

// The name becomes a file name under Sounds/Effect, so path separators, dots and spaces are
// refused.
bool SafeName(const std::string& s) {
    if (s.empty())
        return false;
    // unsigned char matters: std::isalnum is undefined for negative values other than EOF, which a
    // plain char above 127 can be.
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_')
            return false;
    return true;
}

// Every distinct Sound cell of the tower table; false with a message on a bad table.
bool ReadSoundNames(const std::string& file, std::set<std::string>& names) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "ks_synth: cannot read " << file << "\n";
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        std::cerr << "ks_synth: " << file << " is empty\n";
        return false;
    }
    const auto header = SplitRow(line);
    // The header size stands for "not found", since no valid index reaches it. If several columns
    // are called Sound, the last one wins.
    size_t column = header.size();
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == "Sound")
            column = i;
    if (column == header.size()) {
        std::cerr << "ks_synth: " << file << " has no Sound column\n";
        return false;
    }
    // The header is row 1. Skipped rows still advance the counter, so the number in the message
    // matches the line in the file.
    for (int row = 2; std::getline(in, line); ++row) {
        if (line.empty() || line == "\r")
            continue;
        const auto cells = SplitRow(line);
        // A row too short to reach the column counts as having no sound, like an empty cell or
        // "-".
        if (column >= cells.size())
            continue;
        const std::string& name = cells[column];
        if (name.empty() || name == "-")
            continue;
        if (!SafeName(name)) {
            std::cerr << "ks_synth: " << file << " row " << row << ": sound name \"" << name
                      << "\" must be letters, digits or _\n";
            return false;
        }
        // The set merges towers that share a sound and fixes a sorted order for the effects and
        // the stamp.
        names.insert(name);
    }
    return true;
}

bool Write(const fs::path& file, const std::vector<float>& samples, int channels) {
    fs::create_directories(file.parent_path());
    if (!ks::WriteWav16(file.string(), samples, channels, synth::SAMPLE_RATE)) {
        std::cerr << "ks_synth: cannot write " << file << "\n";
        return false;
    }
    return true;
}

// A music track as Ogg Vorbis. A WAV of the same name left by an older build goes, so the
// game cannot pick up the old track and the folder holds only what ships.
bool WriteMusic(const fs::path& file, const std::vector<float>& samples, int channels = 2) {
    fs::create_directories(file.parent_path());
    if (!synth::WriteOggVorbis(file.string(), samples, channels, synth::SAMPLE_RATE)) {
        std::cerr << "ks_synth: cannot write " << file << "\n";
        return false;
    }
    std::error_code ec;
    fs::remove(fs::path(file).replace_extension(".wav"), ec);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: ks_synth RESOURCE_DIR TOWER_TABLE.csv [STAMP_FILE]\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::set<std::string> names;
    if (!ReadSoundNames(argv[2], names))
        return 1;

    const fs::path sounds = root / "Sounds";
    bool ok = WriteMusic(sounds / "testBGM1.ogg", synth::HomeMusic()) &&
              WriteMusic(sounds / "testBGM2.ogg", synth::BattleMusic()) &&
              WriteMusic(sounds / "StoryBGM.ogg", synth::StoryMusic()) &&
              Write(sounds / "testEffect1.wav", synth::InterfaceEffect(1), 1) &&
              Write(sounds / "testEffect2.wav", synth::InterfaceEffect(2), 1);
    std::ostringstream made;
    made << "Sounds/testBGM1\nSounds/testBGM2\nSounds/StoryBGM\nSounds/testEffect1\n"
         << "Sounds/testEffect2\n";
    for (const auto& [name, samples] : synth::KitchenEffects()) {
        ok = ok && Write(sounds / "Kitchen" / (name + ".wav"), samples, 1);
        made << "Sounds/Kitchen/" << name << "\n";
    }
    for (const synth::GameSound& sound : synth::GameSounds()) {
        ok = ok &&
             (sound.music ? WriteMusic(root / (sound.path + ".ogg"), sound.samples, sound.channels)
                          : Write(root / (sound.path + ".wav"), sound.samples, sound.channels));
        made << sound.path << "\n";
    }
    for (const std::string& name : names) {
        bool known = true;
        ok = ok && Write(sounds / "Effect" / (name + ".wav"), synth::TowerEffect(name, &known), 1);
        if (!known)
            std::cerr << "ks_synth: no recipe for tower sound " << name << ", made a plain blip\n";
        made << "Sounds/Effect/" << name << "\n";
    }
    if (!ok)
        return 1;
    if (argc == 4)
        std::ofstream(argv[3]) << made.str();
    return 0;
}
