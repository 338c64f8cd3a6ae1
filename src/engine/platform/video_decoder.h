#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/render/texture.h"

namespace vorn {

/// Reads the pictures of an Ogg Theora file, one after another. Every fault in the file is thrown as an error.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;

    /// Moves on to the next picture; false at the end of the clip.
    bool NextFrame();
    /// Writes the current picture, bottom row first.
    void CopyFrame(std::span<Pixel> pixels) const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};

}  // namespace vorn
