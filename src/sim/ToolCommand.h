#pragma once
// The shape every playing command of the tool shares: read the arguments (usage and exit 2
// when they are wrong), run, and print one result (exit 1 with the reason when it fails).

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/Chars.h"

#include "content/ContentCheck.h"
#include "content/StageKey.h"
#include "core/GameSettings.h"
#include "platform/OptionTable.h"
#include "platform/Resources.h"
#include "progress/PlayerDataStore.h"
#include "progress/SaveFile.h"
#include "progress/SaveSerializer.h"

namespace ks {

/// A whole decimal number within lo..hi, the tools' one reading of a numeric argument.
inline bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = chars::FromChars(text.data(), end, out);
    return ec == std::errc() && p == end && out >= lo && out <= hi;
}

/// A row of a command's option table for a whole number within lo..hi.
template <class T>
CommandOption WholeOption(std::string name, std::string wants, long long lo, long long hi, T& out) {
    return OptionTable::Checked(std::move(name), std::move(wants),
                                [lo, hi, &out](const std::string& value) {
                                    long long n = 0;
                                    if (!ParseInt(value, lo, hi, n))
                                        return false;
                                    out = static_cast<T>(n);
                                    return true;
                                });
}

/// A row of a command's option table for a stage, one of the keys the game's --stage takes.
inline CommandOption StageOption(std::string name, std::string wants, std::string& out) {
    return OptionTable::Checked(std::move(name), std::move(wants),
                                [&out](const std::string& value) {
                                    out = value;
                                    return StageKey::IsValid(value);
                                });
}

/// Puts the save at `path` into a command's record in memory, which the command then plays
/// on: the file itself is only read. False with the reason when it is not a save the game
/// would load, so a command never reports a fresh record's play as the save's.
inline bool StartFromSave(MemoryStore& store, const std::string& path, std::string& error) {
    try {
        store.bytes = SaveFile::ReadAll(path);
        SaveSerializer::Read(store.bytes);
    } catch (const std::exception& e) {
        error = "cannot start from the save " + path + ": " + e.what();
        return false;
    }
    return true;
}

/// The resources a playing command plays on: the folder given, else the one the game finds.
/// False with the reason when there is none, or when its tables do not read whole or do not
/// agree: a battle played on part of the content would be reported as if it were the game's.
inline bool PlayingResources(const std::string& given, std::string& root, std::string& error) {
    root = given.empty() ? Resources::FindResourceRoot("", GameSettings()) : given;
    std::error_code ec;
    if (root.empty() || !std::filesystem::is_directory(root, ec)) {
        error = "no resources folder found (set KS_RESOURCES or pass --resources DIR)";
        return false;
    }
    ContentCheckOptions check;
    check.resourceRoot = root;
    check.checkFiles = false;
    auto problems = ContentCheck::Run(check);
    if (!problems.empty()) {
        error = "the content under " + root + " has " + std::to_string(problems.size()) +
                (problems.size() == 1 ? " problem" : " problems") +
                ", the first: " + problems.front().ToString() + " (content check lists them all)";
        return false;
    }
    return true;
}

/// Runs a command whose Tool offers Options, Parse(args, options, error) and
/// Run(options, text, error), and a USAGE line.
template <class Tool>
int RunToolCommand(const char* name, const std::vector<std::string>& args, std::string& out,
                   std::string& err) {
    typename Tool::Options options;
    std::string error;
    if (!Tool::Parse(args, options, error)) {
        err =
            std::string(name) + ": " + error + "\nusage: kitchen-siege-tool " + Tool::USAGE + "\n";
        return 2;
    }
    std::string text;
    if (!Tool::Run(options, text, error)) {
        err = std::string(name) + ": " + error + "\n";
        return 1;
    }
    out = text + "\n";
    return 0;
}

}  // namespace ks
