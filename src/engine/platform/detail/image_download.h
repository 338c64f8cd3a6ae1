#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::detail {

/// Red, green, blue and alpha bytes, bottom row first.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

/// Whether this is an http or https address, without spaces or control characters.
bool IsWebAddress(std::string_view url);

/// Fetches and decodes a PNG or JPEG image, blocking until it is done or `stop` is asked. Throws the reason when it
/// fails.
DecodedImage DownloadImage(const std::string& url, std::chrono::milliseconds timeLimit, const std::stop_token& stop);

}  // namespace vorn::detail
