/*
 * Turns an Ogg Theora file into RGB pictures. The constructor finds the Theora stream among the
 * file's first pages, reads its headers, checks the sizes and sets up the decoder. After that,
 * data flows from the file through pages to packets, and each packet goes to the decoder as one
 * picture. `NextFrame` must have succeeded before `CopyFrame` has a picture to convert.
 */
#include "engine/platform/video_decoder.h"

#include <fmt/format.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace vorn {
namespace {

constexpr long kReadSize = 16 * 1024;
constexpr ogg_uint32_t kMaxSide = 4096;
constexpr double kMaxFramesPerSecond = 240;

// Adding 128, half of 256, rounds to the nearest before the shift drops the eight fraction bits.
std::uint8_t ToByte(int fixedPoint) { return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255)); }

/// ITU-R BT.601 with video range, in 8-bit fixed point.
Pixel ToRgb(int luma, int blue, int red) {
    // Luma runs from 16 for black to 235 for white: 298 * 219 = 65262, which `ToByte` turns into
    // 255. Values outside that span are clamped there.
    const int y = 298 * (luma - 16);
    const int cb = blue - 128;
    const int cr = red - 128;
    return {ToByte(y + 409 * cr), ToByte(y - 100 * cb - 208 * cr), ToByte(y + 516 * cb), 255};
}

// Rows lie `stride` bytes apart, which may be more than the plane's width.
const unsigned char* Row(const th_img_plane& plane, int row) {
    return plane.data + static_cast<std::ptrdiff_t>(row) * plane.stride;
}

}  // namespace

struct VideoDecoder::Stream {
    explicit Stream(const std::filesystem::path& path) : name(path.filename().string()), file(path, std::ios::binary) {
        ogg_sync_init(&sync);
        ogg_stream_init(&packets, 0);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    // Also runs when the decoder's constructor throws halfway. The setup or the decoder may then
    // still be null, which both free functions accept.
    ~Stream() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&packets);
        ogg_sync_clear(&sync);
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("{} {}", name, reason));
    }

    // Feeds the file in chunks until a whole page comes out; false means that the file has ended.
    // The page points into the buffer of `sync`, so it must be used before the next read.
    bool ReadPage(ogg_page& page) {
        while (ogg_sync_pageout(&sync, &page) != 1) {
            file.read(ogg_sync_buffer(&sync, kReadSize), kReadSize);
            if (file.gcount() == 0) return false;
            ogg_sync_wrote(&sync, file.gcount());
        }
        return true;
    }

    /// Pages of other streams (sound, say) are refused by `ogg_stream_pagein` and so passed over.
    bool ReadPacket() {
        while (true) {
            const int status = ogg_stream_packetout(&packets, &packet);
            if (status == 1) return true;
            // A negative status tells of a gap in the packets.
            if (status < 0) Fail("is damaged");
            // Asked only once the waiting packets are used up, as the last page may hold several.
            // If the file ends without this mark, it was cut short.
            if (ogg_stream_eos(&packets) != 0) return false;
            ogg_page page;
            if (!ReadPage(page)) Fail("is cut short");
            ogg_stream_pagein(&packets, &page);
        }
    }

    // An Ogg file begins with one opening page for each of its streams, so the search ends at the
    // first page of another kind.
    void FindVideo() {
        ogg_page page;
        while (ReadPage(page) && ogg_page_bos(&page) != 0) {
            // Ties the packet reader to this stream; if its first packet turns out not to be
            // Theora's, the next page ties it anew.
            ogg_stream_reset_serialno(&packets, ogg_page_serialno(&page));
            ogg_stream_pagein(&packets, &page);
            const bool hasPacket = ogg_stream_packetout(&packets, &packet) == 1;
            if (hasPacket && th_decode_headerin(&info, &comment, &setup, &packet) > 0) return;
        }
        Fail("is not an Ogg Theora clip");
    }

    /// Leaves the first picture's packet waiting.
    void ReadHeaders() {
        for (int status = 1; status > 0;) {
            if (!ReadPacket()) Fail("has no pictures");
            // The answer is positive for each further header and 0 for the first packet that is a
            // picture.
            status = th_decode_headerin(&info, &comment, &setup, &packet);
            if (status < 0) Fail("has a damaged header");
        }
        packetWaiting = true;
    }

    std::string name;
    std::ifstream file;
    ogg_sync_state sync{};
    ogg_stream_state packets{};
    ogg_packet packet{};
    bool packetWaiting = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : stream(std::make_unique<Stream>(file)) {
    if (!stream->file) stream->Fail("cannot be opened");
    stream->FindVideo();
    stream->ReadHeaders();

    const th_info& info = stream->info;
    // The picture is a part of the encoded frame, so the limit on the frame bounds both.
    const bool sizeFits =
        info.pic_width > 0 && info.pic_height > 0 && info.frame_width <= kMaxSide && info.frame_height <= kMaxSide;
    if (!sizeFits || FramesPerSecond() > kMaxFramesPerSecond) stream->Fail("has an unusable size or frame rate");
    stream->decoder = th_decode_alloc(&info, stream->setup);
    if (stream->decoder == nullptr) stream->Fail("has a damaged header");
}

// Defined here because `Stream` is incomplete in the header, and the pointer needs the whole type
// to delete it.
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const { return static_cast<int>(stream->info.pic_width); }

int VideoDecoder::Height() const { return static_cast<int>(stream->info.pic_height); }

double VideoDecoder::FramesPerSecond() const {
    return static_cast<double>(stream->info.fps_numerator) / stream->info.fps_denominator;
}

bool VideoDecoder::NextFrame() {
    // The first call takes the packet that `ReadHeaders` came upon while looking for the end of
    // the headers.
    if (!stream->packetWaiting && !stream->ReadPacket()) return false;
    stream->packetWaiting = false;
    // Only negative answers are faults; a positive one means that the last picture is repeated,
    // which counts as a frame.
    if (th_decode_packetin(stream->decoder, &stream->packet, nullptr) < 0) stream->Fail("has a damaged picture");
    return true;
}

void VideoDecoder::CopyFrame(std::span<Pixel> pixels) const {
    const int width = Width();
    const int height = Height();
    if (pixels.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("the buffer does not fit the video's picture");
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream->decoder, planes);
    // Colour planes may have half the resolution. With 640x480 luma and 320x240 colour both shifts
    // are 1, and the pixel at x = 5 takes the colour at 2.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    // The planes hold the whole encoded frame, in which the visible picture starts at this offset.
    const int left = static_cast<int>(stream->info.pic_x);
    const int top = static_cast<int>(stream->info.pic_y);

    Pixel* out = pixels.data();
    // With a height of 240 and no offset, row 239 is written first and row 0 last.
    for (int y = top + height - 1; y >= top; --y) {
        const unsigned char* luma = Row(planes[0], y);
        const unsigned char* blue = Row(planes[1], y >> shiftY);
        const unsigned char* red = Row(planes[2], y >> shiftY);
        for (int x = left; x < left + width; ++x) *out++ = ToRgb(luma[x], blue[x >> shiftX], red[x >> shiftX]);
    }
}

}  // namespace vorn
