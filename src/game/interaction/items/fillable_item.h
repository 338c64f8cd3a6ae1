#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/scene/log.h"
#include "engine/scene/schema.h"

namespace vorn {

/// An entry of a reaction that turns named events into fills. Content may give just the event's name.
struct FillableItem {
    static void Describe(Schema<FillableItem>& schema);
    static void Read(Reader& reader, const Node& node, FillableItem& item);

    /// For the achievement of its event.
    void OnFill(const Logger& log) const;
    /// For the failure of its event, which empties nothing.
    void OnUnFill(const Logger& log) const;

    std::string fillUnfillEventName;
    Event<std::string> OnFillItem;
};

}  // namespace vorn
