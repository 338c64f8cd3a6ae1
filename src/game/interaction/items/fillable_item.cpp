/*
 * Reads an entry from content and passes its event name to the listeners of OnFillItem when it is
 * filled; unfilling only writes to the log.
 */
#include "game/interaction/items/fillable_item.h"

#include "engine/scene/component.h"

namespace vorn {

void FillableItem::Describe(Schema<FillableItem>& schema) {
    schema.Required("fillUnfillEventName", &FillableItem::fillUnfillEventName);
}

void FillableItem::Read(Reader& reader, const Node& node, FillableItem& item) {
    // A bare scalar is the event name itself; other nodes are read through the fields of Describe.
    if (node.IsScalar()) {
        reader.Read(node, item.fillUnfillEventName);
    } else {
        reader.ReadFields(node, item);
    }
}

void FillableItem::OnFill(const Logger& log) const {
    log.Info("On Fill Fillable Item {}", fillUnfillEventName);
    OnFillItem.Raise(fillUnfillEventName);
}

void FillableItem::OnUnFill(const Logger& log) const { log.Info("On UNFill Fillable Item {}", fillUnfillEventName); }

}  // namespace vorn
