#pragma once

#include <chrono>

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace vorn {

/// The end of an image request: a texture, or else the reason why there is none.
struct WebImage {
    std::shared_ptr<Texture> texture;
    std::string error;
};

/// The game's two uses of the web. Both take http and https addresses only.
class Web final : public System {
public:
    /// Answers whether it could show the page.
    using Browser = std::function<bool(const std::string& url)>;

    static constexpr std::chrono::milliseconds kTimeLimit{10'000};

    explicit Web(World& world) : world(world) {}

    /// Fetches a PNG or JPEG image of at most 8 MB and 4096 pixels a side, without ever holding up a frame.
    Task<WebImage> RequestImage(std::string url, std::chrono::milliseconds timeLimit = kTimeLimit);

    /// Logs the address and hands it to the browser, if there is one. A refusal or failure is a warning.
    void OpenUrl(const std::string& url);
    /// A world has none at first, so that tests open no pages.
    void SetBrowser(Browser value) { browser = std::move(value); }
    /// The user's own browser.
    static bool SystemBrowser(const std::string& url);

private:
    World& world;
    Browser browser;
};

}  // namespace vorn
