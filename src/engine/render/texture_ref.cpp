#include "engine/render/texture_ref.h"

namespace vorn {
namespace {

std::string MediaPathOf(std::string_view name) { return fmt::format("textures/{}.png", name); }

}  // namespace

TextureRef::TextureRef(std::shared_ptr<const Texture> texture)
    : source(texture ? std::make_shared<Source>(Source{.texture = std::move(texture)}) : nullptr) {}

void TextureRef::Read(Reader& reader, const Node& node, TextureRef& value) {
    if (node.IsNull()) {
        value = {};
    } else if (node.IsScalar()) {
        value = reader.GetWorld().Get<TextureLibrary>().Named(node, reader.FindMedia(node, MediaPathOf(node.Text())));
    } else {
        reader.Expected(node, "the name of a texture");
    }
}

const Texture* TextureRef::Get() const {
    if (!source) return nullptr;
    if (!source->texture) source->texture = Texture::Load(source->file);
    return source->texture.get();
}

TextureRef TextureLibrary::Find(std::string_view name) {
    return Named(Node::Scalar(std::string{name}), world.GetContent().FindMedia(MediaPathOf(name)));
}

void TextureLibrary::LoadAll(Faults& faults) const {
    for (const auto& [name, texture] : textures) {
        try {
            texture.Get();
        } catch (const std::runtime_error& error) {
            faults.Add(texture.source->name, error.what());
        }
    }
}

TextureRef TextureLibrary::Named(const Node& name, const std::optional<std::filesystem::path>& file) {
    if (!file) return {};
    TextureRef& known = textures[name.Text()];
    if (!known) known.source = std::make_shared<TextureRef::Source>(TextureRef::Source{name, *file});
    return known;
}

}  // namespace vorn
