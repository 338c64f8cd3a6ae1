#pragma once

#include "game/reactions/buttons/show_ui_button.h"

namespace vorn {

/// What a zone does as the player enters, and takes back as he leaves.
class ITriggerEnterConsecuence : public virtual Tracked {
public:
    virtual bool CanDoConsecuence() const = 0;
    virtual Task<> DOConsecuence(CancellationToken token) = 0;
    virtual Task<> DOCancel(CancellationToken token) = 0;
};

/// What a zone does as the player leaves.
class ITriggerExitConsecuence : public virtual Tracked {
public:
    virtual bool CanDoConsecuence() const = 0;
    virtual Task<> DOConsecuence(CancellationToken token) = 0;
};

/// A link of a zone's chain. Each is gated by conditions of its own.
class ZoneLink : public Component {
public:
    static void Describe(Schema<ZoneLink>& schema) { schema.Field("conditions", &ZoneLink::conditions); }

protected:
    bool ConditionsHold() const { return AllConditionsMet(conditions); }

    ShowConditions conditions;
};

class TriggerEnterConsecuence : public ZoneLink, public ITriggerEnterConsecuence {
public:
    bool CanDoConsecuence() const override { return ConditionsHold(); }
};

class TriggerExitConsecuence : public ZoneLink, public ITriggerExitConsecuence {
public:
    bool CanDoConsecuence() const override { return ConditionsHold(); }
};

}  // namespace vorn
