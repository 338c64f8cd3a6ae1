/*
 * Lists an effect in the world's `Stage` from enabling to disabling, in order of enabling, and
 * names the fields of its schema.
 */
#include "engine/render/effect.h"

#include "engine/render/detail/stage.h"

namespace vorn {

void Effect::Describe(Schema<Effect>& schema) {
    schema.Field("color", &Effect::color)
        .Field("texture", &Effect::texture)
        .Field("blend", &Effect::blend)
        .Field("lit", &Effect::lit);
}

void Effect::OnEnabled() { GetWorld().Get<detail::Stage>().effects.push_back(this); }

void Effect::OnDisabled() { std::erase(GetWorld().Get<detail::Stage>().effects, this); }

}  // namespace vorn
