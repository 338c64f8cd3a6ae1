#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// What is seen where nothing stands: a gradient with stars, drifting clouds and a moon. It gives no light.
struct Sky final : Asset {
    static void Describe(Schema<Sky>& schema);

    Color zenith{0.012f, 0.018f, 0.045f, 1};
    Color horizon{0.07f, 0.09f, 0.13f, 1};
    /// Both from 0 to 1.
    float stars = 0.7f;
    float clouds = 0.5f;
    Color moonColor{0.85f, 0.88f, 0.8f, 1};
    /// All in degrees. A size of 0 is no moon.
    float moonSize = 6;
    float moonHeight = 30;
    float moonBearing = 20;
};

/// The air, the sky and the light that comes from everywhere. Every scene begins with the defaults and without fog.
class Environment final : public System {
public:
    struct Mist {
        static void Describe(Schema<Mist>& schema);

        Color color{0, 0, 0, 1};
        /// The metres after which next to nothing is seen; 0 for clear air.
        float distance = 0;
    };

    struct Look {
        AssetRef<Sky> sky;
        /// The light on what faces up, and on what faces down.
        Color ambientSky{0.24f, 0.27f, 0.36f, 1};
        Color ambientGround{0.13f, 0.12f, 0.13f, 1};
        /// The air while the fog is off, and while it is on.
        Mist haze;
        Mist fog{.distance = 14};
        /// How much darker the corners of the screen are, from 0 to 1.
        float vignette = 0.35f;
    };

    explicit Environment(World& world);

    const Look& GetLook() const { return look; }
    void SetLook(const Look& value) { look = value; }

    bool IsFogOn() const { return fogOn; }
    void SetFogOn(bool value) { fogOn = value; }
    const Mist& CurrentMist() const { return fogOn ? look.fog : look.haze; }

    const AssetRef<Sky>& GetSky() const { return look.sky; }
    void SetSky(AssetRef<Sky> value) { look.sky = std::move(value); }
    Color AmbientSkyColor() const { return look.ambientSky; }
    void SetAmbientSkyColor(const Color& value) { look.ambientSky = value; }

private:
    void Reset();

    Look look;
    bool fogOn = false;
};

/// Gives the environment its look whenever it is enabled. A scene has one.
class Atmosphere final : public Component, private Environment::Look {
public:
    static void Describe(Schema<Atmosphere>& schema);

private:
    friend class Schema<Atmosphere>;

    void OnEnabled() override { GetWorld().Get<Environment>().SetLook(*this); }
};

}  // namespace vorn
