#pragma once
// Text for the SDL backend: opens the font faces, lays out and wraps labels, and keeps each
// rasterised label as a texture until it has gone unused for a while.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/Font.h"

namespace ks {

class SdlText {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    /// The rasterised label for a text command (white; tinted when drawn); nullptr when it
    /// has no glyphs to show or no font opens.
    const Label* Get(const DrawCommand& cmd, uint64_t frame);
    /// Drops labels unused for a while.
    void Trim(uint64_t frame);
    uint64_t rasterCount() const { return _rasterCount; }

    /// The lines a text wraps into at a width (no wrapping when maxWidth <= 0).
    std::vector<std::string> Wrap(TTF_Font* font, const std::string& text, int maxWidth) const;
    /// The first face of the font that has every glyph of the text, at a pixel size.
    TTF_Font* FaceFor(const Font& font, const std::string& text, int pixelSize);

private:
    TTF_Font* Open(const FontFace& face, int pixelSize);
    int ResolveIndex(const FontFace& face);
    SDL_Surface* Rasterise(TTF_Font* font, const std::vector<std::string>& lines, int align,
                           float lineSpacing);

    SDL_Renderer* _renderer;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> _faces;  // file, index, size
    std::map<std::pair<std::string, std::string>, int> _resolved;   // file, hint -> index
    std::unordered_map<std::string, Label> _labels;
    std::map<std::string, bool> _failedFiles;
    uint64_t _rasterCount = 0;
};

}  // namespace ks
