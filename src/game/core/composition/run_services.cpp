/*
 * Turns waits in game time into engine waits, and passes the start and end of a run on to whoever
 * listens to the events.
 */
#include "game/core/composition/run_services.h"

#include "engine/scene/component.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"

namespace vorn {

namespace {

class TimeAdapter final : public Component, public ITimeAdapter {
public:
    Task<> Delay(int milliseconds, CancellationToken token) override {
        // Converts to Seconds and so picks the other overload, not itself: 1500 becomes 1.5.
        return Delay(std::chrono::milliseconds{milliseconds}, token);
    }

    Task<> Delay(Seconds time, CancellationToken token) override {
        // Scaled time, so the wait stretches when the game's time is slowed.
        co_await WaitSeconds(time.count(), TimeBase::Scaled, token);
    }
};

class GameRestarter final : public Component, public IGameRestarter {
public:
    void StartGame() override { OnStartGame.Raise(); }
    void EndGame() override { OnEndGame.Raise(); }
};

}  // namespace

void RegisterRunServices(TypeRegistry& types) { types.Add<TimeAdapter, GameRestarter>(); }

}  // namespace vorn
