#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/reactions.h"

namespace vorn {

/// The bases of reactions, one for each thing that can happen to an object. Nobody registers a reaction: whoever
/// raises the event calls all that sit on its object at that moment, disabled ones too.
class OnInteract : public Component, public virtual IOnInteract {};
class OnSelect : public Component, public virtual IOnSelect {};
class OnDrop : public Component, public virtual IOnDrop {};
class OnConsume : public Component, public virtual IOnConsume {};
class OnFill : public Component, public virtual IOnFill {};
class OnCraft : public Component, public virtual IOnCraft {};
class OnCollision : public Component, public virtual IOnCollision {};

/// Most reactions to a grab mind nothing else that happens in the hand.
class OnGrab : public Component, public virtual IOnGrab {
public:
    void DoOnUpdate() override {}
    void DoOnHide() override {}
    void DoOnShow() override {}
};

/// A reaction to a use that is over at once, and so never keeps its object busy.
class InstantOnInteract : public OnInteract {
public:
    // A coroutine, so that an error ends the task and the reactions behind this one still start.
    Task<> DoOnInteract(CancellationToken) final {
        React();
        co_return;
    }

protected:
    virtual void React() = 0;
};

}  // namespace vorn
