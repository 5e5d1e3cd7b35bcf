#pragma once
// The texts of one screen or page that follow the player's language: every text takes the
// language's font (Look::FontFor), and the fixed labels are written again from their
// language keys when the language changes. A screen keeps one group; its builders add to
// it through the interface kit.

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace ks {

class Text;

class TextGroup {
public:
    /// Reads a language key's text (the game's language table: `Words`).
    using WordsOf = std::string (*)(const std::string& key);
    struct Keyed {
        Ref<Text> text;
        std::string key;
    };

    TextGroup() = default;
    /// A group whose fixed labels are written from `words`.
    explicit TextGroup(WordsOf words) : _words(words) {}

    /// The text follows the language's font.
    void Add(Text* text);
    /// The text follows the font and shows the key's words, now and on every Relabel.
    void Add(Text* text, std::string key);

    /// Gives every text of the group the font of a Japanese or another language.
    void ApplyFont(bool japanese) const;
    /// Gives every text of the group the named font.
    void SetFont(const std::string& font) const;
    /// Writes every fixed label from its key again (after a change of language).
    void Relabel() const;

    const std::vector<Ref<Text>>& texts() const { return _texts; }
    const std::vector<Keyed>& labels() const { return _labels; }

private:
    WordsOf _words = nullptr;
    std::vector<Ref<Text>> _texts;
    std::vector<Keyed> _labels;
};

}  // namespace ks
