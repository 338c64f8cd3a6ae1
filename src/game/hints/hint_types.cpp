/*
 * Gathers the whole hints feature into one registration call. Classes that the included headers
 * declare are added here by name. The others are added by the functions of `hint_families.h`,
 * which can name classes that this file can't see. A new class has to be added in one of these two
 * ways before content can use it.
 */
#include "game/hints/hint_types.h"

#include "engine/scene/type_registry.h"
#include "game/hints/catalogue/hints_data_asset.h"
#include "game/hints/cheats/cheater_manager.h"
#include "game/hints/hint_families.h"
#include "game/hints/screen/hint_entries.h"
#include "game/hints/screen/hint_pages.h"

namespace vorn {

void RegisterHintTypes(TypeRegistry& types) {
    types.Add<PuzleDataAsset, HintsDataAsset>();
    RegisterHintSave(types);

    types.Add<HintItemView, HintPuzleView, HintsUILoader, HintItemModule, HintPuzleModule>();
    types.Add<HintTextView, HintImagesView, HintItemsView, HintPuzlesView, HintCheatView, HintRadarView>();
    RegisterHintsScreen(types);
    RegisterHintsService(types);
    RegisterHintsHudIcon(types);

    types.Add<CheaterManager>();
    RegisterCheatElements(types);
    RegisterCheatConsequences(types);
    RegisterRadars(types);
    RegisterObjectHints(types);
}

}  // namespace vorn
