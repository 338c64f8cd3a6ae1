/*
 * Paints a video recipe frame by frame and streams it as Theora video in an Ogg file. `WriteVideo`
 * checks the recipe, then paints the layers of each frame in order onto a fresh picture and hands
 * it to `TheoraFile`. That class converts the picture to one brightness and two colour planes,
 * encodes them and writes the resulting packets as Ogg pages. The headers go out on construction,
 * ahead of the frames, and the last frame must be announced so that the stream is closed properly.
 */
#include "media/video.h"

#include <theora/theoraenc.h>

#include <array>
#include <cmath>
#include <fstream>

#include "media/picture.h"

namespace vorn::media {
namespace {

// Theora codes frames in blocks of this size, and the picture is declared to fill the whole frame.
constexpr int kBlock = 16;
constexpr int kQuality = 54;
// Tells streams in one Ogg file apart; with a single stream a constant will do.
constexpr int kStreamSerial = 1;

// Studio-range BT.601, which is what a Theora stream holds.
constexpr glm::vec3 kToLuma(65.481F, 128.553F, 24.966F);
// These weights add up to 0, as do those for red, so any grey lands on the neutral 128. The luma
// weights add up to 219, which puts white at 16 + 219 = 235.
constexpr glm::vec3 kToBlue(-37.797F, -74.203F, 112.0F);
constexpr glm::vec3 kToRed(112.0F, -93.786F, -18.214F);
constexpr float kBlackLevel = 16;
constexpr float kNeutralChroma = 128;

/// One plane of a frame, each sample the mean of `step` by `step` pixels laid over black.
std::vector<unsigned char> PlaneOf(const Picture& picture, int step, glm::vec3 weights, float offset) {
    std::vector<unsigned char> plane;
    for (int y = 0; y < picture.size.y; y += step) {
        for (int x = 0; x < picture.size.x; x += step) {
            float sum = 0;
            for (int i = 0; i < step * step; ++i) {
                // `i` walks the block row by row: with a step of 2, `i` = 3 is one down and one to
                // the right. The size must be a multiple of `step`, or this would read beyond the
                // block's row or the picture.
                const auto index = static_cast<std::size_t>((y + i / step) * picture.size.x + x + i % step);
                const glm::vec4 pixel = glm::clamp(picture.pixels[index], 0.0F, 1.0F);
                // Multiplying by alpha is what lays the pixel over black. The clamp before it
                // keeps the sum within a byte.
                sum += glm::dot(glm::vec3(pixel), weights) * pixel.a;
            }
            plane.push_back(static_cast<unsigned char>(std::lround(offset + sum / static_cast<float>(step * step))));
        }
    }
    return plane;
}

/// Encodes frames into an Ogg file.
class TheoraFile {
public:
    TheoraFile(const std::filesystem::path& file, glm::ivec2 size, int framesPerSecond) : out(file, std::ios::binary) {
        th_info info;
        th_info_init(&info);
        info.frame_width = info.pic_width = static_cast<ogg_uint32_t>(size.x);
        info.frame_height = info.pic_height = static_cast<ogg_uint32_t>(size.y);
        info.fps_numerator = static_cast<ogg_uint32_t>(framesPerSecond);
        info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
        // Colour at half the width and height, which must agree with the step of 2 in `Add`.
        info.pixel_fmt = TH_PF_420;
        info.quality = kQuality;
        encoder = th_encode_alloc(&info);
        // Cleared before the check, so that the exception below leaks nothing.
        th_info_clear(&info);
        if (encoder == nullptr) throw std::runtime_error("the video encoder refuses these settings");
        ogg_stream_init(&stream, kStreamSerial);
        WriteHeaders();
    }
    // A copy would free the same encoder twice.
    TheoraFile(const TheoraFile&) = delete;
    TheoraFile& operator=(const TheoraFile&) = delete;
    ~TheoraFile() {
        ogg_stream_clear(&stream);
        th_encode_free(encoder);
    }

    void Add(const Picture& frame, bool isLast) {
        std::array planes{PlaneOf(frame, 1, kToLuma, kBlackLevel), PlaneOf(frame, 2, kToBlue, kNeutralChroma),
                          PlaneOf(frame, 2, kToRed, kNeutralChroma)};
        const glm::ivec2 half = frame.size / 2;
        // Each entry is width, height, stride and data; the planes have no padding, so the stride
        // equals the width.
        th_ycbcr_buffer buffer = {{frame.size.x, frame.size.y, frame.size.x, planes[0].data()},
                                  {half.x, half.y, half.x, planes[1].data()},
                                  {half.x, half.y, half.x, planes[2].data()}};
        if (th_encode_ycbcr_in(encoder, buffer) != 0) throw std::runtime_error("the video encoder refuses a frame");
        // Passing 1 for the last frame makes the encoder mark the end of the stream. The loop
        // takes packets until none is left.
        ogg_packet packet;
        while (th_encode_packetout(encoder, isLast ? 1 : 0, &packet) > 0) Write(packet);
        // Stream errors stick, so this also catches a file that could not be opened and headers
        // that could not be written.
        if (!out.flush()) throw std::runtime_error("cannot write the video");
    }

private:
    void WriteHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        ogg_packet packet;
        while (th_encode_flushheader(encoder, &comment, &packet) > 0) Write(packet);
        th_comment_clear(&comment);
    }

    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        // Flushing after each packet leaves nothing waiting in the stream, so the destructor has
        // no data to write.
        while (ogg_stream_flush(&stream, &page) != 0) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ofstream out;
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
};

}  // namespace

void WriteVideo(const Value& recipe, Seed seed, const std::filesystem::path& file) {
    Fields fields(recipe);
    const glm::ivec2 size = ReadExtent(fields, "size", 512, kPictureSizes);
    const int rate = fields.Integer("rate", 24, {1, 60});
    const float length = fields.Require("length").Number({0.1F, 60});
    const std::vector<Value> recipes = ReadLayers(fields);
    fields.RejectUnknown();
    // Checked before the file is opened, so a recipe with these faults does not wipe an existing
    // video.
    if (size % kBlock != glm::ivec2(0)) recipe.Fail("expected a size in multiples of 16");

    TheoraFile video(file, size, rate);
    std::vector<std::optional<Layer>> layers(recipes.size());
    // Part of a frame is dropped: 0.1 seconds at 24 a second make 2 frames. At a rate of 1 that
    // would be none, hence the minimum.
    const int frames = std::max(1, static_cast<int>(length * static_cast<float>(rate)));
    for (int frame = 0; frame < frames; ++frame) {
        const float time = static_cast<float>(frame) / static_cast<float>(rate);
        Picture picture(size);
        for (std::uint32_t i = 0; i < recipes.size(); ++i) {
            // A still layer is built once and reused; an animated one is rebuilt for the moment of
            // each frame. The seed depends on the layer's index and not on the frame, so a rebuilt
            // layer starts from the same seed.
            if (!layers[i] || recipes[i].IsAnimated()) layers[i].emplace(recipes[i].At(time), size, Derive(seed, i));
            layers[i]->PaintOn(picture);
        }
        video.Add(picture, frame == frames - 1);
    }
}

}  // namespace vorn::media
