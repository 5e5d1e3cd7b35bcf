#include "core/Function.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/Chars.h"

#include "core/ResourceController.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ks {

namespace {
constexpr const char* COUNT_ERROR = "count cannot be less than zero(inclusive)";

// Adds one to the decimal digit string at position `last` and carries leftwards.
void CarryUp(std::string& digits, size_t last) {
    // The index is unsigned, so it is tested before it is lowered; the loop ends after position 0
    // without wrapping.
    for (size_t i = last + 1; i-- > 0;) {
        if (digits[i] == '.')
            continue;
        if (digits[i] < '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // Reached only when every digit was a 9: "9.99" has become "0.00" and now turns into "10.00".
    digits.insert(digits.begin(), '1');
}
}  // namespace

std::string Function::GetTowerFaceSpritePath(const std::string& name) {
    return "Sprites/Towers/" + name + "/" + name + "FrontIdle01";
}

std::string Function::GetBuilderPathWithGrade(int level) {
    return "Sprites/TowerBuilder/TowerBuild" + IntToDigitString(level, 2);
}

// Pads with zeros up to count digits, not counting the sign: 7 with count 2 gives "07", and -7
// gives "-07". A longer number is never cut, so 123 stays "123".
std::string Function::IntToDigitString(int value, int count) {
    if (count <= 0) {
        Log::Error(COUNT_ERROR);
        return std::to_string(value);
    }
    // Widen first so the smallest int keeps its digits when its sign is taken off.
    long long v = value;
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(digits.size()) < count)
        digits.insert(0, static_cast<size_t>(count) - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

std::string Function::FloatToDigitString(float value, int count) {
    char buf[64];
    if (count <= 0) {
        Log::Error(COUNT_ERROR);
        auto r = chars::ToChars(buf, buf + sizeof buf, value);
        return std::string(buf, r.ptr);
    }
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // Round the shortest text that reads back as this float, so 0.125 gives 0.13 and
    // 2.675 gives 2.68 as a player would expect, not the binary neighbour's digits.
    auto r = chars::ToCharsFixed(buf, buf + sizeof buf, std::fabs(value));
    std::string digits(buf, r.ptr);
    size_t dot = digits.find('.');
    if (dot == std::string::npos) {
        digits += '.';
        dot = digits.size() - 1;
    }
    size_t decimals = digits.size() - dot - 1;
    size_t want = static_cast<size_t>(count);
    if (decimals < want) {
        digits.append(want - decimals, '0');
    } else if (decimals > want) {
        bool up = digits[dot + 1 + want] >= '5';
        digits.resize(dot + 1 + want);
        if (up)
            CarryUp(digits, digits.size() - 1);
    }
    bool negative = std::signbit(value) && digits.find_first_not_of("0.") != std::string::npos;
    return negative ? "-" + digits : digits;
}

std::array<int, 3> Function::SecToFullTime(int sec) {
    // A negative time is not split: it is passed through in the seconds place, where a caller can
    // still recognise it.
    if (sec < 0)
        return {0, 0, sec};
    // 3725 gives 1, 2 and 5. Hours do not roll over into days, so 90000 gives 25, 0 and 0.
    return {sec / 3600, (sec / 60) % 60, sec % 60};
}

std::array<int, 3> Function::SecToFullTime(const std::string& sec) {
    return SecToFullTime(STOI(sec));
}

namespace {
// The whole text, less surrounding white space and one leading '+', as a number of type T.
template <class T>
T ParseWhole(const std::string& text, const char* what) {
    size_t b = text.find_first_not_of(" \t\r\n");
    size_t e = text.find_last_not_of(" \t\r\n");
    const char* first = b == std::string::npos ? text.data() + text.size() : text.data() + b;
    const char* last = b == std::string::npos ? first : text.data() + e + 1;
    if (first != last && *first == '+')
        ++first;
    T value = 0;
    auto [p, ec] = chars::FromChars(first, last, value);
    if (first == last || ec != std::errc() || p != last)
        throw std::invalid_argument("'" + text + "' is not " + what);
    return value;
}
}  // namespace

int Function::STOI(const std::string& text) {
    return ParseWhole<int>(text, "a whole number");
}

float Function::STOF(const std::string& text) {
    return ParseWhole<float>(text, "a number");
}

Vec3 Function::GetQuaternionAngleForLeftLookSprite(Vec3 start, Vec3 target) {
    Vec2 d = Vec2(start.x - target.x, start.y - target.y).Normalized();
    // Rounding can push the normalized x slightly past 1, where acos would give NaN, hence the
    // clamp.
    float angle = std::acos(std::clamp(d.x, -1.0f, 1.0f));
    // The vector runs from target to start, so a target straight to the left gives 0. acos cannot
    // tell up from down; the sign does: straight above gives -90, straight below 90.
    if (target.y >= start.y)
        angle = -angle;
    return {0, 0, angle * 57.29578f};
}

Vec3 Function::GetQuaternionAngleForLeftLookSprite(const GameObject* start,
                                                   const GameObject* target) {
    return GetQuaternionAngleForLeftLookSprite(start->transform.position(),
                                               target->transform.position());
}

Vec3 Function::GetQuaternionAngleForLeftLookSprite(const GameObject* start, Vec3 target) {
    return GetQuaternionAngleForLeftLookSprite(start->transform.position(), target);
}

Vec3 Function::GetQuaternionAngleForLeftLookSprite(Vec3 start, const GameObject* target) {
    return GetQuaternionAngleForLeftLookSprite(start, target->transform.position());
}

Vec3 Function::GetPointOnQuadraticBezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t, float curvature) {
    float u = 1 - t;
    // With curvature 2 this is the ordinary quadratic curve, weighted 0.25, 0.5 and 0.25 at t =
    // 0.5. Other values change the pull of p1, but t = 0 still gives p0 and t = 1 still gives p2.
    return p0 * (u * u) + p1 * (u * curvature * t) + p2 * (t * t);
}

bool Function::ChangeSpriteForSpriteRenderer(GameObject* target, const std::string& filePath,
                                             bool autoAdd, const std::string& sortingLayerName) {
    SpriteRenderer* renderer = target ? target->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer) {
        if (!target || !autoAdd) {
            Log::Error("SpriteRenderer is null");
            return false;
        }
        renderer = target->AddComponent<SpriteRenderer>();
    }
    renderer->sprite = ResourceController::Instance().GetSpriteForKey(filePath, true);
    // An empty layer name keeps the renderer's present layer.
    if (!sortingLayerName.empty())
        renderer->SetSortingLayer(sortingLayerName);
    return true;
}

bool Function::ChangeSpriteForImage(GameObject* target, const std::string& filePath,
                                    bool setNativeSize, bool autoCreate) {
    // Checked before the path is resolved, so no sprite is requested for a target that cannot show
    // it.
    if (!target || (!target->GetComponent<Image>() && !autoCreate)) {
        Log::Error("Image is null");
        return false;
    }
    return ChangeSpriteForImage(target,
                                ResourceController::Instance().GetSpriteForKey(filePath, true),
                                setNativeSize, autoCreate);
}

bool Function::ChangeSpriteForImage(GameObject* target, std::shared_ptr<Sprite> sprite,
                                    bool setNativeSize, bool autoCreate) {
    Image* image = target ? target->GetComponent<Image>() : nullptr;
    if (!image) {
        if (!target || !autoCreate) {
            Log::Error("Image is null");
            return false;
        }
        EnsureRectTransform(target);
        image = target->AddComponent<Image>();
    }
    image->sprite = std::move(sprite);
    // This has to follow the sprite assignment, since the native size is that of the sprite.
    if (setNativeSize)
        image->SetNativeSize();
    return true;
}

void Function::SetScaleForImage(Image* image, Vec2 size) {
    image->transform().localScale = {size.x, size.y, 0};
}

void Function::SetScaleForImage(Image* image, Vec2 size, bool setNativeSize) {
    if (setNativeSize)
        image->SetNativeSize();
    SetScaleForImage(image, size);
}

// Mind the third argument: here it is relativeToAnchor, while in the overload with a single flag
// it is setNativeSize.
void Function::SetScaleForImage(Image* image, Vec2 size, bool relativeToAnchor,
                                bool setNativeSize) {
    if (setNativeSize)
        image->SetNativeSize();
    SetScaleForRectTransform(image->gameObject(), size, relativeToAnchor);
}

void Function::SetScaleForRectTransform(GameObject* obj, Vec2 size, bool relativeToAnchor) {
    // The flag changes what size means: the rect's size delta when set, otherwise a scale factor
    // on top of the present size.
    if (relativeToAnchor)
        EnsureRectTransform(obj)->SetSizeDelta(size);
    else
        obj->transform.localScale = {size.x, size.y, 0};
}

void Function::SetAnchordPositionForRectTransform(GameObject* obj, Vec2 pos, Vec2 anchor) {
    RectTransform* rt = EnsureRectTransform(obj);
    // The anchor argument sets the pivot. Zero means "leave the pivot alone", so a pivot of (0, 0)
    // cannot be requested through this call.
    if (anchor != Vec2{0, 0})
        rt->SetPivot(anchor);
    rt->SetAnchoredPosition(pos);
}

Vec3 Function::MousePositionToCanvasSpace(const Canvas* canvas, Vec2 mousePosition) {
    Camera* cam = Camera::main();
    // Without a main camera the result is the origin; without a canvas the distance counts as 1.
    Vec3 world = cam ? cam->ScreenToWorldPoint(Vec3{mousePosition.x, mousePosition.y, 0}) : Vec3{};
    float distance = canvas ? canvas->planeDistance : 1.0f;
    return {world.x * distance, world.y * distance, 0};
}

bool Function::DistinguishLayerName(const GameObject* obj, std::string_view layerName) {
    return obj && obj->layer == obj->engine().physics.NameToLayer(layerName);
}

GameObject* Function::CreateGameObject(const std::string& name, GameObject* parent,
                                       bool isWorldStay, bool isResetTransform) {
    Engine& engine = Engine::Current();
    GameObject* o = engine.CreateObject(name);
    if (parent)
        o->transform.SetParent(&parent->transform, isWorldStay);
    // The reset comes after parenting, so the object ends exactly on its parent whatever
    // isWorldStay did.
    if (isResetTransform) {
        o->transform.localPosition = {};
        o->transform.localEulerAngles = {};
        o->transform.localScale = {1, 1, 1};
    }
    return o;
}

GameObject* Function::CreateCopiedGameObject(const std::string& name, const std::string& filePath,
                                             GameObject* parent, bool /*isWorldStay*/,
                                             bool isResetTransform) {
    auto tmpl = ResourceController::Instance().GetObjectForKey(filePath, true);
    if (!tmpl)
        return nullptr;
    GameObject* o = tmpl->Instantiate(Engine::Current(), nullptr);
    if (!o)
        return nullptr;
    // The template's own placement, as it was made, before it is moved under the parent.
    Vec3 pos = o->transform.localPosition;
    Vec3 rot = o->transform.localEulerAngles;
    // Cleared before parenting, so the template's offset plays no part in the world placement that
    // SetParent is told to keep.
    o->transform.localPosition = {};
    o->transform.localEulerAngles = {};
    if (parent)
        o->transform.SetParent(&parent->transform, true);
    if (isResetTransform) {
        o->transform.localPosition = {};
        o->transform.localEulerAngles = {};
        o->transform.localScale = {1, 1, 1};
    } else {
        // The template's offsets now apply relative to the new parent. Scale is not put back here:
        // it stays as SetParent left it.
        o->transform.localPosition = pos;
        o->transform.localEulerAngles = rot;
    }
    o->name = name;
    return o;
}

}  // namespace ks
