/*
 * Checks how the container makes and shares bound objects. Works binds three interfaces, and a Tap
 * asks for one of them through its injected field. The pump and the valve need each other, which
 * makes asking for one create both. What was made, and in which state, is read from the log lines
 * written in OnCreated().
 */
#include "support/test_world.h"

namespace vorn {
namespace {

struct IPump : virtual Tracked {};
struct IValve : virtual Tracked {};
struct IGauge : virtual Tracked {};

struct Pump final : Component, IPump {
    static void Describe(Schema<Pump>& schema) { schema.Inject(&Pump::valve); }
    // The text tells whether the injected field was already set when OnCreated() ran, which the
    // cycle test relies on.
    void OnCreated() override { Log().Info("pump created {}", valve ? "with valve" : "alone"); }

    Ref<IValve> valve;
};

struct Valve final : Service, IValve {
    static void Describe(Schema<Valve>& schema) { schema.Inject(&Valve::pump); }
    void OnCreated() override { Log().Info("valve created {}", pump ? "with pump" : "alone"); }

    Ref<IPump> pump;
};

struct Gauge final : Service, IGauge {
    void OnCreated() override { Log().Info("gauge created"); }
};

// Shows the three ways of binding: from a template, from a class when first needed, and from a
// class at once. The pump is a Component and needs an object to sit on, which its template
// supplies.
struct Works final : Component, Installer {
    void Install(Container& container) override {
        container.BindTemplate<IPump>(GetWorld().Assets().Find<ObjectTemplate>("pump"));
        container.BindClass<IValve, Valve>();
        container.BindClass<IGauge, Gauge>(Creation::Eager);
    }
};

struct Tap final : Component {
    static void Describe(Schema<Tap>& schema) { schema.Inject(&Tap::pump); }

    Ref<IPump> pump;
};

class Services : public testing::Test {
protected:
    Services() {
        world.Types().Add<Pump>();
        world.Types().Add<Works>();
        world.Types().Add<Tap>();
    }

    TestWorld world{R"(
Project: {scenes: [level]}
Scene: {level: [{name: Hidden, active: false, components: [Tap]}]}
Template: {pump: {components: [Pump]}, tap: {components: [Tap]}}
)"};
};

TEST_F(Services, AreMadeOnceWhenNeededInCyclesAndOutliveScenes) {
    world.Spawn("- components: [Works]");
    EXPECT_EQ(world.Logged("gauge created"), 1);
    // Installing binds the pump but does not make it; only the eager gauge exists so far.
    EXPECT_EQ(world.Logged("pump created"), 0);

    const Ref<IPump> pump =
        world.GetScene().Instantiate(world.Assets().Find<ObjectTemplate>("tap")).Require<Tap>().pump;
    EXPECT_EQ(world.Logged("pump created with valve"), 1);
    EXPECT_EQ(world.Logged("valve created with pump"), 1);

    world.GetScene().RequestLoad(0);
    world.Frames();
    EXPECT_TRUE(pump);
    // The Tap of the new scene is on an inactive object and still receives the same pump.
    EXPECT_EQ(world.On<Tap>("Hidden").pump, pump);
    // Gauge, pump and valve: the load made none of them again.
    EXPECT_EQ(world.Logged("created"), 3);
}

TEST_F(Services, AMissingBindingIsLoggedWithTheObjectThatAsked) {
    world.Spawn("- {name: Kitchen, components: [Tap]}");
    EXPECT_EQ(world.Logged("nothing is bound to IPump"), 1);
    EXPECT_EQ(world.TakeErrors("Kitchen"), 1);
}

}  // namespace
}  // namespace vorn
