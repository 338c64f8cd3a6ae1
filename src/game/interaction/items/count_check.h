#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/passwords.h"

namespace vorn {

/// The base of puzzles whose answer is a row of counts: written one after another, they must spell a code of the run.
class CountCheck : public Component {
public:
    static void Describe(Schema<CountCheck>& schema) {
        schema.Required("eventToAchieveOrFailName", &CountCheck::eventToAchieveOrFailName)
            .Required("passwordID", &CountCheck::passwordID)
            .Inject(&CountCheck::checkableEventsProvider, &CountCheck::passwordsProvider);
    }

protected:
    bool SpellsTheCode(const std::string& counts) const {
        Log().Info("Result = {}", counts);
        return passwordsProvider->CheckPassword(passwordID, counts);
    }

    std::string eventToAchieveOrFailName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;

private:
    std::string passwordID;
    Ref<IPasswordsProvider> passwordsProvider;
};

}  // namespace vorn
