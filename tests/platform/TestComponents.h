/*
 * Recorder appends a "tag.Callback" line to a journal that several recorders can share, so one
 * list shows the order of calls across objects. Only then picks out the lines of one tag in their
 * original order.
 */
#pragma once
// Components that write what happens to them into a shared journal.

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace ks::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal* journal, std::string tag) : _j(journal), _tag(std::move(tag)) {}
    // Optional hooks, run after the callback's own line is written, so whatever they set off is
    // journaled behind it.
    std::function<void()> onAwake, onStart, onUpdate, onDestroy;

    void Awake() override {
        Note("Awake");
        if (onAwake)
            onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart)
            onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy)
            onDestroy();
    }

private:
    void Note(const char* what) { _j->push_back(_tag + "." + what); }
    Journal* _j;
    std::string _tag;
};

// Matches at the start of a line only. Ending the prefix with the dot, as in "Game.", keeps out
// longer tags that begin alike.
inline std::vector<std::string> Only(const Journal& j, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : j)
        if (e.rfind(prefix, 0) == 0)
            out.push_back(e);
    return out;
}

}  // namespace ks::test
