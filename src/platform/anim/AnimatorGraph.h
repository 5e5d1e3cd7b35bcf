#pragma once
// The states of a sprite animation, read from a data file under resources/ (one per
// object template), for example resources/Animations/Towers/A01.json:
//   {"defaultState": "Idle",
//    "states": [
//      {"name": "Idle", "length": 1.0, "loop": true,
//       "frames": ["Sprites/Towers/A01/A01FrontIdle01", "Sprites/Towers/A01/A01FrontIdle02"]},
//      {"name": "Attack", "length": 0.6, "speed": 1, "loop": false,
//       "frames": ["Sprites/Towers/A01/A01Attack01", "Sprites/Towers/A01/A01Attack02"],
//       "events": [{"time": 0.3, "function": "Shot"}]}],
//    "transitions": [
//      {"from": "Idle", "to": "Attack", "trigger": "Attack"},
//      {"from": "Attack", "to": "Idle", "exitTime": 1.0},
//      {"from": "*", "to": "Die", "trigger": "Die"}]}
// Frames share the state's length evenly; "Sheet#Name" names a sprite of a sheet. An event
// calls the named operation on the object (GameObject::SendMessage) when the state's time
// passes it, on every loop. A transition with a trigger fires when the trigger is set;
// one with an exit time when the state's normalised time reaches it; "*" is any state.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ks {

struct AnimationEvent {
    float time = 0;  // seconds into the state (at speed 1)
    std::string function;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    float speed = 1;
    bool loop = true;
    std::vector<std::string> frames;
    std::vector<AnimationEvent> events;  // by time
};

struct AnimatorTransition {
    std::string from;  // "*": any state
    std::string to;
    std::string trigger;            // empty: none needed
    std::optional<float> exitTime;  // normalised time
};

struct AnimatorGraph {
    std::string path;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int StateIndex(const std::string& name) const;
    /// Reads a controller; nullptr with error set when the file is malformed (bad JSON,
    /// a transition to a state that does not exist, two states of one name, a length of 0).
    static std::shared_ptr<AnimatorGraph> Parse(const std::string& path, const std::string& json,
                                                std::string& error);
};

}  // namespace ks
