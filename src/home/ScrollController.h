#pragma once
// The page strip of the home scene: kitchen, stage and upgrade pages side by side, moved
// by drags, flicks and the tabs, and settling on a page a tenth of the way per frame.

#include <cstdint>

#include "platform/Engine.h"

namespace ks {

class HomeScene;
class HomeUIController;
class RectTransform;
class Button;
class Particle;

/// Which page the strip shows.
enum class HorizontalCenter : int32_t { Left = -1, Middle = 0, Right = 1 };

class ScrollController : public Component {
public:
    /// Pages stand this far apart in the strip; the strip at +offset shows the kitchen.
    static constexpr float PAGE_OFFSET = 2015;
    /// A drag starts moving the strip once one frame moves the finger further than this.
    static constexpr float DRAG_THRESHOLD = 10;
    /// A release whose last movement is longer than this flicks to the next page.
    static constexpr float FLICK_DISTANCE = 100;
    /// A page's width in the strip: a drag over more than half of it goes on to the next page.
    static constexpr float PAGE_WIDTH = 1080;

    Ref<HomeScene> homeScene;
    /// The strip holding the three pages.
    Ref<RectTransform> rectTransform;
    float scrollSens = 1;
    HorizontalCenter horizontalCenter = HorizontalCenter::Middle;
    /// The strip is settling towards the goal.
    bool autoMoveScroll = false;
    /// The last release was a flick (or a tab) that chose a page.
    bool swipe = false;
    /// A drag has started moving the strip.
    bool isScrollMove = false;
    /// The scroll lock: an overlay is open.
    bool popupOn = false;
    /// The stage page's start button, off while the strip moves.
    Ref<Button> startButton;
    Ref<Particle> particle;

    void SetSwipeMiddle();
    void SetSwipeRight();
    void SetSwipeLeft();
    /// Starts the settle towards the goal chosen by SetSwipe*.
    void PlaySwipeMove();
    /// The release step: a flick to a neighbouring page, else the nearest page.
    void Swipe();

    /// The strip's horizontal placement.
    float StripX() const;
    Vec2 goalPoint() const { return _goalPoint; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void DragStep();
    void SettleStep();
    /// A drag over more than half a page settles on the page the finger moved towards.
    void FollowLongDrag();
    /// Snaps to the nearest page when no flick or long drag chose one.
    void ChooseNearestPage();
    void SetStartButton(bool interactable);

    Vec2 _beforePosition, _currentPosition, _move, _pressPosition;
    /// The press of the finger now down went down while the strip was listening.
    bool _pressSeen = false;
    Ref<HomeUIController> _homeUI;
    Vec2 _currentScrollPos, _goalPoint;
    float _horizontalOffset = PAGE_OFFSET;
};

}  // namespace ks
