/*
 * Ties vessels of the item pool to interaction and to the colours shown for their liquid. One
 * reaction pours into a pooled vessel when its object is used. Another sits beside a vessel and
 * answers its fill call, taking the colour from the matching fill entry. The remaining two are
 * plain components that subscribe to a pooled vessel's events at start and repaint a renderer when
 * it is filled or emptied.
 */
#include <algorithm>

#include "engine/render/renderer.h"
#include "game/interaction/interfaces/items.h"
#include "game/reactions/items/pooled_vessel.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"

namespace vorn {

namespace {

class FillOnInteract final : public InstantOnInteract, public PooledVessel {
public:
    static void Describe(Schema<FillOnInteract>& schema) {
        schema.Base<PooledVessel>().Required("fillEventName", &FillOnInteract::fillEventName);
    }

private:
    void React() override {
        const Ref<IFillable> fillable = ExpectVessel(Log());
        // `ExpectVessel` has already logged the error, so a missing vessel just ends the reaction.
        if (!fillable) return;
        Log().Info("Fill on interact!");
        fillable->Fill(fillEventName);
    }

    std::string fillEventName;
};

/// Gives the liquid of the vessel beside it the colour of what was poured in last.
class AddColorToMaterialOnFill final : public OnFill {
public:
    static void Describe(Schema<AddColorToMaterialOnFill>& schema) {
        schema.Required("addColorRenderer", &AddColorToMaterialOnFill::addColorRenderer);
    }

    void DoOnFill(const std::string& eventName) override {
        const std::vector<FillItem>& entries = Find<IFillable>()->FillEvents();
        // The first entry with the event's name decides. With entries "water" and "oil", "oil"
        // gives the second one's colour, and "milk" matches nothing and leaves the renderer as it
        // was.
        const auto entry = std::ranges::find(entries, eventName, &FillItem::fillEventName);
        if (entry != entries.end()) addColorRenderer->SetColor(entry->color);
    }

private:
    // `DoOnFill` uses the vessel beside it without a null check, so it relies on this demand made
    // at load.
    void OnLoaded(Reader& reader, const Node& fields) override { RequireSibling<IFillable>(*this, reader, fields); }

    Ref<Renderer> addColorRenderer;
};

/// Shows the colour of a vessel's liquid on something else.
class AddColorToMaterialOnFillAsset final : public Component, public PooledVessel {
public:
    static void Describe(Schema<AddColorToMaterialOnFillAsset>& schema) {
        schema.Base<PooledVessel>().Required("addColorRenderer", &AddColorToMaterialOnFillAsset::addColorRenderer);
    }

private:
    void OnStart() override {
        // The search happens once, at start. A vessel that is not in the pool by then gets no
        // subscription, and nothing is logged about it.
        if (const Ref<IFillable> vessel = FindVessel())
            vessel->OnFill.Add(this, &AddColorToMaterialOnFillAsset::ShowLiquid);
    }

    void ShowLiquid() {
        Log().Info("On FIll {}", GetObject().Name());
        addColorRenderer->SetColor(FindVessel()->GetColor());
    }

    Ref<Renderer> addColorRenderer;
};

class ChangeColorToMaterialOnUnFillAsset final : public Component, public PooledVessel {
public:
    static void Describe(Schema<ChangeColorToMaterialOnUnFillAsset>& schema) {
        schema.Base<PooledVessel>().Required("changeColorRenderer",
                                             &ChangeColorToMaterialOnUnFillAsset::changeColorRenderer);
    }

private:
    void OnStart() override {
        if (const Ref<IFillable> vessel = FindVessel())
            vessel->OnUnFill.Add(this, &ChangeColorToMaterialOnUnFillAsset::ShowEmpty);
    }

    void ShowEmpty() {
        Log().Info("On FIll {}", GetObject().Name());
        // Paints the vessel's starting colour, not its current one, so the result does not depend
        // on what was poured in before.
        changeColorRenderer->SetColor(FindVessel()->StartColor());
    }

    Ref<Renderer> changeColorRenderer;
};

}  // namespace

void RegisterVesselReactions(TypeRegistry& types) {
    types.Add<FillOnInteract, AddColorToMaterialOnFill, AddColorToMaterialOnFillAsset,
              ChangeColorToMaterialOnUnFillAsset>();
}

}  // namespace vorn
