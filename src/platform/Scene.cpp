/*
 * Lists a scene's living root objects and runs the handlers waiting on an asynchronous operation.
 */
#include "platform/Scene.h"

#include "platform/GameObject.h"

namespace ks {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* o : _roots)
        if (o->IsAlive())
            out.push_back(o);
    return out;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (_done) {
        handler(*this);
        return;
    }
    _completed.push_back(std::move(handler));
}

void AsyncOperation::Finish() {
    _progress = 1;
    _done = true;
    // Taken out before the calls: with _done already set, a handler that registers another runs it
    // at once and leaves this list alone.
    auto handlers = std::move(_completed);
    _completed.clear();
    for (auto& h : handlers)
        h(*this);
}

}  // namespace ks
