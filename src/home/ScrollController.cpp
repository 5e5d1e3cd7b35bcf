#include "home/ScrollController.h"

#include <cmath>

#include "home/HomeScene.h"
#include "home/HomeUIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace ks {

void ScrollController::Start() {
    if (!_homeUI && homeScene)
        _homeUI = homeScene->uiController;
}

void ScrollController::OnDisable() {
    _pressSeen = false;
}

float ScrollController::StripX() const {
    return rectTransform ? rectTransform->anchoredPosition().x : 0;
}

void ScrollController::Update() {
    const Input& input = engine().input;
    if (!popupOn) {
        if (input.GetPointerDown()) {
            autoMoveScroll = false;
            swipe = false;
            _currentPosition = input.PointerPosition();
            // A tap is measured from where it went down, not from where the last drag
            // ended: otherwise a tap far from that point would count as a flick.
            _beforePosition = _pressPosition = _currentPosition;
            _pressSeen = true;
        } else if (input.GetPointer()) {
            if (_pressSeen) {
                _beforePosition = _currentPosition;
                _currentPosition = input.PointerPosition();
                DragStep();
            }
        } else if (input.GetPointerUp()) {
            // A release whose press the strip did not see (the tap that ends a story
            // chapter went down while the strip was hidden) is neither a drag nor a flick.
            if (_pressSeen)
                Swipe();
            _pressSeen = false;
        }
    } else if (input.GetPointerUp()) {
        autoMoveScroll = true;
        _pressSeen = false;
    }
    if (autoMoveScroll)
        SettleStep();
}

void ScrollController::DragStep() {
    _move = _currentPosition - _beforePosition;
    if (!isScrollMove) {
        // Measured from where the finger went down, so a slow drag moves the strip too.
        if (std::fabs(_currentPosition.x - _pressPosition.x) > DRAG_THRESHOLD) {
            SetStartButton(false);
            isScrollMove = true;
        }
        return;
    }
    if (!rectTransform)
        return;
    // The strip follows the finger in world units (a hundred placement units each).
    const float dx = _move.x * scrollSens * 0.01f;
    const float x = StripX();
    if (x + dx >= -_horizontalOffset && x + dx <= _horizontalOffset) {
        rectTransform->transform().Translate({dx, 0, 0});
        Vec2 p = rectTransform->anchoredPosition();
        p.x = std::clamp(p.x, -_horizontalOffset, _horizontalOffset);
        rectTransform->SetAnchoredPosition(p);
    }
    SetStartButton(false);
}

void ScrollController::Swipe() {
    const float dx = engine().input.PointerPosition().x - _beforePosition.x;
    if (dx < -FLICK_DISTANCE) {
        if (horizontalCenter == HorizontalCenter::Middle) {
            SetSwipeRight();
            PlaySwipeMove();
        } else if (horizontalCenter == HorizontalCenter::Left) {
            SetSwipeMiddle();
            PlaySwipeMove();
        }
    } else if (dx > FLICK_DISTANCE) {
        if (horizontalCenter == HorizontalCenter::Middle) {
            SetSwipeLeft();
            PlaySwipeMove();
        } else if (horizontalCenter == HorizontalCenter::Right) {
            SetSwipeMiddle();
            PlaySwipeMove();
        }
    }
    if (!swipe && isScrollMove)
        FollowLongDrag();
    if (!swipe)
        ChooseNearestPage();
    isScrollMove = false;
}

void ScrollController::FollowLongDrag() {
    // Where the page the drag started from stands in the strip: +offset for the kitchen.
    const float from = -static_cast<float>(horizontalCenter) * _horizontalOffset;
    const float dragged = StripX() - from;
    if (std::fabs(dragged) <= PAGE_WIDTH * 0.5f)
        return;
    // Past the middle of the page: on to the neighbour the finger moved towards, as a
    // flick goes; from an outer page towards the edge there is none.
    if (dragged > 0 && horizontalCenter == HorizontalCenter::Middle)
        SetSwipeLeft();
    else if (dragged > 0 && horizontalCenter == HorizontalCenter::Right)
        SetSwipeMiddle();
    else if (dragged < 0 && horizontalCenter == HorizontalCenter::Middle)
        SetSwipeRight();
    else if (dragged < 0 && horizontalCenter == HorizontalCenter::Left)
        SetSwipeMiddle();
    else
        return;
    PlaySwipeMove();
}

void ScrollController::ChooseNearestPage() {
    const float x = StripX();
    const float half = _horizontalOffset * 0.5f;
    // If the offset were 1000, x 600 would go to the kitchen and x -499 back to the middle.
    if (x >= half) {
        _goalPoint = {_horizontalOffset, 0};
        horizontalCenter = HorizontalCenter::Left;
        if (_homeUI)
            _homeUI->PushUpKitchenTable();
    } else if (x <= -half) {
        _goalPoint = {-_horizontalOffset, 0};
        horizontalCenter = HorizontalCenter::Right;
        if (_homeUI)
            _homeUI->PushUpUpgradeTable();
    } else {
        _goalPoint = {0, 0};
        horizontalCenter = HorizontalCenter::Middle;
        if (_homeUI)
            _homeUI->PushUpPlayTable();
    }
    // Needed even when the strip already stands on its goal, since SettleStep is what enables the
    // start button again.
    autoMoveScroll = true;
}

void ScrollController::SettleStep() {
    if (!rectTransform)
        return;
    const Vec2 at = rectTransform->anchoredPosition();
    // Each frame covers a tenth of what is left, so the strip slows as it nears: from 100 away it
    // goes to 90, then 81.
    const float step = std::fabs(at.x - _goalPoint.x) / 10;
    const Vec3 moved = Vec3::MoveTowards(Vec3(at), Vec3(_goalPoint), step);
    rectTransform->SetAnchoredPosition(moved.xy());
    // Tenths alone would never quite arrive, so with less than 5 units left it snaps to the goal.
    if (step < 0.5f || moved.xy() == _goalPoint) {
        rectTransform->SetAnchoredPosition(_goalPoint);
        autoMoveScroll = false;
        swipe = false;
        SetStartButton(true);
    }
}

void ScrollController::SetSwipeMiddle() {
    // The tab and centre page already match this goal, so there is nothing to redo.
    if (_goalPoint == Vec2{0, 0})
        return;
    _goalPoint = {0, 0};
    horizontalCenter = HorizontalCenter::Middle;
    if (_homeUI)
        _homeUI->PushUpPlayTable();
}

void ScrollController::SetSwipeRight() {
    if (_goalPoint == Vec2{-_horizontalOffset, 0})
        return;
    _goalPoint = {-_horizontalOffset, 0};
    horizontalCenter = HorizontalCenter::Right;
    if (_homeUI)
        _homeUI->PushUpUpgradeTable();
}

void ScrollController::SetSwipeLeft() {
    if (_goalPoint == Vec2{_horizontalOffset, 0})
        return;
    _goalPoint = {_horizontalOffset, 0};
    horizontalCenter = HorizontalCenter::Left;
    if (_homeUI)
        _homeUI->PushUpKitchenTable();
}

void ScrollController::PlaySwipeMove() {
    _currentScrollPos = {StripX(), 0};
    autoMoveScroll = true;
    // Tells Swipe that a page is already chosen; the next press or the end of the settling clears
    // it.
    swipe = true;
}

void ScrollController::SetStartButton(bool interactable) {
    if (startButton)
        startButton->interactable = interactable;
}

}  // namespace ks
