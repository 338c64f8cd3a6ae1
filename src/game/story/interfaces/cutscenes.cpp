/*
 * Looks a cutscene up by exact name in list order, skipping empty references and returning null
 * when none matches.
 */
#include "game/story/interfaces/cutscenes.h"

namespace vorn {

Ref<ICutscene> ICutsceneManager::FindCutscene(std::string_view name) const {
    for (const Ref<ICutscene>& cutscene : Cutscenes()) {
        if (cutscene && cutscene->CutSceneName() == name) return cutscene;
    }
    return nullptr;
}

}  // namespace vorn
