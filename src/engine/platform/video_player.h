#pragma once

#include "engine/platform/video_decoder.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vorn {

/// Shows an Ogg Theora clip over the whole screen, on the unscaled clock. Being disabled stops it.
class VideoPlayer final : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    /// Opens the clip. `OnPrepared` follows in the next frame; a missing or broken clip raises `OnError` at once.
    Task<> Prepare();
    /// Shows the clip from its first picture, and opens it if need be.
    void Play();
    void Stop();
    bool IsPlaying() const { return advancing.IsConnected(); }

    Event<> OnPrepared;
    /// The clip has been shown to its end, and the player has stopped.
    Event<> OnEnded;
    /// With the reason. The player has stopped.
    Event<const std::string&> OnError;

private:
    void OnDisabled() override { Stop(); }
    bool Open();
    void Advance();
    /// Decodes up to the picture that is due; false when the clip is over.
    bool CatchUp();
    void RefreshPicture();
    void Fail(const std::string& reason);

    /// Its path among the media. A fault in it must not keep the game from starting, so content does not check it.
    std::string clip;

    /// The file of the clip once it is found, which an error names with what to do about it.
    std::filesystem::path file;
    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<Texture> picture;
    CancellationSource preparation;
    Connection advancing;
    Connection drawing;
    double startTime = 0;
    int decodedFrames = 0;
    bool pictureStale = false;
};

}  // namespace vorn
