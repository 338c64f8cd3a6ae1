/*
 * Looks up texts by term in the world's content and keeps the index of the current language.
 * `Text` only checks the definitions, so `Translate` reads the content nodes directly and a change
 * of language needs no reloading.
 */
#include "engine/localization/localization.h"

#include <fmt/ranges.h>

namespace vorn {
namespace {

// In the order of `kLanguages`, as an index found here is used there.
constexpr std::array<std::string_view, Localization::kLanguages.size()> kLocaleCodes{"en", "es"};

/// Only checks a term's definition: the store reads the texts where they lie.
class Text final : public Asset {
public:
    static void Read(Reader& reader, const Node& definition, Text&) {
        const auto translations = definition.Items();
        const bool complete = translations.size() == Localization::kLanguages.size() &&
                              std::ranges::all_of(translations, &Node::IsScalar);
        if (complete || definition.IsScalar()) return;
        reader.Expected(definition, fmt::format("one text, or [{}] with quotes around a text that has a comma",
                                                fmt::join(Localization::kLanguages, ", ")));
    }
};

}  // namespace

Localization::Localization(World& world) : terms(world.GetContent().OfKind(TypeName<Text>())) {}

const std::string& Localization::Translate(std::string_view term) const {
    static const std::string kNone;
    const auto found = terms.find(term);
    if (found == terms.end()) return kNone;
    const Node& definition = found->second;
    // With index 1, `[Accept, Aceptar]` gives Aceptar. A single text has no list to index and
    // serves every language.
    return current < definition.Items().size() ? definition.Items()[current].Text() : definition.Text();
}

void Localization::SetLanguage(std::string_view name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(kLanguages, name) - kLanguages.begin());
    if (index == kLanguages.size() || index == current) return;
    // Set before the event, so listeners that translate again get the new language.
    current = index;
    OnLanguageChanged.Raise();
}

bool Localization::SetLanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator, so "es_MX.UTF-8" becomes "es". The comparison is exact, and
    // "ES" finds nothing.
    const auto* code = std::ranges::find(kLocaleCodes, locale.substr(0, locale.find_first_of("_-.@")));
    if (code == kLocaleCodes.end()) return false;
    SetLanguage(kLanguages[static_cast<std::size_t>(code - kLocaleCodes.begin())]);
    return true;
}

void RegisterLocalizationTypes(TypeRegistry& types) { types.Add<Text>(); }

}  // namespace vorn
