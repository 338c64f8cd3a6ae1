#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// A component that works in one phase of the frame while it has something to move, and otherwise costs nothing.
class MovingComponent : public Component {
public:
    /// Whether it will be visited in its next phase.
    bool IsAwake() const { return visits.IsConnected(); }

protected:
    explicit MovingComponent(Phase phase) : phase(phase) {}

    /// Has `Advance` called once a frame, until it answers false.
    void Wake();
    void OnEnabled() override { Wake(); }

private:
    /// Answers whether there is more to do. It may find the component disabled or inactive.
    virtual bool Advance() = 0;

    void Visit();

    Phase phase;
    Connection visits;
    bool wokenDuringVisit = false;
};

}  // namespace vorn
