/*
 * Binds the members of FillItem to the field names under which content supplies them.
 */
#include "game/interaction/interfaces/items.h"

namespace vorn {

void FillItem::Describe(Schema<FillItem>& schema) {
    schema.Field("item", &FillItem::item)
        .Field("color", &FillItem::color)
        .Field("fillEventName", &FillItem::fillEventName)
        .Field("count", &FillItem::count);
}

}  // namespace vorn
