#include "platform/timeline/TimelineChapter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/json/Json.h"

namespace ks {

float ApplyEase(Ease ease, float t) {
    // Progress outside 0..1 is held at the nearer end, so a late or early time can't run the curve
    // past its key.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Step:
            // Holds the earlier key's value for the whole span and jumps on arrival.
            return t < 1 ? 0.0f : 1.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The two halves meet at 0.5 with value 0.5; at t = 0.75 the second gives 1 - 2 *
            // 0.0625 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        case Ease::OutBack: {
            // Overshoots a little and settles: a character popping into place.
            const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1;
            // The result passes 1 on the way: at t = 0.5, u is -0.5 and the sum is about 1.088, so
            // a move from -3 to 0 is then near 0.26. Callers must accept values above 1.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// Names match exactly, including case; an unknown one gives nullopt, which Parse turns into an
// error.
std::optional<Ease> ParseEase(std::string_view name) {
    static const std::pair<std::string_view, Ease> names[] = {
        {"linear", Ease::Linear},       {"step", Ease::Step},
        {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad}, {"inCubic", Ease::InCubic},
        {"outCubic", Ease::OutCubic},   {"inOutCubic", Ease::InOutCubic},
        {"inOutSine", Ease::InOutSine}, {"outBack", Ease::OutBack},
    };
    for (auto& [n, e] : names)
        if (n == name)
            return e;
    return std::nullopt;
}

namespace {

std::optional<TimelineProperty> ParseProperty(std::string_view name) {
    if (name == "position")
        return TimelineProperty::Position;
    if (name == "scale")
        return TimelineProperty::Scale;
    if (name == "alpha")
        return TimelineProperty::Alpha;
    if (name == "sprite")
        return TimelineProperty::Sprite;
    if (name == "text")
        return TimelineProperty::Text;
    return std::nullopt;
}

bool ReadVector(const JsonValue& v, TimelineProperty property, Vec3& out) {
    if (v.IsNumber()) {
        const float x = static_cast<float>(v.Number());
        if (!std::isfinite(x))
            return false;
        if (property == TimelineProperty::Position)
            return false;  // a place needs x and y
        out = property == TimelineProperty::Scale ? Vec3{x, x, 1} : Vec3{x, 0, 0};
        return true;
    }
    if (!v.IsArray() || property == TimelineProperty::Alpha)
        return false;
    const auto& items = v.Items();
    if (items.size() < 2 || items.size() > 3)
        return false;
    // An omitted z takes the neutral value: a scale of [2, 3] becomes (2, 3, 1), a position of [2,
    // 3] becomes (2, 3, 0).
    float c[3] = {0, 0, property == TimelineProperty::Scale ? 1.0f : 0.0f};
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].IsNumber() || !std::isfinite(items[i].Number()))
            return false;
        c[i] = static_cast<float>(items[i].Number());
    }
    out = {c[0], c[1], c[2]};
    return true;
}

}  // namespace

namespace {

// One key of a track; false with the reason when it is not one. Keys must come in time order.
bool ReadKey(const JsonValue& k, const TimelineTrack& track, const std::string& at,
             TimelineKey& key, std::string& error) {
    const JsonValue* time = k.Get("t");
    if (!time || !time->IsNumber() || !std::isfinite(time->Number()) || time->Number() < 0) {
        error = at + ": \"t\" must be a number of seconds from 0";
        return false;
    }
    key.time = time->Number();
    if (!track.keys.empty() && key.time < track.keys.back().time) {
        error = at + ": keys must be in time order";
        return false;
    }
    const JsonValue* v = k.Get("v");
    const bool discrete =
        track.property == TimelineProperty::Sprite || track.property == TimelineProperty::Text;
    if (!v || (discrete ? !v->IsString() : !ReadVector(*v, track.property, key.vector))) {
        error = at + ": \"v\" has the wrong shape for this property";
        return false;
    }
    if (discrete)
        key.value = v->AsString();
    if (k.Has("ease")) {
        auto ease = ParseEase(k.StringAt("ease"));
        if (!ease) {
            error = at + ": unknown ease \"" + k.StringAt("ease") + "\"";
            return false;
        }
        key.ease = *ease;
    }
    return true;
}

// One track with its keys; `end` grows to the track's last key.
bool ReadTrack(const JsonValue& t, const std::string& where, TimelineTrack& track, double& end,
               std::string& error) {
    track.target = t.StringAt("target");
    if (track.target.empty()) {
        error = where + ": no \"target\"";
        return false;
    }
    auto property = ParseProperty(t.StringAt("property"));
    if (!property) {
        error = where + ": property \"" + t.StringAt("property") +
                "\" is not one of position, scale, alpha, sprite, text";
        return false;
    }
    track.property = *property;
    const JsonValue* keys = t.Get("keys");
    if (!keys || !keys->IsArray() || keys->Items().empty()) {
        error = where + ": needs a non-empty \"keys\" array";
        return false;
    }
    for (size_t ki = 0; ki < keys->Items().size(); ++ki) {
        TimelineKey key;
        if (!ReadKey(keys->Items()[ki], track, where + " key " + std::to_string(ki), key, error))
            return false;
        end = std::max(end, key.time);
        track.keys.push_back(std::move(key));
    }
    return true;
}

}  // namespace

std::shared_ptr<TimelineChapter> TimelineChapter::Parse(std::string_view json, std::string& error) {
    auto doc = JsonTryParse(json, error);
    if (!doc)
        return nullptr;
    if (!doc->IsObject()) {
        error = "a chapter is a JSON object";
        return nullptr;
    }
    const JsonValue* tracks = doc->Get("tracks");
    if (!tracks || !tracks->IsArray()) {
        error = "a chapter needs a \"tracks\" array";
        return nullptr;
    }
    auto chapter = std::make_shared<TimelineChapter>();
    double end = 0;
    for (size_t ti = 0; ti < tracks->Items().size(); ++ti) {
        TimelineTrack track;
        if (!ReadTrack(tracks->Items()[ti], "track " + std::to_string(ti), track, end, error))
            return nullptr;
        chapter->tracks.push_back(std::move(track));
    }
    const double length = doc->NumberAt("length", end);
    if (!std::isfinite(length) || length < 0) {
        error = "\"length\" must be a number of seconds";
        return nullptr;
    }
    chapter->length = std::max(length, end);
    return chapter;
}

std::shared_ptr<TimelineChapter> TimelineChapter::Load(const Resources& resources,
                                                       std::string_view path) {
    auto text = resources.LoadText(path);
    if (!text) {
        // A missing chapter is logged as a warning, a malformed one as an error; the caller sees
        // nullptr for both.
        Log::Warning("timeline chapter not found: " + std::string(path));
        return nullptr;
    }
    std::string error;
    auto chapter = Parse(*text, error);
    if (!chapter) {
        Log::Error("timeline chapter " + std::string(path) + ": " + error);
        return nullptr;
    }
    chapter->name = std::string(path);
    return chapter;
}

}  // namespace ks
