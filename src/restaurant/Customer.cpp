/*
 * Moves and draws one customer through a serving. For the front customer, Move plays the turn,
 * whose messages swap the picture and then start the WalkOff coroutine; the others get a goal that
 * Update approaches frame by frame. WalkOff calls back into the controller twice: once to move the
 * line up and pay, once at the end to reorder the list. The state member tells Update whether to
 * walk or fade, while the turn and the hop are drawn independently of it.
 */
#include "restaurant/Customer.h"

#include <algorithm>
#include <cmath>

#include "core/ResourceController.h"
#include "core/TimeController.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "restaurant/CustomerController.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

namespace {

constexpr float MOVE_SPEED = 500;  // placement units per second of game time
constexpr float FADE_SPEED = 5;    // opacity per second: back in the line in 0.2 s
constexpr float WALK_PAUSE = 0.5f;
// Each placement of the walk-off shows as a little hop of the figure.
constexpr float HOP_TIME = 0.25f, HOP_HEIGHT = 28;

}  // namespace

void Customer::Awake() {
    if (!rectTransform)
        rectTransform = gameObject()->GetComponent<RectTransform>();
    // The turn-round animation plays on this object and calls these on its way.
    AddMessage("ChangeRotateImage", [this] { ChangeRotateImage(); });
    // The message names are matched as strings, so they must stay equal to those the animation
    // sends.
    AddMessage("EndRotateAnimation", [this] { EndRotateAnimation(); });
}

Vec2 Customer::Position() const {
    return rectTransform ? rectTransform->anchoredPosition() : Vec2{};
}

void Customer::Place(Vec2 p) {
    if (rectTransform)
        rectTransform->SetAnchoredPosition(p);
}

// The count is a zero-based list index: 0 is the front, 1 and 2 are tinted darker, and from 3 on
// the customers are silhouettes. An index of 6 or more makes at() throw.
void Customer::InitCustomer(int count) {
    idx = count;
    // Everyone starts on the place of their index, front first, with the place's tint.
    Place(_customerPositions.at(static_cast<size_t>(count)));
    if (customerImage)
        customerImage->color = count == 1 ? lowGray : count == 2 ? highGray : Color::White();
    if (count <= 2)
        SetRandomTypeCustomer();
    else
        SetBlackCustomer();
}

// The count is the list index before the step, so the tints are those InitCustomer gives one index
// lower: the customer at index 2 moves to place 1 and takes lowGray.
void Customer::Move(CustomerState newState, int count) {
    idx = count;
    if (customerImage) {
        if (count == 1)
            customerImage->color = Color::White();
        else if (count == 2)
            customerImage->color = lowGray;
        else if (count == 3)
            customerImage->color = highGray;
    }
    if (newState == CustomerState::GetFood) {
        state = CustomerState::GetFood;
        if (animator)
            animator->Play(ROTATE_STATE);
    } else if (newState == CustomerState::MoveFront) {
        state = CustomerState::MoveFront;
        _goalPosition = _customerPositions.at(static_cast<size_t>(count - 1));
        // Takes the first step at once instead of waiting for the next Update.
        MoveCustomerPosition();
        // Index 3 is the first silhouette; stepping to place 2 reveals it as a real customer.
        if (count == 3)
            SetRandomTypeCustomer();
    }
}

void Customer::SetRandomTypeCustomer() {
    const CustomerType before = customerType;
    // During a move-up the list is not yet rotated, so index 2 is still the customer directly
    // ahead of the one being revealed, and the two neighbours never match.
    const CustomerType third =
        controller && controller->customerList.size() > 2 && controller->customerList[2]
            ? controller->customerList[2]->customerType
            : before;
    CustomerType drawn;
    // Redraws until the type differs from both, so the range must hold at least three types for
    // the loop to end.
    do {
        drawn = static_cast<CustomerType>(engine().random.Range(0, CUSTOMER_TYPE_COUNT));
    } while (drawn == third || drawn == before);
    customerType = drawn;
    GetSprite(1);
    SetScale(1);
}

void Customer::SetBlackCustomer() {
    customerType = CustomerType::Black;
    GetSprite(1);
    SetScale(0.85f);
}

void Customer::SetScale(float scale) {
    _scale = scale;
    if (customerImage)
        customerImage->transform().localScale = {scale, scale, 1};
}

void Customer::GetSprite(int look) {
    if (customerImage)
        customerImage->sprite = ResourceController::Instance().GetSpriteForKey(
            _customerSpritePath + CustomerTypeName(customerType) + std::to_string(look));
}

void Customer::ChangeRotateImage() {
    GetSprite(2);
}

void Customer::EndRotateAnimation() {
    StartCoroutine(WalkOff());
}

Routine Customer::WalkOff() {
    Place(_getPositions[0]);
    co_await WaitSeconds(WALK_PAUSE);
    // Called while this customer is still at list index 0, because the controller moves everyone
    // from index 1 on.
    if (controller)
        controller->CustomerMoveAnimation2();
    for (size_t step = 1; step < _getPositions.size(); ++step) {
        Place(_getPositions[step]);
        _hop = 0;
        co_await WaitSeconds(WALK_PAUSE);
    }
    ReturnCustomerLine();
}

// Puts the customer on the last place, fully transparent, so the jump across the screen is not
// seen. SetBlackCustomer also restores look 1 after the turned-round picture.
void Customer::ReturnCustomerLine() {
    if (customerImage)
        customerImage->color = Color::Clear();
    Place(_customerPositions[5]);
    _hop = -1;
    state = CustomerState::Return;
    SetBlackCustomer();
    if (controller)
        controller->TranslateCustomer();
}

void Customer::MoveCustomerPosition() {
    Vec2 at = Position();
    // From the second place to the front is about 80 units, so the walk takes around 0.16 s. The
    // exact comparison below works because MoveTowards ends on the goal itself.
    Vec3 next = Vec3::MoveTowards({at.x, at.y, 0}, {_goalPosition.x, _goalPosition.y, 0},
                                  TimeController::Instance().DeltaTime() * MOVE_SPEED);
    Place({next.x, next.y});
    if (next.x == _goalPosition.x && next.y == _goalPosition.y)
        state = CustomerState::Wait;
}

void Customer::ReturnFadeAnimation() {
    if (!customerImage)
        return;
    Color& c = customerImage->color;
    // Adding a full 1 brings the colour to white in the first frame, so only the opacity fades.
    c.r = std::min(1.0f, c.r + 1);
    c.g = std::min(1.0f, c.g + 1);
    c.b = std::min(1.0f, c.b + 1);
    c.a += TimeController::Instance().DeltaTime() * FADE_SPEED;
    if (c.a >= 1) {
        c.a = 1;
        state = CustomerState::Wait;
    }
}

void Customer::Update() {
    if (state == CustomerState::MoveFront)
        MoveCustomerPosition();
    else if (state == CustomerState::Return)
        ReturnFadeAnimation();

    // The turn: the figure narrows to its edge, shows its back, and widens again.
    float turn = 1;
    // The cosine runs from 1 through 0 at half time to -1; its absolute value gives the width, and
    // the 0.05 floor keeps the figure from vanishing at the edge.
    if (animator && animator->IsCurrentState(ROTATE_STATE))
        turn = std::max(0.05f, std::fabs(std::cos(animator->normalizedTime() * 3.14159265f)));
    transform().localScale = {turn, 1, 1};

    float lift = 0;
    if (_hop >= 0) {
        _hop += TimeController::Instance().DeltaTime();
        // The lift is half a sine wave, peaking at 28 units after 0.125 s. A hop ends well within
        // the 0.5 s pause, before the next placement.
        if (_hop >= HOP_TIME)
            _hop = -1;
        else
            lift = std::sin(_hop / HOP_TIME * 3.14159265f) * HOP_HEIGHT;
    }
    // Lifts only the image, so the customer's own position, which the walking code reads, is
    // unaffected.
    if (customerImage)
        if (auto* rt = customerImage->rectTransform())
            rt->SetAnchoredPosition({0, lift});
}

}  // namespace ks
