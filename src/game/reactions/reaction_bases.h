#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/reactions.h"

namespace vorn {

/// The bases of reactions, one for each thing that can happen to an object. Nobody registers a reaction: whoever
/// raises the event calls all that sit on its object at that moment, disabled ones too.
class OnInteract : public Component, public virtual IOnInteract {};
class OnSelect : public Component, public virtual IOnSelect {};
class OnGrab : public Component, public virtual IOnGrab {};
class OnDrop : public Component, public virtual IOnDrop {};
class OnConsume : public Component, public virtual IOnConsume {};
class OnFill : public Component, public virtual IOnFill {};
class OnCraft : public Component, public virtual IOnCraft {};
class OnCollision : public Component, public virtual IOnCollision {};

}  // namespace vorn
