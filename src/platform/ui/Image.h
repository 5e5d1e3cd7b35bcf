#pragma once
// An interface picture: simple, nine-sliced, or filled (gauges) by a fill amount 0..1.

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace ks {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    /// 2 top, 3 left.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// Slice borders in sprite pixels (left, bottom, right, top) for Sliced.
    float border[4] = {0, 0, 0, 0};

    float fillAmount() const { return _fillAmount; }
    /// Held within 0..1.
    void SetFillAmount(float v);
    /// Sets the sprite at a resource path (empty when the path has none).
    void SetSprite(const std::string& path);
    /// Resizes the rectangle to the sprite's own size in pixels.
    void SetNativeSize();

    void Populate(UiDrawContext& ctx) override;

private:
    float _fillAmount = 1;
    void PopulateRadial(UiDrawContext& ctx, const Affine2& m, Rect r, Color c);
};

}  // namespace ks
