/*
 * Offers two components for the last mission: one destroys its object when its published method is
 * called, the other has no data or behaviour.
 */
#include "engine/scene/component.h"
#include "game/reactions/reaction_families.h"

namespace vorn {

namespace {

class DestroyOnFinalMission final : public Component {
public:
    static void Describe(Schema<DestroyOnFinalMission>& schema) {
        // Published by name, as nothing in this class calls it.
        schema.Method("SelfDestroyOnFinalMission", &DestroyOnFinalMission::SelfDestroyOnFinalMission);
    }

    void SelfDestroyOnFinalMission() { GetObject().Destroy(); }
};

/// Marks what belongs to the last mission.
class EnableOnFinalMission final : public Component {};

}  // namespace

void RegisterFinalMissionMarks(TypeRegistry& types) { types.Add<DestroyOnFinalMission, EnableOnFinalMission>(); }

}  // namespace vorn
