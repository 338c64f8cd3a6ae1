#pragma once

#include <optional>
#include <string>

#include "engine/async/event.h"

namespace vorn {

/// The codes of the run's puzzles.
class IPasswordsProvider : public virtual Tracked {
public:
    /// Replaces the id's earlier code.
    virtual void RegisterPassword(const std::string& passwordID, const std::string& passwordValue) = 0;
    virtual std::optional<std::string> GetPassword(const std::string& passwordID) const = 0;
    /// Nothing matches an id without a code.
    virtual bool CheckPassword(const std::string& passwordID, const std::string& passwordValue) const = 0;
};

/// Registers a fresh code for each run.
class IPasswordGenerator : public virtual Tracked {
public:
    virtual void GeneratePassword() = 0;
};

/// The display of a keypad.
class ICodeScreen : public virtual Tracked {
public:
    /// Ignored while the display is full.
    virtual void AddCaracter(const std::string& number) = 0;
    virtual void PressClear() = 0;
    /// Raises `OnEnteredCode` and leaves the code on the display.
    virtual void PressEnterCode() = 0;
    virtual void UpdateScreen() = 0;

    Event<std::string> OnEnteredCode;
};

}  // namespace vorn
