#pragma once
// A list of callbacks a widget raises (a button's press, a list's new choice).

#include <functional>
#include <utility>
#include <vector>

namespace ks {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    /// Adds a listener; the id removes it again.
    int AddListener(Listener fn) {
        _listeners.push_back({_nextId, std::move(fn)});
        return _nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }
    /// Calls every listener in the order added. A listener may add or remove listeners.
    void Invoke(Args... args) {
        auto copy = _listeners;
        for (auto& [id, fn] : copy)
            if (fn)
                fn(args...);
    }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 1;
};

}  // namespace ks
