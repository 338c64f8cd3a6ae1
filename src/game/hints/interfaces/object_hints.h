#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/math/math.h"
#include "engine/render/texture_ref.h"
#include "engine/scene/world.h"

namespace vorn {

/// Holds while the named event's state equals `isMandatory`.
struct HintCondition {
    static void Describe(Schema<HintCondition>& schema);

    std::string conditionName;
    bool isMandatory = false;
};

/// Puts the text of a hint on the screen.
class IShowTextSource : public virtual Tracked {
public:
    virtual void ShowText(const std::string& text, CancellationToken token, Color color) = 0;
    virtual std::string GetFinalText(const std::string& text) const = 0;
};

/// One hint of an object.
struct HintInfo {
    static void Describe(Schema<HintInfo>& schema);

    /// A localisation key.
    std::string hint;
    Ref<IShowTextSource> textSource;
    std::vector<HintCondition> conditions;
    bool canBeRepeated = false;
    bool hasBeenShown = false;
};

/// The hints of one object, in the order of their priority.
class IInteractableHint : public virtual Tracked {
public:
    virtual const std::vector<HintInfo>& Hints() const = 0;
    virtual bool HintAvailable() const = 0;
    /// What the last `UpdateHint` chose; may be null.
    virtual const HintInfo* LastHint() const = 0;

    /// Chooses the hint that fits now, and answers whether there is one.
    virtual bool UpdateHint() = 0;
    virtual void ShowHint(CancellationToken token) = 0;

    /// With the hint's key and its final text.
    Event<std::string, std::string> OnShowHint;
};

/// The hints told in this run. Injection gives the level's own.
class IHintsManager : public virtual Tracked {
public:
    virtual const std::vector<Ref<IInteractableHint>>& Hints() const = 0;
    /// For a hint that has not been shown yet.
    virtual TextureRef VideoIcon() const = 0;
    virtual TextureRef HintIcon() const = 0;
    virtual Color HintMessageColor() const = 0;

    virtual void AddInteractableHint(const Ref<IInteractableHint>& hint) = 0;
    virtual void OnShowHint(const std::string& hintKey, const std::string& hintMessage) = 0;
    virtual void OnShowRecipe(const std::string& recipePwd, const std::string& recipeTitle,
                              const std::vector<std::string>& recipeItems) = 0;
    /// Opens the diary.
    virtual void OpenHintsMenu(CancellationToken token) = 0;

    Event<> OnAddHint;
};

}  // namespace vorn
