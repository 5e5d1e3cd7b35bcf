#pragma once
// One customer of the line beside the kitchen. Served at the front, it turns round with
// the dish, walks off to the side in four hops and comes back at the end of the line as a
// silhouette; meanwhile the others step up, each to the place before its own.

#include <array>
#include <string>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "restaurant/CustomerState.h"
#include "restaurant/CustomerType.h"
#include "restaurant/KitchenSettings.h"

namespace ks {

class CustomerController;
class Image;
class RectTransform;
class Animator;

class Customer : public Component {
public:
    static constexpr const char* ROTATE_STATE = "CustomerRotateAnimation";
    /// Line places 1 (front) to 6, in the page's placement units.
    static constexpr std::array<Vec2, 6> CUSTOMER_POSITIONS = {Vec2{-129, 543}, Vec2{-55, 574},
                                                               Vec2{-167, 580}, Vec2{-71, 528},
                                                               Vec2{-121, 572}, Vec2{-50, 613}};
    /// The hops of the walk-off, the first on the front place.
    static constexpr std::array<Vec2, 4> GET_POSITIONS = {Vec2{-129, 543}, Vec2{-329, 543},
                                                          Vec2{-529, 543}, Vec2{-729, 543}};
    static constexpr Color LOW_GRAY = Color::Rgb255(178, 178, 178);
    static constexpr Color HIGH_GRAY = Color{0.4f, 0.4f, 0.4f, 1};

    Ref<CustomerController> controller;
    Ref<Image> customerImage;
    Ref<RectTransform> rectTransform;
    CustomerState state = CustomerState::Wait;
    CustomerType customerType = CustomerType::Black;
    Ref<Animator> animator;
    Color lowGray = LOW_GRAY;
    Color highGray = HIGH_GRAY;
    /// The place last given.
    int32_t idx = 0;

    void Awake() override;
    void Update() override;

    /// Takes its first place in the line.
    void InitCustomer(int count);
    /// Takes the dish (GetFood) or walks up to place `count` (MoveFront).
    void Move(CustomerState newState, int count);
    /// A random look, never that of the customer at list index 2 nor its own before.
    void SetRandomTypeCustomer();
    /// The silhouette, a little smaller.
    void SetBlackCustomer();
    /// Halfway through the turn: the back is shown.
    void ChangeRotateImage();
    /// The turn is over: the walk-off begins.
    void EndRotateAnimation();
    void MoveCustomerPosition();
    void ReturnFadeAnimation();
    /// Back at the end of the line, fading in as a silhouette.
    void ReturnCustomerLine();
    /// The picture of its type: look 1 faces the kitchen, look 2 is turned round.
    void GetSprite(int look);

    Vec2 Position() const;

private:
    void Place(Vec2 p);
    std::array<Vec2, 6> _customerPositions = CUSTOMER_POSITIONS;
    std::array<Vec2, 4> _getPositions = GET_POSITIONS;
    std::string _customerSpritePath = KitchenSettings::CUSTOMER_SPRITE_BASE;
    void SetScale(float scale);
    Routine WalkOff();
    Vec2 _goalPosition{0, 0};
    float _scale = 1;
    float _hop = -1;  // seconds into the hop after a placement; < 0: standing
};

}  // namespace ks
