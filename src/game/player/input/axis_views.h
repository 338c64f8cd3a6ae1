#pragma once

namespace vorn {

class TypeRegistry;

/// The views that walk and look: the joystick and the look pad, the movement keys and the mouse.
void RegisterAxisViews(TypeRegistry& types);

}  // namespace vorn
