/*
 * Hands one registry to the registration function of each service family in turn; a new family
 * needs its call here too.
 */
#include "game/services/service_types.h"

#include "game/services/service_families.h"

namespace vorn {

void RegisterServiceTypes(TypeRegistry& types) {
    RegisterAudioProviders(types);
    RegisterMusic(types);
    RegisterAudioZones(types);
    RegisterStepSounds(types);
    RegisterSoundScripts(types);
    RegisterLocalizationService(types);
    RegisterAdsService(types);
    RegisterAnalyticsAndReview(types);
}

}  // namespace vorn
