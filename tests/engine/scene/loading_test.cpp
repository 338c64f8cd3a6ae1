/*
 * Checks how text becomes objects: fields, templates, calls by name, and the faults reported for
 * wrong content. Lamp has a field of each kind to be read, and LampWorld registers it together
 * with Glass. Tests either spawn objects and look at the result, or pass whole definitions to
 * CheckContent(), which returns the faults as a list.
 */
#include "engine/scene/method_call.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Fuel { Oil, Gas };

struct Glass final : Asset {
    static void Describe(Schema<Glass>& schema) { schema.Field("tint", &Glass::tint); }

    Color tint;
};

struct Wick {
    // Unlike Field(), this makes leaving out the length a fault.
    static void Describe(Schema<Wick>& schema) { schema.Required("length", &Wick::length); }

    float length = 0;
};

struct Lamp final : Component {
    static void Describe(Schema<Lamp>& schema) {
        schema.Field("power", &Lamp::power)
            .Field("label", &Lamp::label)
            .Field("fuel", &Lamp::fuel)
            .Field("wicks", &Lamp::wicks)
            .Field("limit", &Lamp::limit)
            .Field("lights", &Lamp::lights)
            .Field("glass", &Lamp::glass)
            .Field("twin", &Lamp::twin)
            .Field("spare", &Lamp::spare)
            .Field("keeper", &Lamp::keeper)
            .Field("onLit", &Lamp::onLit)
            .Method("SetPower", &Lamp::SetPower);
    }

    void SetPower(int value) { power = value; }

    int power = 1;
    std::string label;
    Fuel fuel = Fuel::Oil;
    std::vector<Wick> wicks;
    std::optional<float> limit;
    LayerMask lights;
    AssetRef<Glass> glass;
    Ref<Lamp> twin;
    TemplateRef spare;
    PersistentRef keeper;
    MethodCall onLit;
};

class LampWorld : public TestWorld {
public:
    // The base class receives the definitions before the types are added, so a Glass in them can
    // be built only later.
    explicit LampWorld(const std::string& definitions = "") : TestWorld(definitions) {
        Types().Add<Lamp>();
        Types().Add<Glass>();
    }
};

TEST(Loading, ReadsEveryKindOfField) {
    LampWorld world{"Project: {layers: [Default, Items, Doors]}\nGlass: {red: {tint: '#ff000080'}}"};
    world.Spawn(R"(
- name: A
  position: [1, 2, 3]
  layer: Items
  components:
    - Lamp: {fuel: Gas, wicks: [{length: 2}, {length: 3}], lights: {except: [Doors]}, glass: red, keeper: b}
  children: [{name: Child}]
- {name: B, id: b, active: false, components: [Lamp: {limit: 0, glass: {tint: [0, 1, 0]}, enabled: false}]}
)");
    const Lamp& a = world.On<Lamp>("A");
    EXPECT_EQ(a.fuel, Fuel::Gas);
    EXPECT_EQ(a.wicks.at(1).length, 3);
    // An unwritten limit stays empty, whereas B's written 0 is a value.
    EXPECT_FALSE(a.limit);
    EXPECT_TRUE(a.lights.Contains(world.Object("Child").GetLayer()));
    EXPECT_FALSE(a.lights.Contains(*world.GetProject().FindLayer("Doors")));
    // The last two digits are the alpha: 0x80 is 128 of 255, or about 0.5.
    EXPECT_NEAR(a.glass->tint.a, 0.5, 0.01);
    EXPECT_EQ(a.keeper.Resolve(world).Get(), &world.Object("B"));
    EXPECT_THAT(world.Object("Child").GetTransform().Position(), IsNear({1, 2, 3}));

    const Lamp& b = world.On<Lamp>("B");
    EXPECT_EQ(b.limit, 0);
    // Three numbers are enough for a colour; alpha is then 1.
    EXPECT_EQ(b.glass->tint, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(b.IsComponentEnabled());
}

TEST(Loading, TemplatesNestWithParametersAndOverridesAndKeepTheirReferencesInside) {
    LampWorld world{R"(
Template:
  lamp:
    parameters: {power: 2}
    components: [Lamp: {power: $power, label: plain, twin: Pilot}]
    children: [{name: Pilot, components: [Lamp]}, {name: Shade}]
  pair:
    parameters: {power: 3}
    children: [{name: Left, template: lamp, with: {power: $power}}, {name: Right, template: lamp, without: [Shade]}]
)"};
    world.Spawn(R"(
- template: pair
  with: {power: 9}
  overrides:
    Right: {components: [Lamp: {label: changed}, +Lamp: {twin: "Left/Pilot"}]}
    Right/Pilot: {active: false}
)");
    // The 9 travels from the pair's parameter through `with` into the lamp. Right passes nothing
    // on and so falls back to the lamp's own 2.
    EXPECT_EQ(world.On<Lamp>("pair/Left").power, 9);
    // There are two Pilots in the pair, but a lamp's reference is looked up inside its own copy.
    EXPECT_EQ(world.On<Lamp>("Left").twin.Get(), &world.On<Lamp>("Left/Pilot"));

    const std::vector<Ref<Lamp>> right = world.Object("Right").FindAll<Lamp>();
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0]->power, 2);
    // `Lamp` in an override changes the component that is there and keeps its other fields;
    // `+Lamp` adds a second one.
    EXPECT_EQ(right[0]->label, "changed");
    EXPECT_FALSE(right[0]->twin->GetObject().IsSelfActive());
    // The override is written on the pair, so its path may reach over to Left.
    EXPECT_EQ(right[1]->twin, world.On<Lamp>("Left").twin);
    // Shade was left out with `without`, so only Pilot remains.
    EXPECT_EQ(world.Object("Right").Children().size(), 1u);
}

TEST(Loading, ContentCallsMethodsByName) {
    LampWorld world;
    world.Spawn(R"(
- {name: A, components: [Lamp: {onLit: {target: "B:Lamp:2", method: SetPower, argument: 7}}]}
- {name: B, components: [Lamp, Lamp]}
)");
    const std::vector<Ref<Lamp>> lamps = world.Object("B").FindAll<Lamp>();
    world.On<Lamp>("A").onLit.Invoke();
    EXPECT_EQ(lamps[0]->power, 1);
    // The number in "B:Lamp:2" counts from 1, so the second Lamp is called.
    EXPECT_EQ(lamps[1]->power, 7);

    // The call goes to both Lamps, and the result is how many were called.
    EXPECT_EQ(CallMethod(world.Object("B"), "SetPower", Node::Scalar("4")), 2);
    CallMethod(world.Object("B"), "SetPower", Node::Scalar("four"));
    // Each Lamp refuses the word on its own, which makes two errors, and keeps its 4.
    EXPECT_EQ(world.TakeErrors("a whole number"), 2);
    EXPECT_EQ(lamps[0]->power, 4);

    world.Object("B").Destroy();
    world.Frames();
    // The target is gone. The call has no expectation; it just must not throw.
    world.On<Lamp>("A").onLit.Invoke();
}

TEST(Loading, ReportsEveryFaultInOneGoWithItsLine) {
    // Each object must stay on one line of text, because its position in this list gives the line
    // number expected below.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{components: [Lantern]}", "Lantern"},
        {"{components: [Lamp: {colour: 1}]}", "a field of Lamp"},
        {"{components: [Lamp: {power: 1.5}]}", "a whole number"},
        {"{components: [Lamp: {limit: inf}]}", "a finite number"},
        {"{components: [Lamp: {fuel: Coal}]}", "one of Oil, Gas"},
        {"{components: [Lamp: {wicks: [{}]}]}", "needs the field 'length'"},
        {"{components: [Lamp: {glass: blue}]}", "an asset of kind Glass"},
        {"{components: [Lamp: {twin: Nobody}]}", "no object 'Nobody'"},
        {"{components: [Lamp: {twin: X}], children: [{name: X}, {name: X}]}", "could be"},
        {"{components: [Lamp: {spare: missing}]}", "the name of a template"},
        {"{components: [Lamp: {keeper: nobody}]}", "the id of an object"},
        {"{components: [Lamp: {onLit: {method: Explode}}]}", "method 'Explode'"},
        {"{components: [Lamp: {onLit: {method: SetPower}}]}", "takes an argument"},
        {"{position: [1, 2]}", "a list of 3 numbers"},
        {"{layer: Attic}", "layers"},
        {"{template: plain, with: {size: 1}}", "a parameter"},
        {"{template: plain, overrides: {Nobody: {}}}", "a descendant"},
    };
    std::string text =
        "Project: {scenes: [level], layers: [Default]}\nTemplate: {plain: {}, loop: {children: [template: loop]}}\n";
    text += "Scene:\n  level:\n  - template: loop\n";
    for (const auto& [object, fault] : cases) text += "  - " + object + "\n";

    const Faults faults = LampWorld{text}.CheckContent();
    EXPECT_THAT(faults.Lines(), Contains(AllOf(HasSubstr("inline.yaml:2:"), HasSubstr("cycle"))));
    int line = 6;
    for (const auto& [object, fault] : cases) {
        EXPECT_THAT(faults.Lines(),
                    Contains(AllOf(HasSubstr(fmt::format("inline.yaml:{}:", line++)), HasSubstr(fault))));
    }
    EXPECT_EQ(faults.Lines().size(), cases.size() + 1);
}

TEST(Loading, TemplatesThatMultiplyWithoutEndAreAFault) {
    std::string text = "Project: {scenes: [level]}\nScene: {level: [template: t40]}\nTemplate:\n  t0: {}\n";
    // Every template holds the one below it twice, so t40 stands for 2^40 objects, over a million
    // million, without any cycle. Counting must give up at the limit, with a single fault.
    for (int level = 1; level <= 40; ++level) {
        text += fmt::format("  t{0}: {{children: [template: t{1}, template: t{1}]}}\n", level, level - 1);
    }
    EXPECT_THAT(LampWorld{text}.CheckContent().Lines(), ElementsAre(HasSubstr("more than")));
}

}  // namespace
}  // namespace vorn
