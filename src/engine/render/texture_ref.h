#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace vorn {

/// A field that holds a picture. Content writes `icons/key` for the media file `textures/icons/key.png`, which is read
/// when it is first needed; code can also hand it a texture in memory.
class TextureRef {
public:
    TextureRef() = default;
    TextureRef(std::shared_ptr<const Texture> texture);

    static void Read(Reader& reader, const Node& node, TextureRef& value);

    /// Null when empty. Throws when the file is no image.
    const Texture* Get() const;
    const Texture* operator->() const { return Get(); }
    const Texture& operator*() const { return *Get(); }
    explicit operator bool() const { return source != nullptr; }

    /// Empty for a texture that was made in memory.
    std::string_view Name() const { return source ? source->name.Text() : std::string_view{}; }
    bool operator==(const TextureRef&) const = default;

private:
    friend class TextureLibrary;

    struct Source {
        Node name;
        std::filesystem::path file;
        std::shared_ptr<const Texture> texture;
    };

    std::shared_ptr<Source> source;
};

/// Keeps each texture that content names, so that all who name it share it.
class TextureLibrary final : public System {
public:
    explicit TextureLibrary(World& world) : world(world) {}

    /// Empty when there is no such file.
    TextureRef Find(std::string_view name);
    /// Reads every file named so far, so that none is read in the middle of play, and reports those that are no images.
    void LoadAll(Faults& faults) const;

private:
    friend class TextureRef;

    TextureRef Named(const Node& name, const std::optional<std::filesystem::path>& file);

    World& world;
    std::map<std::string, TextureRef> textures;
};

}  // namespace vorn
