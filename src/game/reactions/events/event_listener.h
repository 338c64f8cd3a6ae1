#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {

/// Reacts to every achievement of one named event from its start on. What was achieved before is not replayed.
class AchieveListener : public Component {
public:
    static void Describe(Schema<AchieveListener>& schema) {
        schema.Required("eventToCheckName", &AchieveListener::eventToCheckName)
            .Inject(&AchieveListener::checkableEventsProvider);
    }

protected:
    void OnStart() override { ListenToAchievement(); }
    virtual void EventCheckableOnAchieve() = 0;

    void ListenToAchievement() {
        checkableEventsProvider->OnAchieve(eventToCheckName).Add(this, &AchieveListener::EventCheckableOnAchieve);
    }
    void LogAchieved() const { Log().Info("Event checkable {} achieved!", eventToCheckName); }

    std::string eventToCheckName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

/// Also reacts to every failure of its event, whether that was achieved or not.
class AchieveOrFailListener : public AchieveListener {
protected:
    virtual void EventCheckableOnFail() = 0;

private:
    void OnStart() final {
        ListenToAchievement();
        checkableEventsProvider->OnFail(eventToCheckName).Add(this, &AchieveOrFailListener::EventCheckableOnFail);
    }
};

}  // namespace vorn
