#pragma once

#include <string>

#include "engine/async/ref.h"
#include "game/core/interfaces/asset_data.h"

namespace vorn {

class SceneObject;

/// The pool of the level's items, built anew for each run. An unknown name answers nothing.
class IItemsFacade : public virtual Tracked {
public:
    virtual void OnStartGame() = 0;
    virtual Ref<IItemData> GetItem(const std::string& itemName) const = 0;
    /// Takes an instance that was never handed out (the first one, with `includeActive`) and switches it on or off.
    virtual Ref<SceneObject> GetGameplayItem(const std::string& itemName, bool activated, bool includeActive) = 0;
    /// The item's first instance, left as it is.
    virtual Ref<SceneObject> FindGameplayItem(const std::string& itemName) const = 0;
};

}  // namespace vorn
