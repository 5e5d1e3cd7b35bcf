#pragma once
// An interface label: UTF-8 text in a font, size and colour, aligned in its rectangle and
// wrapped at its width. The backend keeps each rasterised label until it changes.

#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"

namespace ks {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::shared_ptr<Font> font;  // empty: the default font
    /// In layout units (pixels of the 1080x1920 layout).
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Wrap at the rectangle's width; otherwise one line per "\n", running past the edges.
    bool wrap = true;
    float lineSpacing = 1;

    /// Sets the font by name through the font library (a resource font or a project font).
    void SetFont(const std::string& name);
    const std::string& fontName() const;

    void Populate(UiDrawContext& ctx) override;
};

}  // namespace ks
