/*
 * Lets components react to the value of a widget. OnUpdateWidget subscribes to the widget's change
 * event, runs the step of its subclass and then passes the widget to an optional condition, which
 * hands it on to the effects on its own object. One subclass adds no step of its own; the other
 * fills labels with the rules of the chosen difficulty.
 */
#include "game/core/interfaces/settings.h"
#include "game/ui/screen_families.h"
#include "game/ui/ui_extensions.h"
#include "game/ui/widgets/widget_interfaces.h"

namespace vorn {
namespace {

class WidgetUpdateCondition final : public Component, public IWidgetUpdateCondition {
public:
    void OnUpdate(IWidget& widget) override {
        GetObject().ForEach<IWidgetUpdateConditionEffect>([&](auto& effect) { effect.OnUpdateEffect(widget); });
    }
};

class OnUpdateWidget : public Component, public IOnUpdateWidget {
public:
    static void Describe(Schema<OnUpdateWidget>& schema) {
        schema.Required("widget", &OnUpdateWidget::widget).Field("condition", &OnUpdateWidget::condition);
    }

    Ref<IWidget> Widget() const override { return widget; }
    Ref<IWidgetUpdateCondition> Condition() const override { return condition; }

    // The subclass goes first, so the effects run after its own update is done.
    void OnUpdate() override {
        UpdateWidget();
        if (condition) condition->OnUpdate(*widget);
    }

private:
    void OnCreated() override {
        widget->OnUpdateValue.Add(this, &OnUpdateWidget::OnUpdate);
        // Runs once without an event, so that the reaction does not have to wait for the first
        // change.
        OnUpdate();
    }

    virtual void UpdateWidget() = 0;

    Ref<IWidget> widget;
    Ref<IWidgetUpdateCondition> condition;
};

/// Only tells its condition.
class UpdateWidgetBasic final : public OnUpdateWidget {
    void UpdateWidget() override {}
};

struct GameDifficultyRules {
    static void Describe(Schema<GameDifficultyRules>& schema) {
        schema.Required("difficultyMode", &GameDifficultyRules::difficultyMode)
            .Field("rules", &GameDifficultyRules::rules);
    }

    DifficultyMode difficultyMode = DifficultyMode::Ghost;
    /// Localisation keys.
    std::vector<std::string> rules;
};

/// Describes the difficulty that its widget has chosen.
class UpdateTextsOnUpdateWidget final : public OnUpdateWidget {
public:
    static void Describe(Schema<UpdateTextsOnUpdateWidget>& schema) {
        schema.Base<OnUpdateWidget>()
            .Required("gameDifficulties", &UpdateTextsOnUpdateWidget::gameDifficulties)
            .Required("texts", &UpdateTextsOnUpdateWidget::texts);
    }

private:
    void UpdateWidget() override {
        // The widget must also be an IIntWidget, and its number is read as a DifficultyMode.
        const auto mode = static_cast<DifficultyMode>(Widget().As<IIntWidget>()->GetInt());
        const auto entry = std::ranges::find(gameDifficulties, mode, &GameDifficultyRules::difficultyMode);
        std::span<const std::string> rules;
        // A mode with no entry leaves the span empty, which makes FillLines switch off the parent
        // of each label.
        if (entry != gameDifficulties.end()) rules = entry->rules;
        UIExtensions::FillLines(texts, rules, UIExtensions::LineObject::Parent, Log());
        // FillLines has set the bare keys as text; SetTerm now gives each shown label its key as a
        // term. The bound respects both lists: with 4 rules and 3 labels the loop stops after
        // index 2.
        for (std::size_t index = 0; index < std::min(rules.size(), texts.size()); ++index)
            texts[index]->SetTerm(rules[index]);
    }

    std::vector<GameDifficultyRules> gameDifficulties;
    std::vector<Ref<Label>> texts;
};

}  // namespace

void RegisterWidgetReactions(TypeRegistry& types) {
    types.Add<WidgetUpdateCondition, UpdateWidgetBasic, UpdateTextsOnUpdateWidget>();
}

}  // namespace vorn
