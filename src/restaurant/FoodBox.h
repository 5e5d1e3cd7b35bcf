#pragma once
// The box on the completion panel that the finished dish is packed into. Its animator
// plays the packing; the box moves the dish and the lid along the animation's time, and
// the animation's last moment lets the panel's collect button be touched.

#include "platform/Engine.h"

namespace ks {

class CompletePanel;
class Image;
class Animator;

class FoodBox : public Component {
public:
    static constexpr const char* PACKING_STATE = "PackingBoxAnimation";
    /// Where the dish and the lid rest in the packed box, above the box's centre.
    static constexpr float DISH_REST_Y = 10;
    static constexpr float LID_REST_Y = 40;

    Ref<CompletePanel> completePanel;
    /// The dish inside the box.
    Ref<Image> foodImage;
    /// The box body, in front of the dish, and the lid that closes over it.
    Ref<Image> underBoxImage;
    Ref<Image> upBoxImage;
    Ref<Animator> boxAnimator;
    /// The box's size on its panel; the packing squashes it around this.
    float scale = 1;

    void Start() override;
    void Update() override;

    /// Plays the packing from its start.
    void PlayPackingAnimation();
    /// Called by the animation at its end.
    void EndPackingAnimation();

private:
    void Pose(float t);
};

}  // namespace ks
