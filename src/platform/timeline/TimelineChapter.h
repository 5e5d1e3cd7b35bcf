#pragma once
// A story chapter as data: tracks that each move one property of one object through
// keyframes. Read from a JSON file:
//   { "length": 6,
//     "tracks": [ { "target": "Chef", "property": "position",
//                   "keys": [ { "t": 0, "v": [0, -3] }, { "t": 2, "v": [0, 0], "ease": "outBack" }
//                   ] } ] }
// Properties: position and scale (numbers or [x, y(, z)]; a single scale number is uniform),
// alpha (0..1), sprite (a sprite path) and text (the label itself). A key's ease shapes
// the way into that key from the one before.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace ks {

class Resources;

enum class TimelineProperty { Position, Scale, Alpha, Sprite, Text };

enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack
};

/// Shapes 0..1 progress.
float ApplyEase(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

struct TimelineKey {
    double time = 0;
    Vec3 vector;        // position, scale, alpha (in x)
    std::string value;  // sprite, text
    Ease ease = Ease::Linear;
};

struct TimelineTrack {
    std::string target;  // object path under the player's binding root
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;  // in time order
};

class TimelineChapter {
public:
    std::string name;
    /// Seconds at speed 1; the end of the last key unless the file says more.
    double length = 0;
    std::vector<TimelineTrack> tracks;

    /// Reads a chapter; nullptr and a message naming the track and key when malformed.
    static std::shared_ptr<TimelineChapter> Parse(std::string_view json, std::string& error);
    /// A chapter at an extensionless resource path; nullptr with the reason in the log.
    static std::shared_ptr<TimelineChapter> Load(const Resources& resources, std::string_view path);
};

}  // namespace ks
