#pragma once

#include "engine/engine_types.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/element_probe.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace vorn {

/// A world with the engine's types, and the means to show a screen and touch it.
class UiFixture : public testing::Test {
protected:
    explicit UiFixture(const std::string& definitions = "") : world(definitions) { RegisterEngineTypes(world.Types()); }

    /// Puts a YAML list of elements on a canvas called Screen.
    void Show(const std::string& elements) {
        world.Spawn("- name: Screen\n  components: [Canvas, CanvasGroup]\n  children:\n" + elements);
        world.Frames();
    }

    ElementProbe Probe(std::string_view path) { return ElementProbe::Of(*FindElement(world, path)); }
    /// Left, bottom, right and top, in whole pixels.
    std::array<int, 4> Box(std::string_view path) {
        const Rect rect = Probe(path).rect;
        const glm::ivec4 box{glm::round(Vec4{rect.min, rect.max})};
        return {box.x, box.y, box.z, box.w};
    }

    void Swipe(Vec2 from, Vec2 to) {
        input.BeginTouch(0, from);
        world.Frames();
        input.MoveTouch(0, to);
        world.Frames();
        input.EndTouch(0, to);
        world.Frames();
    }
    void Tap(Vec2 point) { Swipe(point, point); }
    void Tap(std::string_view path) { Tap(Probe(path).tapPoint); }
    void Hit(Key key) {
        input.PressKey(key);
        input.ReleaseKey(key);
        world.Frames();
    }

    TestWorld world;
    Input& input = world.Get<Input>();
    Graphics& graphics = world.Get<Graphics>();
};

}  // namespace vorn
