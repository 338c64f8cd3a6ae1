#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "game/core/recognition.h"

namespace vorn {

/// Reacts when a certain kind of visitor enters the trigger volume on its object.
class TriggerReaction : public Component, public virtual ITriggerListener {
protected:
    virtual bool Counts(const Collider& visitor) const = 0;
    virtual void OnEntered() = 0;

private:
    void OnOverlapBegan(Collider& other) final {
        if (Counts(other)) OnEntered();
    }
};

class PlayerTriggerReaction : public TriggerReaction {
    bool Counts(const Collider& visitor) const final { return IsPlayerBody(visitor); }
};

class EnemyTriggerReaction : public TriggerReaction {
    bool Counts(const Collider& visitor) const final { return static_cast<bool>(EnemyOf(visitor)); }
};

class TagTriggerReaction : public TriggerReaction {
protected:
    /// Each reaction describes it under a name of its own.
    std::string tag;

private:
    void OnLoaded(Reader& reader, const Node& fields) final {
        if (!tag.empty() && !reader.GetWorld().GetProject().IsTag(tag)) reader.Fault(fields, "unknown tag " + tag);
    }

    bool Counts(const Collider& visitor) const final { return visitor.HasTag(tag); }
};

}  // namespace vorn
