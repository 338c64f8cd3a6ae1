#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/passwords.h"

namespace vorn {

/// Names one of the codes that are drawn for each run.
struct RunCode {
    static void Describe(Schema<RunCode>& schema) {
        schema.Required("passwordID", &RunCode::passwordID).Inject(&RunCode::passwordsProvider);
    }

    /// Empty when this run has none of that id.
    std::string Code() const { return passwordsProvider->GetPassword(passwordID).value_or(""); }

    std::string passwordID;
    Ref<IPasswordsProvider> passwordsProvider;
};

}  // namespace vorn
