#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"

namespace ks {

GameObject::GameObject(Engine& engine, std::string name_)
    : name(std::move(name_)), _engine(&engine) {}

GameObject::~GameObject() {
    // Components die first so their handles read empty before the object's do.
    _components.clear();
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value)
        return;
    _activeSelf = value;
    Transform* p = transform.parent();
    RefreshActive(p ? p->gameObject()->_activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy)
        return;
    _activeInHierarchy = now;
    if (now)
        _engine->Activate(this);
    else
        _engine->Deactivate(this);
    // Children as they are now; a callback above may have re-parented some.
    std::vector<Transform*> kids = transform.children().ToVector();
    for (Transform* k : kids)
        if (k->parent() == &transform)
            k->gameObject()->RefreshActive(_activeInHierarchy);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    // A remembered miss for this type would otherwise hide the new component from GetComponent.
    ForgetLookup();
    if (_activeInHierarchy && !_pendingDestroy)
        _engine->AwakeAndEnable(raw);
}

void GameObject::OnParentChanged() {
    _engine->DetachFromScene(this);
    Transform* p = transform.parent();
    if (p) {
        _scene = p->gameObject()->_scene;
    } else if (_scene) {
        _scene->_roots.push_back(this);
    }
    RefreshActive(p ? p->gameObject()->_activeInHierarchy : true);
}

GameObject* GameObject::Find(std::string_view path) const {
    Transform* t = transform.Find(path);
    return t ? t->gameObject() : nullptr;
}

bool GameObject::SendMessage(std::string_view message) {
    bool any = false;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_pendingDestroy)
            continue;
        // The |= does not short-circuit, so later components get the message even after one has
        // answered.
        _engine->SafeCall(c, "SendMessage", [&] { any |= c->ReceiveMessage(message); });
    }
    return any;
}

}  // namespace ks
