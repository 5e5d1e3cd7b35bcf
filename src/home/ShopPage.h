#pragma once
// The shop: gold for a watched advert. (A framed empty page until it is built.)

#include "platform/Engine.h"

namespace ks {

class HomeScene;

class ShopPage : public Component {
public:
    HomeScene* homeScene = nullptr;
};

}  // namespace ks
