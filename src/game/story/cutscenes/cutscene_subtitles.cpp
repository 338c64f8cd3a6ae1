/*
 * Shows a cutscene's lines one after another in two views, each with its own position in its own
 * list. StartSubtitles must come first: it resets both positions and makes the cancellation source
 * whose token the messages carry. Each show call then moves one line on, and EndSubtitles hides
 * both views and cancels that source.
 */
#include "game/story/cutscenes/cutscene_subtitles.h"

#include "engine/ui/text/utf8.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/settings.h"
#include "game/services/interfaces/localization.h"

namespace vorn {

// Methods are registered by name so that they can be called from content.
void CutsceneSubtitles::Describe(Schema<CutsceneSubtitles>& schema) {
    schema.Field("subtitles", &CutsceneSubtitles::subtitles)
        .Field("secondarySubtitles", &CutsceneSubtitles::secondarySubtitles)
        .Field("durationPerCaracter", &CutsceneSubtitles::durationPerCaracter)
        .Inject(&CutsceneSubtitles::canvasRoot, &CutsceneSubtitles::settings, &CutsceneSubtitles::localizationService)
        .Method("StartSubtitles", &CutsceneSubtitles::StartSubtitles)
        .Method("ShowSubtitle", &CutsceneSubtitles::ShowSubtitle)
        .Method("ShowSecondarySubtitle", &CutsceneSubtitles::ShowSecondarySubtitle)
        .Method("EndSubtitles", &CutsceneSubtitles::EndSubtitles);
}

Ref<ISubtitleMessageView> CutsceneSubtitles::SubtitleView() const { return canvasRoot->SubtitleMessageView(); }

Ref<ISubtitleMessageView> CutsceneSubtitles::SecondarySubtitleView() const {
    return canvasRoot->SecondarySubtitleMessageView();
}

void CutsceneSubtitles::StartSubtitles() {
    if (!settings->Subtitles()) return;
    // A new source for every run, since EndSubtitles leaves the old one cancelled.
    cancellationTokenSource.emplace();
    currentSubtitleID = 0;
    currentSecondarySubtitleID = 0;
}

void CutsceneSubtitles::ShowSubtitle() {
    ShowNext(CurrentSubtitle(), currentSubtitleID, SubtitleView(), "Show subtitle ");
}

void CutsceneSubtitles::ShowSecondarySubtitle() {
    ShowNext(CurrentSecondarySubtitle(), currentSecondarySubtitleID, SecondarySubtitleView(),
             "Show secondary subtitle = ");
}

void CutsceneSubtitles::EndSubtitles() {
    if (!settings->Subtitles()) return;
    const CancellationToken token = cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken{};
    SubtitleView()->Hide(0.0f, token);
    SecondarySubtitleView()->Hide(0.0f, token);
    // Cancelled last, because both Hide calls were handed this source's token.
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
}

void CutsceneSubtitles::ShowNext(const ISubtitleText* line, std::size_t& next, const Ref<ISubtitleMessageView>& view,
                                 std::string_view logPrefix) {
    if (!settings->Subtitles()) return;
    // A null line means that the list is used up.
    if (!cancellationTokenSource || !line) {
        Log().Error("{}: a subtitle was asked for before the start or after the last line", DebugName());
        return;
    }
    // The line was picked before the call, so advancing here affects only the next one.
    ++next;
    const std::string text = localizationService->GetLocalizedText(line->Key());
    // Counts characters, not bytes, so accented letters do not lengthen the time: 20 characters at
    // the default 0.15 give 3 seconds.
    const float duration = durationPerCaracter * static_cast<float>(CountCharacters(text));
    view->ShowMessage(text, duration, cancellationTokenSource->Token());
    Log().Info("{}{}", logPrefix, text);
}

}  // namespace vorn
