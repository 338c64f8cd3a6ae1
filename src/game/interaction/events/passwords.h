/*
 * Declares the service that stores codes by ID and compares offered values with them.
 */
#pragma once

#include <map>

#include "engine/scene/world.h"
#include "game/interaction/interfaces/passwords.h"

namespace vorn {

class PasswordsProvider final : public Service, public IPasswordsProvider {
public:
    void RegisterPassword(const std::string& passwordID, const std::string& passwordValue) override;
    std::optional<std::string> GetPassword(const std::string& passwordID) const override;
    bool CheckPassword(const std::string& passwordID, const std::string& passwordValue) const override;

private:
    // One entry for each ID; registering an ID again replaces its value, and nothing in this class
    // removes one.
    std::map<std::string, std::string> passwords;
};

/// The components that make codes and take them in.
void RegisterPasswordTypes(TypeRegistry& types);

}  // namespace vorn
