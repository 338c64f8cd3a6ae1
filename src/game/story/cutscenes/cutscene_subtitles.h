#pragma once

#include "engine/scene/component.h"

namespace vorn {

class ICanvasRoot;
class ILocalizationService;
class ISettings;
class ISubtitleMessageView;

/// One line of a cutscene.
class ISubtitleText {
public:
    /// The line's localisation key.
    virtual const std::string& Key() const = 0;

protected:
    ~ISubtitleText() = default;
};

/// In content a line is just its key.
struct SubtitleText final : ISubtitleText {
    static void Read(Reader& reader, const Node& node, SubtitleText& line) { reader.Read(node, line.subtitleKey); }

    const std::string& Key() const override { return subtitleKey; }

    std::string subtitleKey;
};

/// The lines of one cutscene. Every operation does nothing while subtitles are switched off in the settings.
class ICutsceneSubtitles : public virtual Tracked {
public:
    virtual const std::vector<SubtitleText>& Subtitles() const = 0;
    virtual void SetSubtitles(std::vector<SubtitleText> value) = 0;
    virtual const std::vector<SubtitleText>& SecondarySubtitles() const = 0;
    virtual void SetSecondarySubtitles(std::vector<SubtitleText> value) = 0;
    virtual Ref<ISubtitleMessageView> SubtitleView() const = 0;
    virtual Ref<ISubtitleMessageView> SecondarySubtitleView() const = 0;

    /// Goes back to the first line.
    virtual void StartSubtitles() = 0;
    /// Shows the next line, for a time that goes by its length.
    virtual void ShowSubtitle() = 0;
    /// These two hide both views at once.
    virtual void EndSubtitles() = 0;
    virtual void StopSubtitles() = 0;
};

/// Shows a cutscene's lines as its timeline signals for them.
class CutsceneSubtitles final : public Component, public ICutsceneSubtitles {
public:
    static void Describe(Schema<CutsceneSubtitles>& schema);

    const std::vector<SubtitleText>& Subtitles() const override { return subtitles; }
    void SetSubtitles(std::vector<SubtitleText> value) override { subtitles = std::move(value); }
    const std::vector<SubtitleText>& SecondarySubtitles() const override { return secondarySubtitles; }
    void SetSecondarySubtitles(std::vector<SubtitleText> value) override { secondarySubtitles = std::move(value); }
    Ref<ISubtitleMessageView> SubtitleView() const override;
    Ref<ISubtitleMessageView> SecondarySubtitleView() const override;

    /// The next line of each view; null after the last.
    const ISubtitleText* CurrentSubtitle() const { return LineAt(subtitles, currentSubtitleID); }
    const ISubtitleText* CurrentSecondarySubtitle() const {
        return LineAt(secondarySubtitles, currentSecondarySubtitleID);
    }

    void StartSubtitles() override;
    void ShowSubtitle() override;
    void ShowSecondarySubtitle();
    void EndSubtitles() override;
    void StopSubtitles() override { EndSubtitles(); }

private:
    static const ISubtitleText* LineAt(const std::vector<SubtitleText>& lines, std::size_t index) {
        return index < lines.size() ? &lines[index] : nullptr;
    }

    void ShowNext(const ISubtitleText* line, std::size_t& next, const Ref<ISubtitleMessageView>& view,
                  std::string_view logPrefix);

    std::vector<SubtitleText> subtitles;
    std::vector<SubtitleText> secondarySubtitles;
    float durationPerCaracter = 0.15f;
    Ref<ICanvasRoot> canvasRoot;
    Ref<ISettings> settings;
    Ref<ILocalizationService> localizationService;

    std::size_t currentSubtitleID = 0;
    std::size_t currentSecondarySubtitleID = 0;
    /// Empty before the first start.
    std::optional<CancellationSource> cancellationTokenSource;
};

}  // namespace vorn
