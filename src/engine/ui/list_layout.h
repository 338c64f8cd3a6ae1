#pragma once

#include "engine/ui/ui_component.h"

namespace vorn {

enum class ListDirection { Down, Right };
/// Where the items gather when there is room to spare.
enum class ListAlign { Start, Center, End };

/// Gives each active child a slot in a column, a row or a grid. A slot is as long as its item wants and as broad as the
/// list, and the item is anchored in it as it would be in a parent.
class ListLayout final : public Arranger {
public:
    static void Describe(Schema<ListLayout>& schema);

    float ContentWidth() override;
    float ContentHeight(float ownWidth) override;
    void Arrange(const Rect& rect) override;

private:
    /// The items that share one stretch of the list's length: a row of a grid, or else a single one.
    struct Step {
        std::span<RectTransform* const> items;
        float length = 0;
        float grow = 0;
    };

    void OnLoaded(Reader& reader, const Node& fields) override;

    bool IsRow() const { return direction == ListDirection::Right; }
    float CellWidth(float innerWidth) const;
    /// Fills `steps` with the lengths that are wanted, and answers their sum with the gaps.
    float MeasureSteps(float innerWidth);
    /// Shares a length among the steps, and answers how much is left over.
    float FitSteps(float innerWidth, float length);

    ListDirection direction = ListDirection::Down;
    ListAlign align = ListAlign::Start;
    int columns = 1;
    float spacing = 0;
    Edges padding;
    std::vector<Step> steps;
};

}  // namespace vorn
