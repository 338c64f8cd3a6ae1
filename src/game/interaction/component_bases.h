#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/context_buttons.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/reactions.h"

namespace vorn {

/// Reacts both to the grab and to the drop of its item.
class OnGrabDrop : public Component, public virtual IOnGrab, public virtual IOnDrop {};

/// One of the conditions of a context button.
class ShowViewCondition : public Component, public virtual IShowViewCondition {};

/// Where a reaction gets the item that it makes appear.
class AppearItemSource : public Component, public virtual IAppearItemSource {};

}  // namespace vorn
