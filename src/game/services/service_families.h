/*
 * Declares one registration function for each family of service types, so that a caller can
 * register them without seeing the types themselves.
 */
#pragma once

namespace vorn {

class TypeRegistry;

void RegisterAudioProviders(TypeRegistry& types);
void RegisterMusic(TypeRegistry& types);
void RegisterAudioZones(TypeRegistry& types);
void RegisterStepSounds(TypeRegistry& types);
void RegisterSoundScripts(TypeRegistry& types);
void RegisterLocalizationService(TypeRegistry& types);
void RegisterAdsService(TypeRegistry& types);
void RegisterAnalyticsAndReview(TypeRegistry& types);

}  // namespace vorn
