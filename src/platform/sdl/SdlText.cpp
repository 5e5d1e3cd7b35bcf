#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace ks {

namespace {
// Decodes one UTF-8 character at i (advancing i); malformed bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the tests
    // below.
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte tell how many bytes follow; a stray continuation byte gives
    // -1. The bytes EA B0 80 are two extra bytes: 0xA, then 0x2B0, then 0xAC00.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
        // Stops on the bad byte without consuming it, so the next call starts there. The first
        // byte is already passed, so loops over the text still end.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 2)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return cp;
}

// Kana and ideographs may break anywhere. Korean, like Latin, spaces its words and breaks
// only at the spaces, so a word is never cut in two (unless it is wider than the line).
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Closing punctuation never starts a line: it hangs at the end of the one before.
bool NeverStartsALine(uint32_t cp) {
    switch (cp) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF01:
        case 0xFF1F:
        case 0x300D:
        case 0x300F:
        case 0xFF09:
        case 0x3009:
        case 0x300B:
        case 0x3011:
        case 0x30FC:
        case 0x2026:
        case '.':
        case ',':
        case '!':
        case '?':
        case ')':
        case ':':
        case ';':
            return true;
        default:
            return false;
    }
}

// The drawer trims every 60 frames, so an unused label goes between 121 and 180 frames after its
// last use.
constexpr uint64_t LABEL_KEEP_FRAMES = 120;
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : _renderer(renderer) {}

// Must run while the renderer and SDL_ttf are still up, as both the textures and the fonts depend
// on them.
SdlText::~SdlText() {
    for (auto& [k, l] : _labels)
        if (l.texture)
            SDL_DestroyTexture(l.texture);
    for (auto& [k, f] : _faces)
        if (f)
            TTF_CloseFont(f);
}

// Finds the face in a font collection whose family name contains the hint, trying the given index
// first. If none of the first 16 matches, the given index is used after all.
int SdlText::ResolveIndex(const FontFace& face) {
    if (face.familyHint.empty())
        return face.index;
    auto key = std::make_pair(face.file, face.familyHint);
    if (auto it = _resolved.find(key); it != _resolved.end())
        return it->second;
    auto matches = [&](int index) {
        // Opened only to read the family name, so the size does not matter. An index past the end
        // fails to open and counts as no match.
        TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), 12, index);
        if (!f)
            return false;
        const char* family = TTF_FontFaceFamilyName(f);
        bool ok = family && std::string(family).find(face.familyHint) != std::string::npos;
        TTF_CloseFont(f);
        return ok;
    };
    int found = face.index;
    if (!matches(face.index)) {
        // Another build of the collection may order its faces differently.
        for (int i = 0; i < 16; ++i)
            if (i != face.index && matches(i)) {
                found = i;
                break;
            }
    }
    // Remembered even when nothing matched, so the search through the file happens once.
    _resolved[key] = found;
    return found;
}

TTF_Font* SdlText::Open(const FontFace& face, int pixelSize) {
    int index = ResolveIndex(face);
    auto key = std::make_tuple(face.file, index, pixelSize);
    if (auto it = _faces.find(key); it != _faces.end())
        return it->second;
    TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), pixelSize, index);
    // Logged once per file, though each pixel size is tried separately.
    if (!f && !_failedFiles[face.file]) {
        _failedFiles[face.file] = true;
        Log::Error("Cannot open the font " + face.file + ": " + TTF_GetError());
    }
    if (f)
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is stored as null, so the same face and size is not tried again on each new
    // label.
    _faces[key] = f;
    return f;
}

// Picks one face for the whole text rather than mixing faces: a single missing glyph moves all of
// it to the next face. Returns nullptr only when no face opens.
TTF_Font* SdlText::FaceFor(const Font& font, const std::string& text, int pixelSize) {
    TTF_Font* first = nullptr;
    for (const FontFace& face : font.faces) {
        TTF_Font* f = Open(face, pixelSize);
        if (!f)
            continue;
        if (!first)
            first = f;
        bool all = true;
        for (size_t i = 0; i < text.size() && all;) {
            uint32_t cp = NextCodepoint(text, i);
            // White space needs no visible glyph, so a face without it is not passed over.
            if (cp == '\n' || cp == ' ' || cp == '\t')
                continue;
            all = TTF_GlyphIsProvided32(f, cp) != 0;
        }
        if (all)
            return f;
    }
    return first;  // no face has them all: the first draws what it can
}

// Each newline starts a new line, so "a\\n" gives "a" and an empty line. A maxWidth of 0 or less
// turns wrapping off.
std::vector<std::string> SdlText::Wrap(TTF_Font* font, const std::string& text,
                                       int maxWidth) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (maxWidth <= 0 || para.empty()) {
            lines.push_back(para);
        } else {
            // Greedy: take characters while the line fits, break at the last chance.
            std::string line;
            size_t lastBreak =
                std::string::npos;  // byte length of the line at the last break chance
            for (size_t i = 0; i < para.size();) {
                size_t at = i;
                uint32_t cp = NextCodepoint(para, i);
                std::string ch = para.substr(at, i - at);
                // A chance to break before this character; the check after it is added gives
                // another one behind it.
                if (BreaksAnywhere(cp) && !line.empty())
                    lastBreak = line.size();
                std::string candidate = line + ch;
                int w = 0, h = 0;
                // Measures the whole line each time, as kerning makes it differ from the sum of
                // single widths.
                TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
                // Spaces and closing marks may run past the width instead of starting a break. A
                // first character is always accepted, so a width below one glyph still moves
                // forward, one character to a line.
                if (w > maxWidth && !line.empty() && cp != ' ' && !NeverStartsALine(cp)) {
                    if (lastBreak != std::string::npos && lastBreak > 0) {
                        // With room for four equal letters, "ab cd" overflows at d: the break
                        // after the space gives "ab", and c moves down to meet d. A word with no
                        // break chance is cut where it overflows instead.
                        std::string head = line.substr(0, lastBreak);
                        std::string tail = line.substr(lastBreak);
                        while (!head.empty() && head.back() == ' ')
                            head.pop_back();
                        size_t lead = tail.find_first_not_of(' ');
                        lines.push_back(head);
                        line = lead == std::string::npos ? std::string() : tail.substr(lead);
                    } else {
                        lines.push_back(line);
                        line.clear();
                    }
                    // The offset belonged to the line just pushed and means nothing in the new
                    // one.
                    lastBreak = std::string::npos;
                    candidate = line + ch;
                }
                line = candidate;
                if (cp == ' ')
                    lastBreak = line.size();
                if (BreaksAnywhere(cp))
                    lastBreak = line.size();
            }
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            lines.push_back(line);
        }
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

SDL_Surface* SdlText::Rasterise(TTF_Font* font, const std::vector<std::string>& lines, int align,
                                float lineSpacing) {
    // At least one pixel, so a spacing of zero or below cannot stack lines upwards.
    int skip = std::max(1, int(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
    int height = TTF_FontHeight(font);
    int width = 0;
    std::vector<SDL_Surface*> rendered;
    const SDL_Color white{255, 255, 255, 255};
    for (const std::string& l : lines) {
        // An empty line has no surface but keeps its place in the list, so its gap remains.
        SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(font, l.c_str(), white);
        if (s)
            width = std::max(width, s->w);
        rendered.push_back(s);
    }
    // The last line needs its full height, not the skip: three lines with a skip of 40 and a
    // height of 38 take 118.
    int total = lines.empty() ? 0 : skip * int(lines.size() - 1) + height;
    if (width == 0 || total <= 0) {
        for (SDL_Surface* s : rendered)
            if (s)
                SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, total, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(out, nullptr, 0);
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s)
            continue;
        SDL_Rect dst{0, int(i) * skip, s->w, s->h};
        if (align == 1)
            dst.x = (width - s->w) / 2;
        if (align == 2)
            dst.x = width - s->w;
        // Copies alpha instead of blending. Blending a half-covered white edge onto clear black
        // would store grey, and drawing the label would then darken it a second time.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, out, &dst);
        SDL_FreeSurface(s);
    }
    return out;
}

const SdlText::Label* SdlText::Get(const DrawCommand& cmd, uint64_t frame) {
    if (!cmd.font || cmd.text.empty())
        return nullptr;
    // Keeps the size usable: 0.2 becomes 1, and 900 becomes 512.
    int px = std::clamp(int(std::lround(cmd.fontSize)), 1, 512);
    int align = int(cmd.alignment) % 3;
    // Zero means no wrapping, so a wrapped box narrower than half a pixel uses 1 instead.
    int wrapWidth = cmd.wrap ? std::max(1, int(std::floor(cmd.dst.w + 0.5f))) : 0;
    // The separator keeps neighbouring numbers apart, so 1 and 12 differ from 11 and 2. Colour and
    // vertical alignment are left out because the drawer applies them to the finished label.
    std::string key = cmd.font->name + '\x1f' + std::to_string(px) + '\x1f' +
                      std::to_string(wrapWidth) + '\x1f' + std::to_string(align) + '\x1f' +
                      std::to_string(cmd.lineSpacing) + '\x1f' + cmd.text;
    if (auto it = _labels.find(key); it != _labels.end()) {
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }
    Label label;
    label.lastUsed = frame;
    if (TTF_Font* font = FaceFor(*cmd.font, cmd.text, px)) {
        ++_rasterCount;
        if (SDL_Surface* s =
                Rasterise(font, Wrap(font, cmd.text, wrapWidth), align, cmd.lineSpacing)) {
            label.texture = SDL_CreateTextureFromSurface(_renderer, s);
            label.width = s->w;
            label.height = s->h;
            if (label.texture)
                SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
    }
    // Stored even without a texture, so text that cannot be drawn is not worked through again each
    // frame. It is tried anew only after Trim has dropped it.
    auto& stored = _labels[key] = label;
    return stored.texture ? &stored : nullptr;
}

void SdlText::Trim(uint64_t frame) {
    for (auto it = _labels.begin(); it != _labels.end();) {
        // The subtraction is unsigned, so frame must not be lower than a stamp already given.
        // Labels asked for in each frame are restamped and stay.
        if (frame - it->second.lastUsed > LABEL_KEEP_FRAMES) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = _labels.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ks
