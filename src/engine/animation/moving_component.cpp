/*
 * Holds a connection to the phase only while there is work. A Wake during Advance outlasts its
 * answer of false, because the flag is cleared before the call and read after it.
 */
#include "engine/animation/moving_component.h"

namespace vorn {

void MovingComponent::Wake() {
    wokenDuringVisit = true;
    if (!IsAwake()) visits = GetWorld().At(phase).Connect(this, &MovingComponent::Visit);
}

void MovingComponent::Visit() {
    wokenDuringVisit = false;
    bool goesOn = false;
    GetWorld().Guard([&] { goesOn = Advance(); }, this);
    if (!goesOn && !wokenDuringVisit) visits.Disconnect();
}

}  // namespace vorn
