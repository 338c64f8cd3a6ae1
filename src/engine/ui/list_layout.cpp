/*
 * Lays out children one after another along a column or row, or in a grid filled row by row.
 * MeasureSteps groups the items into steps with their wanted lengths, FitSteps stretches the
 * growing ones to a given length, and Arrange places the items. The size queries use the same two
 * methods, so `steps` is scratch space that each of them refills and that holds nothing reliable
 * between calls.
 */
#include "engine/ui/list_layout.h"

namespace vorn {

void ListLayout::Describe(Schema<ListLayout>& schema) {
    schema.Base<UiComponent>()
        .Field("direction", &ListLayout::direction)
        .Field("align", &ListLayout::align)
        .Field("columns", &ListLayout::columns)
        .Field("spacing", &ListLayout::spacing)
        .Field("padding", &ListLayout::padding);
}

void ListLayout::OnLoaded(Reader& reader, const Node& fields) {
    Arranger::OnLoaded(reader, fields);
    if (columns < 1 || (IsRow() && columns > 1)) {
        reader.Fault(fields, "a list has one column or more, and more only when its direction is Down");
    }
}

float ListLayout::CellWidth(float innerWidth) const {
    // The added spacing stands for the gap that the last column lacks: 320 wide with 3 columns and
    // a spacing of 10 gives 330 / 3 - 10 = 100.
    return (innerWidth + spacing) / static_cast<float>(columns) - spacing;
}

float ListLayout::MeasureSteps(float innerWidth) {
    steps.clear();
    float total = 0;
    for (std::span<RectTransform* const> rest = Items(); !rest.empty();) {
        // The last row of a grid may hold fewer items than there are columns.
        Step step{rest.first(std::min(rest.size(), static_cast<std::size_t>(columns)))};
        for (const RectTransform* item : step.items) {
            step.length =
                std::max(step.length, IsRow() ? item->WantedWidth() : item->WantedHeight(CellWidth(innerWidth)));
            step.grow = std::max(step.grow, item->grow.value_or(0));
        }
        // The gap belongs before a step, so the first has none. The test must run before the push
        // below.
        total += step.length + (steps.empty() ? 0 : spacing);
        rest = rest.subspan(step.items.size());
        steps.push_back(step);
    }
    return total;
}

float ListLayout::FitSteps(float innerWidth, float length) {
    float spare = length - MeasureSteps(innerWidth);
    float shares = 0;
    for (const Step& step : steps) {
        if (step.grow <= 0) continue;
        // A growing step gives up its wanted length and gets only its share. In a length of 250
        // without gaps, a fixed 50 beside 40 and 60 that grow by 1 and 3 leaves 100 + 100 = 200,
        // shared as 50 and 150.
        spare += step.length;
        shares += step.grow;
    }
    for (Step& step : steps) {
        if (step.grow > 0) step.length = std::max(spare, 0.0f) * step.grow / shares;
    }
    // Without growing steps this is negative when the items are too long, and a centred list then
    // sticks out at both ends.
    return shares > 0 ? 0 : spare;
}

float ListLayout::ContentWidth() {
    // A row never uses the inner width when it measures, so 0 will do.
    if (IsRow()) return MeasureSteps(0) + padding.Total().x;
    float widest = 0;
    for (const RectTransform* item : Items()) widest = std::max(widest, item->WantedWidth());
    return (widest + spacing) * static_cast<float>(columns) - spacing + padding.Total().x;
}

float ListLayout::ContentHeight(float ownWidth) {
    const float innerWidth = ownWidth - padding.Total().x;
    if (!IsRow()) return MeasureSteps(innerWidth) + padding.Total().y;
    // An item's height may depend on its width, so the widths are settled first.
    FitSteps(innerWidth, innerWidth);
    float tallest = 0;
    for (const Step& step : steps) tallest = std::max(tallest, step.items.front()->WantedHeight(step.length));
    return tallest + padding.Total().y;
}

void ListLayout::Arrange(const Rect& rect) {
    const Rect inner = padding.Shrink(rect);
    const Vec2 room = inner.Size();
    const float spare = FitSteps(room.x, IsRow() ? room.x : room.y);
    float along = align == ListAlign::Start ? 0 : align == ListAlign::End ? spare : spare / 2;

    for (const Step& step : steps) {
        const Vec2 cell = IsRow() ? Vec2{step.length, room.y} : Vec2{CellWidth(room.x), step.length};
        // The y axis points up, so a column starts at the top edge. From 200, steps 30 long with a
        // gap of 10 have their lower edges at 170 and 130.
        Vec2 corner = IsRow() ? inner.min + Vec2{along, 0} : Vec2{inner.min.x, inner.max.y - along - cell.y};
        for (RectTransform* item : step.items) {
            item->PlaceIn({corner, corner + cell});
            corner.x += cell.x + spacing;
        }
        along += step.length + spacing;
    }
}

}  // namespace vorn
