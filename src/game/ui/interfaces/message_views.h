#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/core/interfaces/window.h"

namespace vorn {

/// Stands for a message view's own text colour.
inline constexpr Color kDefaultMessageColor{0, 0, 0, 0};
/// The duration of a multi-line message that stays until it is replaced or hidden.
inline constexpr float kUntilHidden = -1;

/// One line of text, already localised. A task ends once the text is up, not when it goes; a duration of 0 stands for
/// the view's own.
class IGameMessageView : public virtual IWindow {
public:
    virtual void SetMessage(const std::string& value) = 0;

    virtual Task<> ShowMessage(std::string message, CancellationToken token, Color color = kDefaultMessageColor) = 0;
    virtual Task<> ShowMessage(std::string message, float duration, CancellationToken token,
                               Color color = kDefaultMessageColor) = 0;
    virtual Task<> ShowMessage(std::string message, float duration, float maxFontSize, CancellationToken token,
                               Color color = kDefaultMessageColor) = 0;
};

/// A line of a cutscene's subtitles.
class ISubtitleMessageView : public virtual IGameMessageView {};

/// A title and some lines. Any duration but `kUntilHidden` stands for the view's own.
class IMultipleLinesGameMessageView : public virtual IWindow {
public:
    virtual void SetTitle(const std::string& value) = 0;
    virtual void SetMessages(const std::vector<std::string>& value) = 0;

    virtual Task<> ShowMessage(std::string title, std::vector<std::string> messages, float duration,
                               CancellationToken token) = 0;
    virtual Task<> ShowMessageWaiting(std::string title, std::vector<std::string> messages, float duration,
                                      CancellationToken token) = 0;
};

/// A short notice.
class IGameNotificationView : public virtual IWindow {
public:
    virtual void SetNotificationMessage(const std::string& value) = 0;

    virtual Task<> ShowNotification(std::string message, float lifeTime, CancellationToken token) = 0;
    virtual Task<> HideNotification(float hideTime, CancellationToken token) = 0;
};

/// A label for a count.
class ICounterTextView : public virtual IWindow {
public:
    virtual void SetText(const std::string& value) = 0;
    virtual void UpdateText(const std::string& text) = 0;
};

/// The name of the selected object.
class IItemInfoView : public virtual IWindow {
public:
    virtual const std::string& ItemName() const = 0;
    virtual void SetItemName(const std::string& value) = 0;
};

}  // namespace vorn
