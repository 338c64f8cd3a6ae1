#pragma once

#include <array>

#include "engine/scene/world.h"

namespace vorn {

/// The texts of the game by term, and the current language. Any content file may hold some:
///
///     Text:
///       popup_ui_button_accept: [Accept, Aceptar]
///       game_title: Vorn      # the same in every language
class Localization final : public System {
public:
    /// In the order in which content gives a term's translations. The first is current at the start.
    static constexpr std::array<std::string_view, 2> kLanguages{"English", "Spanish"};

    explicit Localization(World& world);

    /// The term's text in the current language; empty when there is none. It lives as long as the world.
    const std::string& Translate(std::string_view term) const;
    bool HasTerm(std::string_view term) const { return terms.contains(term); }

    std::string_view CurrentLanguage() const { return kLanguages[current]; }
    /// A name that is not one of `kLanguages` changes nothing.
    void SetLanguage(std::string_view name);
    /// Takes the language of a locale such as "es" or "es_MX.UTF-8", and answers whether there is one.
    bool SetLanguageOfLocale(std::string_view locale);

    Event<> OnLanguageChanged;

private:
    const Content::Definitions& terms;
    std::size_t current = 0;
};

/// Makes the kind `Text` known to the content check.
void RegisterLocalizationTypes(TypeRegistry& types);

}  // namespace vorn
