#pragma once

#include "game/interaction/doors/interactable_open_close.h"

namespace vorn {

class ITimeAdapter;

/// Drives several wings as one door. Each wing keeps its own poses, sounds and obstacle; the first speaks for all.
class InteractableDoubleDoorBasic : public Interactable, public virtual IOpenClose {
public:
    static void Describe(Schema<InteractableDoubleDoorBasic>& schema);

    bool IsOpen() const override;
    void SetRotationOpen(Vec3) override {}
    void SetRotationClosed(Vec3) override {}
    void SetPositionOpen(Vec3) override {}
    void SetPositionClosed(Vec3) override {}

    /// Whether it closes again two seconds after it was opened.
    bool OpenAndCloseAutomatic() const { return openAndCloseAutomatic; }
    void SetOpenAndCloseAutomatic(bool value) { openAndCloseAutomatic = value; }

    /// These always snap, whatever the arguments.
    Task<> SetOpen(bool updateMotion, bool doAnimation) override;
    Task<> SetClosed(bool updateMotion, bool doAnimation) override;

protected:
    Task<> ItemResponseToInteraction(CancellationToken token) override;

    std::vector<Ref<InteractableOpenClose>> doors;
    /// Also set while it waits to close by itself.
    bool moving = false;

private:
    Task<> MoveWingsAndReact(const CancellationToken& token);
    Task<> CloseAutomatically(CancellationToken token);

    bool openAndCloseAutomatic = false;
    Ref<ITimeAdapter> timeAdapter;
};

}  // namespace vorn
