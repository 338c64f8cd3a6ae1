#include "engine/render/texture_ref.h"

#include <SDL.h>
#include <malloc.h>

#include <atomic>
#include <thread>

namespace vorn {
namespace {

constexpr unsigned kDecodingThreads = 4;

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
    // Decoding is most of the time to the first frame, and each picture is decoded on its own.
    std::vector<const TextureRef*> all;
    for (const auto& [name, texture] : textures) all.push_back(&texture);
    std::vector<std::string> failures(all.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> threads;
        for (unsigned thread = 0; thread < kDecodingThreads; ++thread) {
            threads.emplace_back([&] {
                for (std::size_t index = next++; index < all.size(); index = next++) {
                    try {
                        all[index]->Get();
                    } catch (const std::runtime_error& error) {
                        failures[index] = error.what();
                    }
                }
                // The decoder keeps its last error in storage of this thread, which SDL frees only when asked.
                SDL_TLSCleanup();
            });
        }
    }
    // What the decoders freed stays with their threads' heaps, out of reach of the rest of the game, until it is
    // trimmed.
    malloc_trim(0);
    for (std::size_t index = 0; index < all.size(); ++index) {
        const TextureRef::Source& source = *all[index]->source;
        if (!failures[index].empty()) {
            faults.Add(source.name, fmt::format("{}; {}", failures[index], world.GetContent().RemedyFor(source.file)));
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
