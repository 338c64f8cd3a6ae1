#pragma once

namespace vorn {

/// What a joystick, a look pad or the keyboard asks for. Right and forward are positive.
struct BidimensionalInput {
    float horizontal = 0;
    float vertical = 0;

    bool operator==(const BidimensionalInput&) const = default;
};

}  // namespace vorn
