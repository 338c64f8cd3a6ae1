#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/weapons.h"

namespace vorn {

/// Reacts when the trap on its object catches something.
class OnTrappableEnterTrap : public Component {
protected:
    void OnStart() override {
        if (const auto trap = Find<ITrap>()) trap->OnTrappableEnter.Add(this, &OnTrappableEnterTrap::TrapTrappable);
    }

    virtual void TrapTrappable(const Ref<ITrappable>& trappable) = 0;
};

}  // namespace vorn
