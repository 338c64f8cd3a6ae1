/*
 * Declares one registration function for each family of interface types, so that their classes can
 * stay private to their source files.
 */
#pragma once

namespace vorn {

// A declaration is enough here, since the registry is only passed by reference.
class TypeRegistry;

void RegisterMessageViews(TypeRegistry& types);
void RegisterGameEndViews(TypeRegistry& types);
void RegisterLocationBanner(TypeRegistry& types);
void RegisterAssistViews(TypeRegistry& types);
void RegisterRecipeMessages(TypeRegistry& types);

void RegisterWidgets(TypeRegistry& types);
void RegisterWidgetSavers(TypeRegistry& types);
void RegisterWidgetResponses(TypeRegistry& types);
void RegisterWidgetReactions(TypeRegistry& types);
void RegisterLifeWidget(TypeRegistry& types);

void RegisterTitleMenus(TypeRegistry& types);
void RegisterSettingsScreens(TypeRegistry& types);
/// The popup and the transition.
void RegisterOverlays(TypeRegistry& types);

}  // namespace vorn
