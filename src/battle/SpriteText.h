#pragma once
// Floating sprite numbers: a damage or bounty figure made of digit glyphs that rises one
// world unit over one second of game time and then goes back to its pool.

#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

class PoolingController;

/// Lays glyphs out in a centred row.
class SpriteNumber : public Component {
public:
    enum class ClearType : int32_t { Destroy = 0, Return = 1 };
    bool used = false;
    /// Distance between glyph centres.
    float _sortWidth = 1;
    float _anchorPoint = 0.5f;
    std::vector<SpriteRenderer*> _spriteList;

    int TextLength() const { return static_cast<int>(_spriteList.size()); }
    void ChangeText(const std::vector<SpriteRenderer*>& glyphs) { AddSpriteList(glyphs); }
    void AddSpriteList(SpriteRenderer* glyph);
    void AddSpriteList(const std::vector<SpriteRenderer*>& glyphs);
    void SortObject();
    /// Return: hands back the glyphs (and forgets them); Destroy: destroys them.
    std::vector<SpriteRenderer*> Clear(ClearType type);
    /// x of the first of n glyphs.
    static float FirstGlyphX(int n, float sortWidth, float anchorPoint);

private:
    void AdoptGlyph(SpriteRenderer* glyph);
};

class SpriteText : public Component {
public:
    bool used = false;
    Ref<PoolingController> poolingController;
    Ref<SpriteNumber> spriteNumber;
    float _moveTime = 1;
    bool _move = false;
    float _dt = 0;

    void Awake() override;
    void MoveUp() { _move = true; }
    void ChangeText(const std::vector<SpriteRenderer*>& glyphs) {
        spriteNumber->ChangeText(glyphs);
    }
    std::vector<SpriteRenderer*> ClearSpriteText() {
        return spriteNumber->Clear(SpriteNumber::ClearType::Return);
    }
    void SetNumbersScale(Vec3 scale) { spriteNumber->transform().localScale = scale; }
    void Update() override;
    void Tick(float dt);
};

}  // namespace ks
