#pragma once

#include "engine/render/blend.h"
#include "engine/render/texture_ref.h"

namespace vorn {

/// What a surface looks like. A colour such as "#803020" names a plain material of that colour.
class Material final : public Asset {
public:
    static void Describe(Schema<Material>& schema);
    static void FromName(Reader& reader, const Node& name, Material& material);

    /// Makes this the material of a picture that covers its face once and may be see-through.
    void ShowPicture(TextureRef picture, bool glows);

    Color GetColor() const { return color; }
    const TextureRef& GetTexture() const { return texture; }
    /// Changes everything that is made of this material, for as long as the world lives.
    void SetTexture(TextureRef value) { texture = std::move(value); }
    /// The metres that one repeat of the texture covers.
    Vec2 TileSize() const { return tile; }
    /// Whether the texture is stretched once over each face, in place of repeating.
    bool Fits() const { return fit; }
    Color Emission() const { return emission; }
    bool IsUnlit() const { return unlit; }
    float Shine() const { return shine; }
    Blend GetBlend() const;
    /// "Lit" or "Unlit".
    std::string_view ShaderName() const { return unlit ? "Unlit" : "Lit"; }

private:
    void OnLoaded(Reader& reader, const Node& definition) override;

    Color color;
    TextureRef texture;
    Vec2 tile{1};
    bool fit = false;
    Color emission{0, 0, 0, 1};
    bool unlit = false;
    float shine = 0.1f;
    std::optional<Blend> blend;
};

}  // namespace vorn
