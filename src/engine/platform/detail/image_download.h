#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace vorn::detail {

/// Whether this is an http or https address, without spaces or control characters.
bool IsWebAddress(std::string_view url);

/// Fetches and decodes a PNG or JPEG image on a worker thread, blocking until it is done or `stop` is asked. Throws the
/// reason when it fails.
std::shared_ptr<Texture> DownloadImage(const std::string& url, std::chrono::milliseconds timeLimit,
                                       const std::stop_token& stop);

}  // namespace vorn::detail
