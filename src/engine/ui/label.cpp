/*
 * Shows a string or a translated term by shaping it into glyphs, fitting those to a box and
 * painting them. The work is done late and kept in two stages: `shaped` says that the block holds
 * the current text, and `arrangedBox` for which box its glyphs were placed. Changes to text, term,
 * size or language go through Reshape, which drops both and invalidates the rectangle. Painting
 * and size queries then redo what is needed, and `fittedSize` counts only after ArrangeIn.
 */
#include "engine/ui/label.h"

#include "engine/localization/localization.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui.h"

namespace vorn {
namespace {

// In font sizes.
constexpr Vec2 kShadowOffset{0.06f, -0.06f};
constexpr Rect kCaret{{0, -0.2f}, {0.07f, 0.9f}};

}  // namespace

void Label::Describe(Schema<Label>& schema) {
    schema.Base<Graphic>()
        .Field("text", &Label::text)
        .Field("term", &Label::term)
        .Field("fontSize", &Label::fontSize)
        .Field("minFontSize", &Label::minFontSize)
        .Field("align", &Label::align)
        .Field("padding", &Label::padding)
        .Field("shadow", &Label::shadow)
        .Field("font", &Label::typeface)
        .Field("bold", &Label::bold)
        .Field("italic", &Label::italic)
        .Field("richText", &Label::richText)
        .Field("wrap", &Label::wrap)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("letterSpacing", &Label::letterSpacing);
}

void Label::OnLoaded(Reader& reader, const Node& fields) {
    Graphic::OnLoaded(reader, fields);
    if (fontSize <= 0 || minFontSize.value_or(fontSize) <= 0) reader.Fault(fields, "a font size must be above 0");
    // A missing term is no fault when the label has its own text, because Text falls back to that.
    if (!term.empty() && text.empty() && !GetWorld().Get<Localization>().HasTerm(term)) {
        reader.Fault(fields, fmt::format("there is no Text for the term '{}'", term));
    }
}

void Label::OnInjected() {
    Graphic::OnInjected();
    if (!term.empty()) FollowLanguage();
}

void Label::FollowLanguage() {
    // Each new term leads here, and a second connection would reshape the label twice per change.
    if (languageChanges.IsConnected()) return;
    languageChanges = GetWorld().Get<Localization>().OnLanguageChanged.Connect(this, &Label::Reshape);
}

const std::string& Label::Text() const {
    if (term.empty()) return text;
    const std::string& translation = GetWorld().Get<Localization>().Translate(term);
    return translation.empty() ? text : translation;
}

std::string Label::PlainText() const { return richText ? WithoutMarkup(Text()) : Text(); }

void Label::SetText(std::string_view value) {
    // While a term is set, even an equal text must go on, since the term has to be cleared.
    if (term.empty() && text == value) return;
    text = value;
    term.clear();
    Reshape();
}

void Label::SetTerm(std::string_view value) {
    if (term == value) return;
    term = value;
    FollowLanguage();
    Reshape();
}

void Label::SetFontSize(float value) {
    value = std::max(value, 1.0f);
    // ArrangeIn compares only boxes, so without Reshape a new size would go unnoticed in an
    // unchanged box.
    if (std::exchange(fontSize, value) != value) Reshape();
}

void Label::MakeVerbatim() {
    // Markup would swallow typed characters and put the caret's index out of step with the glyphs.
    richText = false;
    wrap = false;
    // A long entry shrinks rather than overflows at once: a size of 24 may go down to 8.
    if (!minFontSize) minFontSize = fontSize / 3;
    Reshape();
}

void Label::Reshape() {
    shaped = false;
    arrangedBox.reset();
    GetRectTransform().Invalidate();
}

TextBlock& Label::Shaped() {
    if (!std::exchange(shaped, true)) block.SetText(Text(), *this, GetWorld().Get<Ui>().Fonts());
    return block;
}

float Label::ContentWidth() {
    // The unbounded width keeps lines from wrapping, and the full font size is used, not the
    // fitted one.
    return Shaped().Measure(fontSize, std::numeric_limits<float>::infinity()).x + padding.Total().x;
}

float Label::ContentHeight(float ownWidth) {
    return Shaped().Measure(fontSize, ownWidth - padding.Total().x).y + padding.Total().y;
}

Vec2 Label::TextBox() const { return GetRectTransform().Size() - padding.Total(); }

void Label::ArrangeIn(Vec2 box) {
    // An empty `arrangedBox` equals no box, so the first call after Reshape always arranges.
    if (std::exchange(arrangedBox, box) == box) return;
    fittedSize = Shaped().LargestFittingSize(box, minFontSize.value_or(fontSize), fontSize);
    block.Arrange(fittedSize, box, Alignment());
}

float Label::FittedFontSize() {
    ArrangeIn(TextBox());
    return fittedSize;
}

bool Label::Overflows() { return !Shaped().Fits(FittedFontSize(), TextBox()); }

void Label::Paint(Painter& painter, const Rect& rect) {
    const Rect box = padding.Shrink(rect);
    ArrangeIn(box.Size());
    if (shadow) {
        const Color shade = shadow->WithAlpha(shadow->a * Opacity());
        // All shadows come before all glyphs, or a shadow would darken the letter before it. At a
        // fitted size of 50 they lie 3 units right and 3 down.
        for (const PlacedGlyph& glyph : block.Glyphs()) {
            painter.PaintGlyph(glyph, box.min + kShadowOffset * fittedSize, fittedSize, shade);
        }
    }
    for (const PlacedGlyph& glyph : block.Glyphs()) {
        // A glyph's own colour replaces the label's but still fades with its opacity.
        const std::optional<Color>& own = glyph.style.color;
        painter.PaintGlyph(glyph, box.min, fittedSize, own ? own->WithAlpha(own->a * Opacity()) : GetColor());
    }
    if (caret) PaintCaret(painter, box);
}

void Label::PaintCaret(Painter& painter, const Rect& box) const {
    const Vec2 pen = box.min + block.PenBefore(*caret);
    // At a fitted size of 20 the caret is 1.4 wide and reaches from 4 below the pen to 18 above
    // it.
    painter.PaintBox({pen + kCaret.min * fittedSize, pen + kCaret.max * fittedSize}, 0, GetColor());
}

}  // namespace vorn
