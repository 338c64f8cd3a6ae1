/*
 * Names the schema fields of the sky, the mist and the atmosphere, and returns the environment to
 * its defaults whenever the scene reports `OnBuilt`.
 */
#include "engine/render/environment.h"

namespace vorn {

void Sky::Describe(Schema<Sky>& schema) {
    schema.Field("zenith", &Sky::zenith)
        .Field("horizon", &Sky::horizon)
        .Field("stars", &Sky::stars)
        .Field("clouds", &Sky::clouds)
        .Field("moonColor", &Sky::moonColor)
        .Field("moonSize", &Sky::moonSize)
        .Field("moonHeight", &Sky::moonHeight)
        .Field("moonBearing", &Sky::moonBearing);
}

void Environment::Mist::Describe(Schema<Mist>& schema) {
    schema.Field("color", &Mist::color).Field("distance", &Mist::distance);
}

Environment::Environment(World& world) { world.GetScene().OnBuilt.Add(this, &Environment::Reset); }

void Environment::Reset() {
    // Brings back the initial values of `Look`, including a fog distance of 14, which stays
    // without effect while the fog is off.
    look = {};
    fogOn = false;
}

// These fields are inherited from `Look`, which lets `OnEnabled` hand over the component itself as
// the new look.
void Atmosphere::Describe(Schema<Atmosphere>& schema) {
    schema.Field("sky", &Atmosphere::sky)
        .Field("ambientSky", &Atmosphere::ambientSky)
        .Field("ambientGround", &Atmosphere::ambientGround)
        .Field("haze", &Atmosphere::haze)
        .Field("fog", &Atmosphere::fog)
        .Field("vignette", &Atmosphere::vignette);
}

}  // namespace vorn
