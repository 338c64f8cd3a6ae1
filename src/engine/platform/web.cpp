/*
 * Fetches images on a thread of their own while the calling flow looks for the result once a
 * frame, and passes web addresses to a browser function that can be set.
 */
#include "engine/platform/web.h"

#include <SDL_misc.h>

#include <future>
#include <thread>

#include "engine/platform/detail/image_download.h"

namespace vorn {

Task<WebImage> Web::RequestImage(std::string url, std::chrono::milliseconds timeLimit) {
    std::packaged_task<WebImage(std::stop_token)> download{[url, timeLimit](const std::stop_token& stop) -> WebImage {
        // Failures become text here, so the waiting flow gets a result in either case.
        try {
            return {.texture = detail::DownloadImage(url, timeLimit, stop)};
        } catch (const std::exception& failure) {
            return {.error = failure.what()};
        }
    }};
    std::future<WebImage> image = download.get_future();
    // Should this flow be unwound, the thread is stopped and joined.
    const std::jthread worker{std::move(download)};
    // Even a download that is over at once is answered in the next frame at the earliest.
    co_await world.NextFrame();
    co_await world.WaitUntil([&image] { return image.wait_for(std::chrono::seconds{0}) == std::future_status::ready; });
    co_return image.get();
}

void Web::OpenUrl(const std::string& url) {
    if (!detail::IsWebAddress(url)) {
        world.Log().Warning("'{}' is not opened: it is no http or https address", url);
        return;
    }
    world.Log().Info("Opening {}", url);
    // Having no browser is no failure, so it brings no warning.
    if (browser && !browser(url)) world.Log().Warning("No browser could open {}", url);
}

bool Web::SystemBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace vorn
