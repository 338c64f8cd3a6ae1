/*
 * Downloads an image with libcurl and decodes it, with limits on time, bytes, redirects and
 * pixels. DownloadImage checks the address, Fetch collects the answer in memory while Perform
 * drives the transfer and watches for a stop, and Decode reads the dimensions from the header
 * before it lets the texture code unpack anything. Every failure leaves as an exception whose text
 * is the reason.
 */
#include "engine/platform/detail/image_download.h"

#include <SDL_thread.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>

namespace vorn::detail {
namespace {

constexpr std::size_t kLargestBody = std::size_t{8} * 1024 * 1024;
constexpr std::uint32_t kLongestSide = 4096;
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 50;
constexpr const char* kProtocols = "http,https";
constexpr const char* kTooLarge = "the image is larger than 8 MB";
constexpr const char* kUndecodable = "the answer is not a readable PNG or JPEG image";

// The explicit length keeps the zero bytes, at the first of which a plain C string would end. As
// the header chunk's name is included, the width starts right after these 16 bytes.
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegSignature = "\xff\xd8";

template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

struct Body {
    std::string bytes;
    bool tooLarge = false;
};

// libcurl calls this for each piece that arrives. Taking fewer bytes than offered makes it abort
// the transfer, so a body never grows past the limit, even when the server announces no length. A
// body of exactly the limit is still accepted.
std::size_t Receive(char* data, std::size_t /*size*/, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    body.tooLarge = body.bytes.size() + count > kLargestBody;
    if (body.tooLarge) return 0;
    body.bytes.append(data, count);
    return count;
}

/// Runs a request in short steps, so that closing the game need not wait for a slow server.
CURLcode Perform(CURL* request, const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> driver{curl_multi_init()};
    if (!driver || curl_multi_add_handle(driver.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(driver.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(driver.get(), &queued);
    // There is no message when the loop ended before the transfer did, as after a stop, so that
    // counts as aborted.
    const CURLcode result = ending != nullptr ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The request belongs to the caller and outlives the driver, so it is detached before the
    // driver is freed.
    curl_multi_remove_handle(driver.get(), request);
    return result;
}

std::string Fetch(const std::string& url, std::chrono::milliseconds timeLimit, const std::stop_token& stop) {
    Body body;
    // libcurl holds pointers to this buffer and to the body. Both are declared before the request,
    // so they are destroyed after it.
    std::string reason(CURL_ERROR_SIZE, '\0');
    const Handle<CURL, curl_easy_cleanup> request{curl_easy_init()};
    if (!request) throw std::runtime_error(curl_easy_strerror(CURLE_FAILED_INIT));
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are followed, so their targets are held to the same protocols as the first
    // address.
    curl_easy_setopt(request.get(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    // Without this an error page, such as that of a 404, would count as a success and fail later
    // as an unreadable image.
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    // Signals concern the whole process, so a timeout on a worker thread must not rely on them.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_ERRORBUFFER, reason.data());
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = Perform(request.get(), stop);
    // Comes before the result, which would only call the refusal in Receive a failed write.
    if (body.tooLarge) throw std::runtime_error(kTooLarge);
    // libcurl does not fill the buffer for every error; an empty one falls back to the general
    // text for the code.
    if (result != CURLE_OK)
        throw std::runtime_error(reason.front() != '\0' ? reason.c_str() : curl_easy_strerror(result));
    return std::move(body.bytes);
}

/// Reads past the end as zeros.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        // The cast keeps bytes from 0x80 up from turning negative and setting the higher bits. The
        // bytes 01 02 give 1 * 256 + 2 = 258.
        number = number << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U);
    }
    return number;
}

// Walks from segment to segment until it meets a frame header, which holds the height at offset 5
// and the width at offset 7. A byte that is no marker start, a kind not listed here or the end of
// the data, which reads as zero, ends the walk without an answer.
std::optional<std::uint32_t> LongestJpegSide(std::string_view bytes) {
    constexpr std::uint32_t kMarkerStart = 0xFF;
    constexpr std::uint32_t kFirstFrameKind = 0xC0;
    constexpr std::uint32_t kLastFrameKind = 0xC2;
    // The other segments that may come before the frame header: tables, restart interval, application data, comment.
    const auto isSkipped = [](std::uint32_t kind) {
        return kind == 0xC4 || kind == 0xDB || kind == 0xDD || kind >= 0xE0;
    };
    for (std::size_t at = kJpegSignature.size(); BigEndian(bytes, at, 1) == kMarkerStart;) {
        const std::uint32_t kind = BigEndian(bytes, at + 1, 1);
        if (kind >= kFirstFrameKind && kind <= kLastFrameKind) {
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        }
        if (!isSkipped(kind)) break;
        // A repeated 0xFF is padding and is stepped over singly. Otherwise the stored length
        // counts its own two bytes but not the marker's two: a segment at 2 with length 16 puts
        // the next one at 2 + 2 + 16 = 20.
        at += kind == kMarkerStart ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// Taken from the header, because a small file can unpack into gigabytes.
std::optional<std::uint32_t> LongestSide(std::string_view bytes) {
    if (bytes.starts_with(kJpegSignature)) return LongestJpegSide(bytes);
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    return std::max(BigEndian(bytes, kPngSignature.size(), 4), BigEndian(bytes, kPngSignature.size() + 4, 4));
}

std::shared_ptr<Texture> Decode(std::string_view bytes) {
    const std::optional<std::uint32_t> side = LongestSide(bytes);
    if (!side) throw std::runtime_error(kUndecodable);
    // Has to come before the decoding, which is what would take the memory.
    if (*side > kLongestSide) throw std::runtime_error("the image has more than 4096 pixels a side");

    std::shared_ptr<Texture> texture = Texture::Decode(bytes);
    // SDL keeps an error text for each thread, and frees it only on threads of its own.
    SDL_TLSCleanup();
    if (!texture) throw std::runtime_error(kUndecodable);
    return texture;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    // Bytes from 0x80 up pass, because the parameter is unsigned; as a signed char they would
    // compare as less than a space.
    const auto isPrintable = [](unsigned char byte) { return byte > ' ' && byte != '\x7f'; };
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || url.ends_with("://")) return false;
    std::string scheme{url.substr(0, schemeEnd)};
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return (scheme == "http" || scheme == "https") && std::ranges::all_of(url, isPrintable);
}

std::shared_ptr<Texture> DownloadImage(const std::string& url, std::chrono::milliseconds timeLimit,
                                       const std::stop_token& stop) {
    if (!IsWebAddress(url)) throw std::runtime_error("not an http or https address");
    return Decode(Fetch(url, timeLimit, stop));
}

}  // namespace vorn::detail
