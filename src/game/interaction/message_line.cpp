/*
 * Looks up the localized text of a key and hands it to the canvas root's message view, resolving
 * both services from the world's container on each call.
 */
#include "game/interaction/message_line.h"

#include "engine/scene/world.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {

Task<> ShowOnMessageLine(World& world, const std::string& textKey, const CancellationToken& token) {
    Container& services = world.GetContainer();
    const std::string text = services.Resolve<ILocalizationService>()->GetLocalizedText(textKey);
    return services.Resolve<ICanvasRoot>()->GameMessageView()->ShowMessage(text, token);
}

}  // namespace vorn
