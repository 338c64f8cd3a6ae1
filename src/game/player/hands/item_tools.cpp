/*
 * Holds two components that work on the player's items: one turns a pair of items into another,
 * the other passes ammunition to a weapon. Both classes are local to this file, so the rest of the
 * program gets at them through `RegisterItemTools` and their interfaces.
 */
#include "game/player/hands/item_tools.h"

#include "engine/scene/component.h"
#include "game/core/interfaces/asset_data.h"
#include "game/core/interfaces/items_facade.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/player/interfaces/hands.h"

namespace vorn {

namespace {

/// Two consumable items, in either order, and what they make.
struct CraftResult {
    static void Describe(Schema<CraftResult>& schema) {
        schema.Required("grabbable1", &CraftResult::grabbable1)
            .Required("grabbable2", &CraftResult::grabbable2)
            .Field("grabbableResult", &CraftResult::grabbableResult);
    }

    // Compares in the given order only; `OnCraft` calls it twice, with the names swapped, to
    // accept either order. Both ingredients must be set, since they are read without a test.
    bool Takes(const std::string& first, const std::string& second) const {
        return grabbable1->Name() == first && grabbable2->Name() == second;
    }

    AssetRef<IItemData> grabbable1;
    AssetRef<IItemData> grabbable2;
    // May be left empty, and then the recipe counts as one without a result.
    AssetRef<IItemData> grabbableResult;
};

/// Combines two items by the first recipe that takes them.
class ItemsCrafter final : public Component, public virtual IItemsCrafter {
public:
    static void Describe(Schema<ItemsCrafter>& schema) {
        schema.Field("craftings", &ItemsCrafter::craftings).Inject(&ItemsCrafter::itemsController);
    }

    // Returns the crafted item, or null if no recipe fits, in which case both ingredients stay
    // untouched. `held` and `selected` must not be null.
    Ref<IGrabbable> OnCraft(const Ref<IGrabbable>& held, const Ref<IGrabbable>& selected) override {
        const std::array ingredients{held, selected};
        const std::string& first = held->ItemIdentifier();
        const std::string& second = selected->ItemIdentifier();
        // A recipe for A and B fits B and A too. If two recipes take the same pair, the earlier
        // one in the list wins.
        const auto recipe = std::ranges::find_if(craftings, [&](const CraftResult& crafting) {
            return crafting.Takes(first, second) || crafting.Takes(second, first);
        });
        Log().Info("Intentar craftear {} y {}", first, second);
        // The test for the end must come first, because the end iterator cannot be dereferenced.
        if (recipe == craftings.end() || !recipe->grabbableResult) {
            Log().Error("No hay resultado para craftear estos 2 objetos");
            return nullptr;
        }

        const std::string& resultName = recipe->grabbableResult->Name();
        Log().Info("El resultado de craftear {} y {} es {}", first, second, resultName);
        const Ref<IGrabbable> result = itemsController->GetGameplayItem(resultName, true, false)->Require<IGrabbable>();
        for (const Ref<IGrabbable>& ingredient : ingredients) {
            // The result can be one of the ingredients. If A and B make A and the facade returns
            // that same object, only B is consumed. This is why the result is fetched before the
            // loop.
            if (ingredient != result) ingredient->ItemTransform()->GetObject().Require<IConsumable>().Consume(true);
        }
        return result;
    }

private:
    std::vector<CraftResult> craftings;
    Ref<IItemsFacade> itemsController;
};

/// Refills the weapon that was last taken into the hand, even if it has been dropped since.
class WeaponsRecharger final : public Component, public virtual IWeaponsRecharger {
public:
    Ref<IShootable> CurrentWeapon() const override { return currentWeapon; }
    void SetCurrentWeapon(const Ref<IShootable>& value) override { currentWeapon = value; }

    void RechargeCurrentWeapon(const TemplateRef& bulletTemplate, int amount) override {
        // Empty until a first weapon has been set; a recharge before that changes nothing and only
        // logs an error.
        if (currentWeapon) {
            currentWeapon->Recharge(bulletTemplate, amount);
        } else {
            Log().Error("El weapons recharger no tiene arma. No deberia pasar esto nunca!");
        }
    }

private:
    Ref<IShootable> currentWeapon;
};

}  // namespace

void RegisterItemTools(TypeRegistry& types) { types.Add<ItemsCrafter, WeaponsRecharger>(); }

}  // namespace vorn
