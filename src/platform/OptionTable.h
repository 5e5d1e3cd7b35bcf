#pragma once
// A command line read against a table of its options: each row names an option, says
// whether a value follows it and takes that value. Every parser of the game and its tool
// reads through the same loop, so "needs a value" and the refusal of an unknown option
// read the same everywhere, and a parser is the list of what it accepts.

#include <functional>
#include <string>
#include <vector>

namespace ks {

struct CommandOption {
    /// The option as typed, and its other spellings ("--help", "-h").
    std::vector<std::string> names;
    bool takesValue = true;
    /// What the option wants, said with a value it refuses: "--seed wants a whole number"
    /// gives "--seed wants a whole number, not "x"".
    std::string wants;
    /// Takes the value (empty for an option without one); false when it is refused, with
    /// the reason in error, or with error left empty for the `wants` sentence.
    std::function<bool(const std::string& value, std::string& error)> take;
};

class OptionTable {
public:
    /// How a refused text is quoted in a reason: 'x' or "x".
    char quote = '"';
    std::vector<CommandOption> options;
    /// Takes a word that is not an option (nor starts with '-'); unset, such a word is an
    /// unknown option too.
    std::function<bool(const std::string& word, std::string& error)> word;

    /// Reads the arguments in order; false with the reason of the first one refused.
    bool Read(const std::vector<std::string>& args, std::string& error) const;
    std::string Quoted(const std::string& text) const;

    /// A row for an option without a value that sets a flag.
    static CommandOption Switch(std::vector<std::string> names, bool& flag);
    /// A row for an option whose value is kept as it is typed.
    static CommandOption Text(std::string name, std::string& out);
    /// A row for an option whose value `accept` takes or refuses with the `wants` sentence.
    static CommandOption Checked(std::string name, std::string wants,
                                 std::function<bool(const std::string& value)> accept);

private:
    const CommandOption* Find(const std::string& name) const;
};

}  // namespace ks
