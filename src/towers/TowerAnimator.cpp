/*
 * Passes the towers' animation calls on to the engine's Animator on the same object. Create adds
 * both components and links them. Without a linked animator commands do nothing, a state query
 * answers false and the length is 0, so callers need no check of their own.
 */
#include "towers/TowerAnimator.h"

#include "platform/anim/Animator.h"

namespace ks {

TowerAnimator* TowerAnimator::Create(GameObject* object, const std::string& path) {
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(path);
    auto* handle = object->AddComponent<TowerAnimator>();
    handle->_animator = animator;
    return handle;
}

void TowerAnimator::SetSpeed(float speed) {
    if (_animator)
        _animator->SetSpeed(speed);
}
void TowerAnimator::Play(const std::string& state) {
    if (_animator)
        _animator->Play(state);
}
void TowerAnimator::SetTrigger(const std::string& trigger) {
    if (_animator)
        _animator->SetTrigger(trigger);
}
bool TowerAnimator::IsCurrentState(const std::string& state) const {
    return _animator && _animator->IsCurrentState(state);
}
float TowerAnimator::length() const {
    return _animator ? _animator->length() : 0.0f;
}
void TowerAnimator::ApplyTriggers() {
    // Advancing by zero seconds lets the animator handle its triggers without moving the animation
    // forward.
    if (_animator)
        _animator->Advance(0);
}
void TowerAnimator::OnEvent(const std::string& name, std::function<void()> handler) {
    if (_animator)
        _animator->AddMessage(name, std::move(handler));
}

}  // namespace ks
