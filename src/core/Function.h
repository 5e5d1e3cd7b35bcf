#pragma once
// Small helpers used all over the game: resource path builders, zero-padded numbers,
// seconds split into hours/minutes/seconds, 2D geometry and scene-object conveniences.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

class Canvas;
class Image;
struct Sprite;

class Function {
public:
    // --- paths ---
    /// The tower's front picture: "Sprites/Towers/N/NFrontIdle01".
    static std::string GetTowerFaceSpritePath(const std::string& name);
    /// The builder picture of a grade, the grade written with at least two digits.
    static std::string GetBuilderPathWithGrade(int level);

    // --- numbers and time ---
    /// The value with at least `count` digits, zero-padded after any minus sign.
    /// A count of 0 or less is a caller fault: it is logged and the plain text returned.
    static std::string IntToDigitString(int value, int count);
    /// The value with at least one integer digit and exactly `count` decimals (halves
    /// round away from zero, on the number as it is written).
    static std::string FloatToDigitString(float value, int count);
    /// [hours, minutes, seconds]; hours are unbounded. A negative input gives [0, 0, input].
    static std::array<int, 3> SecToFullTime(int sec);
    static std::array<int, 3> SecToFullTime(const std::string& sec);
    /// The text as a whole number or a decimal; std::invalid_argument when it is not one.
    static int STOI(const std::string& text);
    static float STOF(const std::string& text);

    // --- geometry (the x-y plane; z ignored) ---
    /// Euler angles (degrees, about z) that turn a sprite drawn facing left (-x) so that
    /// it faces from start towards target. Coinciding points give a -90 degree turn.
    static Vec3 GetQuaternionAngleForLeftLookSprite(Vec3 start, Vec3 target);
    static Vec3 GetQuaternionAngleForLeftLookSprite(const GameObject* start,
                                                    const GameObject* target);
    static Vec3 GetQuaternionAngleForLeftLookSprite(const GameObject* start, Vec3 target);
    static Vec3 GetQuaternionAngleForLeftLookSprite(Vec3 start, const GameObject* target);
    /// (1-t)^2 p0 + (1-t) curvature t p1 + t^2 p2; curvature 2 is the plain quadratic Bezier.
    static Vec3 GetPointOnQuadraticBezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t, float curvature);

    // --- scene objects ---
    /// Sets the sprite at `filePath` (through the resource cache) on the target's sprite
    /// renderer, adding one with `autoAdd`; without a renderer logs "SpriteRenderer is null"
    /// and returns false. A non-empty `sortingLayerName` moves it to that layer.
    static bool ChangeSpriteForSpriteRenderer(GameObject* target, const std::string& filePath,
                                              bool autoAdd = false,
                                              const std::string& sortingLayerName = "");
    /// The same for an interface image ("Image is null"); `setNativeSize` then gives the
    /// image the sprite's own size.
    static bool ChangeSpriteForImage(GameObject* target, const std::string& filePath,
                                     bool setNativeSize = false, bool autoCreate = false);
    static bool ChangeSpriteForImage(GameObject* target, std::shared_ptr<Sprite> sprite,
                                     bool setNativeSize = false, bool autoCreate = false);
    /// The image's local scale becomes (size.x, size.y, 0).
    static void SetScaleForImage(Image* image, Vec2 size);
    static void SetScaleForImage(Image* image, Vec2 size, bool setNativeSize);
    /// With `relativeToAnchor` the rectangle's size beyond its anchors becomes `size`;
    /// otherwise its local scale, as above.
    static void SetScaleForImage(Image* image, Vec2 size, bool relativeToAnchor,
                                 bool setNativeSize);
    static void SetScaleForRectTransform(GameObject* obj, Vec2 size, bool relativeToAnchor);
    /// A non-zero `anchor` becomes the rectangle's pivot; then it moves to `pos`.
    static void SetAnchordPositionForRectTransform(GameObject* obj, Vec2 pos, Vec2 anchor);
    /// The main camera's world point under a screen position, times the canvas's plane
    /// distance (x and y kept).
    static Vec3 MousePositionToCanvasSpace(const Canvas* canvas, Vec2 mousePosition);
    /// Whether the animator's current state on that layer has that name.
    template <class A>
    static bool IsCurrentAnimationName(const A* animator, const std::string& name,
                                       int layerIndex = 0) {
        return animator && animator->IsCurrentState(name, layerIndex);
    }
    /// Whether the object lies on the layer of that name.
    static bool DistinguishLayerName(const GameObject* obj, std::string_view layerName);
    /// A new empty object, under `parent` when one is given.
    static GameObject* CreateGameObject(const std::string& name, GameObject* parent = nullptr,
                                        bool isWorldStay = false, bool isResetTransform = true);
    /// A copy of the object template at `filePath` (through the resource cache), made at
    /// the world origin, then placed under `parent`. nullptr when there is no such template.
    static GameObject* CreateCopiedGameObject(const std::string& name, const std::string& filePath,
                                              GameObject* parent = nullptr,
                                              bool isWorldStay = false,
                                              bool isResetTransform = true);

    /// The object's component of that kind, else a new one.
    template <class T>
    static T* AddComponent(GameObject* obj) {
        if (T* t = obj->GetComponent<T>())
            return t;
        return obj->AddComponent<T>();
    }
    /// The component of that kind in the named scene object or its children.
    template <class T>
    static T* FindComponent(std::string_view name) {
        GameObject* o = Engine::Current().Find(name);
        return o ? o->GetComponentInChildren<T>() : nullptr;
    }
    template <class T>
    static T* CreateGameObject(const std::string& name, GameObject* parent = nullptr,
                               bool isWorldStay = false, bool isResetTransform = true) {
        return AddComponent<T>(CreateGameObject(name, parent, isWorldStay, isResetTransform));
    }
    template <class T>
    static T* CreateCopiedGameObject(const std::string& name, const std::string& filePath,
                                     GameObject* parent = nullptr, bool isWorldStay = false,
                                     bool isResetTransform = true) {
        GameObject* o =
            CreateCopiedGameObject(name, filePath, parent, isWorldStay, isResetTransform);
        return o ? o->GetComponentInChildren<T>(true) : nullptr;
    }
};

}  // namespace ks
