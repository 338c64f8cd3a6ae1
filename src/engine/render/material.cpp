/*
 * Reads a surface's look from content, either field by field or from a colour alone, and settles
 * how it blends.
 */
#include "engine/render/material.h"

namespace vorn {

void Material::Describe(Schema<Material>& schema) {
    schema.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("tile", &Material::tile)
        .Field("fit", &Material::fit)
        .Field("emission", &Material::emission)
        .Field("unlit", &Material::unlit)
        .Field("shine", &Material::shine)
        .Field("blend", &Material::blend);
}

void Material::FromName(Reader& reader, const Node& name, Material& material) {
    // Only a text that starts with '#' is read as a colour; any other name is reported as unknown.
    if (name.Text().starts_with('#')) {
        reader.Read(name, material.color);
    } else {
        reader.Expected(name, "the name of a Material, or a colour");
    }
}

void Material::ShowPicture(TextureRef picture, bool glows) {
    texture = std::move(picture);
    unlit = glows;
    fit = true;
    blend = Blend::Transparent;
}

// A blend that was set wins. Otherwise an alpha of 0.5 gives Transparent and 1 gives Opaque. The
// texture's own alpha is not looked at, so ShowPicture has to set the blend.
Blend Material::GetBlend() const { return blend.value_or(color.a < 1 ? Blend::Transparent : Blend::Opaque); }

void Material::OnLoaded(Reader& reader, const Node& definition) {
    if (tile.x <= 0 || tile.y <= 0) reader.Fault(definition, "expected a tile larger than 0");
}

}  // namespace vorn
