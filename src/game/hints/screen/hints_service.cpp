/*
 * Shows the hints view and keeps the caller's task open until that view reports that its closing
 * has begun.
 */
#include "game/core/interfaces/canvas_root.h"
#include "game/hints/hint_families.h"
#include "game/hints/interfaces/hints_screen.h"

namespace vorn {
namespace {

class HintsService final : public Component, public IHintsService {
public:
    static void Describe(Schema<HintsService>& schema) { schema.Inject(&HintsService::canvasRoot); }

    Task<> OpenHintsView(CancellationToken token) override {
        const Ref<IHintsUIView> hintsView = canvasRoot->HintsView();
        const Promise<bool> closed;
        // Connected before `Show`, so a close that begins while the view is still appearing has
        // already completed the promise when the wait below is reached.
        const Connection onClose =
            hintsView->OnCloseHintsViewActionBegin.Connect(this, [closed] { closed.Complete(true); });
        co_await hintsView->Show(token);
        co_await closed;
    }

private:
    Ref<ICanvasRoot> canvasRoot;
};

}  // namespace

void RegisterHintsService(TypeRegistry& types) { types.Add<HintsService>(); }

}  // namespace vorn
