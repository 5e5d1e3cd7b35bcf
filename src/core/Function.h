#pragma once
// Small helpers used all over the game: resource path builders, zero-padded numbers,
// seconds split into hours/minutes/seconds, 2D geometry and scene-object conveniences.

#include <array>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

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
