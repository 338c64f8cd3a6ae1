#pragma once

#include "engine/ui/label.h"
#include "game/core/views/view.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {

/// The name of the selected object. Each control scheme has its own.
class ItemInfoView final : public View, public virtual IItemInfoView {
public:
    static void Describe(Schema<ItemInfoView>& schema) {
        schema.Base<View>().Required("itemName", &ItemInfoView::itemName);
    }

    const std::string& ItemName() const override { return itemName->Text(); }
    void SetItemName(const std::string& value) override { itemName->SetText(value); }

private:
    Ref<Label> itemName;
};

}  // namespace vorn
