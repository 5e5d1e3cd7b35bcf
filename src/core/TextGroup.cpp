#include "core/TextGroup.h"

#include "core/GameLook.h"
#include "platform/render/Font.h"
#include "platform/ui/Text.h"

namespace ks {

void TextGroup::Add(Text* text) {
    _texts.emplace_back(text);
}

void TextGroup::Add(Text* text, std::string key) {
    Add(text);
    if (_words)
        text->text = _words(key);
    _labels.push_back({text, std::move(key)});
}

void TextGroup::ApplyFont(bool japanese) const {
    SetFont(Look::FontFor(japanese));
}

void TextGroup::SetFont(const std::string& font) const {
    for (const auto& t : _texts)
        if (t)
            t->SetFont(font);
}

void TextGroup::Relabel() const {
    if (!_words)
        return;
    for (const Keyed& label : _labels)
        if (label.text)
            label.text->text = _words(label.key);
}

}  // namespace ks
