/*
 * Lets tests read and tap screen elements by name. Each query probes the element afresh, so the
 * answer fits the current frame; a name that is not found throws instead of counting as hidden.
 */
#include "game/support/screens.h"

#include "engine/input/input.h"
#include "engine/ui/element_probe.h"

namespace vorn {
namespace {

ElementProbe Probe(World& world, std::string_view element) {
    const Ref<SceneObject> found = FindElement(world, element);
    if (!found) throw std::runtime_error{fmt::format("there is no element {}", element)};
    return ElementProbe::Of(*found);
}

}  // namespace

bool IsShown(World& world, std::string_view element) { return Probe(world, element).visible; }
std::string TextOf(World& world, std::string_view element) { return Probe(world, element).text; }
bool IsTappable(World& world, std::string_view element) { return Probe(world, element).tappable; }

void Tap(TestWorld& world, std::string_view element, float across) {
    if (!world.RunUntil([&] { return IsTappable(world, element); })) {
        throw std::runtime_error{fmt::format("{} cannot be tapped", element)};
    }
    // Measured after the wait, since the element may have moved meanwhile. With edges at 100 and
    // 300, an `across` of 0.25 taps at x 150.
    const Rect rect = Probe(world, element).rect;
    const Vec2 point{Lerp(rect.min.x, rect.max.x, across), rect.Center().y};
    world.Get<Input>().BeginTouch(0, point);
    world.Frames();
    world.Get<Input>().EndTouch(0, point);
    world.Frames();
}

}  // namespace vorn
