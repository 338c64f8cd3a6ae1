#pragma once

#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_component.h"

namespace vorn {

/// A UTF-8 text, given as it is or as a term that follows the language.
class Label final : public Graphic, private TextFormat {
public:
    static void Describe(Schema<Label>& schema);

    /// What it shows, markup included: the term's translation if there is one, and else its own text.
    const std::string& Text() const;
    /// Shows this text, and no longer a term.
    void SetText(std::string_view value);
    /// `Text` without its markup.
    std::string PlainText() const;
    const std::string& Term() const { return term; }
    void SetTerm(std::string_view value);

    /// With a `minFontSize`, this is the largest size: the text shrinks to fit its rectangle.
    void SetFontSize(float value);
    /// The size at which it is drawn now.
    float FittedFontSize();
    /// Whether the text is too large for its rectangle even so.
    bool Overflows();

    /// Shows the text as it stands, on one line, as an input field needs it.
    void MakeVerbatim();
    /// Shows a caret before the character with that index, or none.
    void SetCaret(std::optional<std::size_t> index) { caret = index; }

    float ContentWidth() override;
    float ContentHeight(float ownWidth) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    friend class Schema<Label>;

    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnInjected() override;

    void FollowLanguage();
    void Reshape();
    TextBlock& Shaped();
    void ArrangeIn(Vec2 box);
    Vec2 TextBox() const;
    Vec2 Alignment() const { return (align.min + align.max) / 2.0f; }
    void PaintCaret(Painter& painter, const Rect& box) const;

    std::string text;
    std::string term;
    float fontSize = 24;
    std::optional<float> minFontSize;
    Anchor align;
    Edges padding;
    std::optional<Color> shadow;

    TextBlock block;
    bool shaped = false;
    /// The size of the box in which the glyphs stand now.
    std::optional<Vec2> arrangedBox;
    float fittedSize = 0;
    std::optional<std::size_t> caret;
    Connection languageChanges;
};

}  // namespace vorn
