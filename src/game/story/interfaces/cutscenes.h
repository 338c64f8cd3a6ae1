#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "engine/scene/asset.h"

namespace vorn {

class ICutsceneSubtitles;
struct Sky;
class Transform;

/// One timeline of the level.
class ICutscene : public virtual Tracked {
public:
    virtual const std::string& CutSceneName() const = 0;
    /// Its object is active while the cutscene shows.
    virtual Ref<vorn::Transform> Transform() const = 0;
    virtual Ref<ICutsceneSubtitles> Subtitles() const = 0;
    virtual bool IsGamePlayCutScene() const = 0;
    virtual bool RestartEnemiesAfterCutscene() const = 0;
    virtual bool CanSkip() const = 0;
    /// Otherwise the game is paused while it plays.
    virtual bool UseGameTime() const = 0;
    virtual AssetRef<Sky> SkyboxMaterial() const = 0;
    virtual Color SkyboxColor() const = 0;
    virtual float Duration() const = 0;
    virtual bool IsPlaying() const = 0;

    virtual Task<> Play(float fadeOutDuration, CancellationToken token) = 0;
    /// True when something else was played in its place.
    virtual Task<bool> PlayAlternativeCutscene(bool keepActiveOnEnd, bool showGameOnEnd, CancellationToken token) = 0;
    virtual void Skip() = 0;

    Event<> OnCutsceneBegin;
    Event<> OnEndCutscene;
};

/// Plays the level's cutscenes by name, and hides the game meanwhile.
class ICutsceneManager : public virtual Tracked {
public:
    virtual const std::vector<Ref<ICutscene>>& Cutscenes() const = 0;
    virtual const std::string& LastCutscenePlayedName() const = 0;
    /// The first cutscene of that name, if any.
    Ref<ICutscene> FindCutscene(std::string_view name) const;

    /// Ends `fadeOutTime` seconds before the timeline does; if that is above 0, it then hides the transition screen.
    virtual Task<> PlayCutscene(std::string name, float fadeOutTime, bool keepActiveOnEnd, bool showGameOnEnd,
                                CancellationToken token) = 0;
    virtual void StopCutscene(const std::string& cutsceneName) = 0;
    virtual void StopCutscenes() = 0;

    /// Raised once the game is hidden and `LastCutscenePlayedName` is set.
    Event<> OnCutsceneBegin;
    /// Raised before the game is shown again.
    Event<> OnCutsceneEnd;
};

}  // namespace vorn
