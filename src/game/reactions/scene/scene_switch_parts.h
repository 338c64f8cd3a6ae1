#pragma once

#include "engine/scene/component.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/reactions/siblings.h"

namespace vorn {

/// Switches a hidden object on, and with `toggles` a shown one off. One below an inactive parent counts as hidden.
inline void Reveal(SceneObject& object, bool toggles) { object.SetActive(!(toggles && object.IsActive())); }

/// Two objects of which the second takes the place of the first, once.
struct ObjectSwap {
    static void Describe(Schema<ObjectSwap>& schema) {
        schema.Required("objectActiveOnBegin", &ObjectSwap::objectActiveOnBegin)
            .Required("objectUnactiveOnBegin", &ObjectSwap::objectUnactiveOnBegin);
    }

    /// Answers false, and does nothing, unless the two are as they were at the beginning.
    bool Swap() const {
        if (!objectActiveOnBegin->IsActive() || objectUnactiveOnBegin->IsActive()) return false;
        objectActiveOnBegin->SetActive(false);
        objectUnactiveOnBegin->SetActive(true);
        return true;
    }

    Ref<SceneObject> objectActiveOnBegin;
    Ref<SceneObject> objectUnactiveOnBegin;
};

/// Lets the collisions of its object reach their reactions, after a delay.
template <class Reaction>
class CollisionArming : public Reaction {
public:
    static void Describe(Schema<CollisionArming>& schema) {
        schema.Field("detectCollisionsDelay", &CollisionArming::detectCollisionsDelay)
            .Inject(&CollisionArming::timeAdapter);
    }

protected:
    Task<> Arm() {
        co_await timeAdapter->Delay(Seconds{detectCollisionsDelay});
        this->template Find<ICollisionable>()->SetFireEventsEnabled(true);
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        RequireSibling<ICollisionable>(*this, reader, fields);
    }

    float detectCollisionsDelay = 0;
    Ref<ITimeAdapter> timeAdapter;
};

}  // namespace vorn
