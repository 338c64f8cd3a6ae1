/*
 * Passes one registry to each registration function of screen_families.h in turn; a new family has
 * to be called here as well before content can use its types.
 */
#include "game/ui/screen_types.h"

#include "game/ui/screen_families.h"

namespace vorn {

void RegisterScreenTypes(TypeRegistry& types) {
    RegisterMessageViews(types);
    RegisterGameEndViews(types);
    RegisterLocationBanner(types);
    RegisterAssistViews(types);
    RegisterRecipeMessages(types);

    RegisterWidgets(types);
    RegisterWidgetSavers(types);
    RegisterWidgetResponses(types);
    RegisterWidgetReactions(types);
    RegisterLifeWidget(types);

    RegisterTitleMenus(types);
    RegisterSettingsScreens(types);
    RegisterOverlays(types);
}

}  // namespace vorn
