/*
 * Builds a row of glyph sprites under one object, lifts it and hands it back to the pool. Glyphs
 * enter through AddSpriteList, which parents them and then lets SortObject place the whole row;
 * MoveUp arms the rise, and Tick runs it until StepRise reports the end. Adding appends, so a
 * reused text needs its old glyphs taken out with Clear first.
 */
#include "battle/SpriteText.h"

#include <cmath>

#include "battle/PoolingController.h"
#include "battle/RiseMotion.h"
#include "core/TimeController.h"

namespace ks {

float SpriteNumber::FirstGlyphX(int n, float w, float a) {
    // With anchor 0.5 and width 1, three glyphs start at -1 and stand at -1, 0, 1; four start at
    // 0.5 - 2 = -1.5 and end at 1.5.
    if (n % 2 == 1)
        return -w * std::floor(a * static_cast<float>(n));
    return a * w - a * static_cast<float>(n) * w;
}

void SpriteNumber::AdoptGlyph(SpriteRenderer* glyph) {
    // Pooled glyphs are in the layer already; moving one again would only make the
    // renderer look its layer up anew.
    if (glyph->sortingLayerName() != "ObjectUI")
        glyph->SetSortingLayer("ObjectUI");
    _spriteList.push_back(glyph);
    glyph->transform().SetParent(&transform(), true);
}

void SpriteNumber::AddSpriteList(SpriteRenderer* glyph) {
    if (!glyph)
        return;
    AdoptGlyph(glyph);
    SortObject();
}

void SpriteNumber::AddSpriteList(const std::vector<SpriteRenderer*>& glyphs) {
    for (SpriteRenderer* g : glyphs) {
        if (g)
            AdoptGlyph(g);
    }
    SortObject();
}

void SpriteNumber::SortObject() {
    int n = TextLength();
    if (n == 0)
        return;
    float first = FirstGlyphX(n, _sortWidth, _anchorPoint);
    for (int i = 0; i < n; ++i) {
        Transform& t = _spriteList[static_cast<size_t>(i)]->transform();
        t.localPosition = {first + _sortWidth * static_cast<float>(i), 0, 0};
        t.localScale = {1, 1, 1};
    }
}

std::vector<SpriteRenderer*> SpriteNumber::Clear(ClearType type) {
    std::vector<SpriteRenderer*> out;
    if (type == ClearType::Return) {
        // Copied before the list is emptied below; the glyphs stay parented here until the caller
        // moves them.
        out = _spriteList;
    } else {
        for (SpriteRenderer* g : _spriteList)
            engine().Destroy(g->gameObject());
    }
    _spriteList.clear();
    return out;
}

void SpriteText::Awake() {
    if (!spriteNumber) {
        spriteNumber = gameObject()->GetComponentInChildren<SpriteNumber>(true);
        if (!spriteNumber)
            spriteNumber = gameObject()->AddComponent<SpriteNumber>();
    }
}

void SpriteText::Update() {
    Tick(TimeController::Instance().DeltaTime());
}

void SpriteText::Tick(float step) {
    // Risen one unit over one second of game time: back to the pool.
    if (!StepRise(transform(), step, _move, _moveTime))
        return;
    used = false;
    if (poolingController)
        poolingController->ReturnSpriteText(this);
}

}  // namespace ks
