/*
 * Answers text lookups from the injected localization store and maps between numeric language ids
 * and the names that the store takes. The list of languages from content is the only bridge
 * between the two: SetLanguage goes from id to name and GetLanguageID from name to id.
 * CurrentLanguage bypasses the list and gives the store's own name.
 */
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "game/services/interfaces/localization.h"
#include "game/services/service_families.h"

namespace vorn {
namespace {

/// Pairs the id that the settings store with the name that the texts know.
struct Language {
    static void Describe(Schema<Language>& schema) {
        schema.Required("languageID", &Language::languageID).Required("languageName", &Language::languageName);
    }

    int languageID = 0;
    std::string languageName;
};

class LocalizationService final : public Component, public virtual ILocalizationService {
public:
    static void Describe(Schema<LocalizationService>& schema) {
        schema.Required("languages", &LocalizationService::languages).Inject(&LocalizationService::store);
    }

    std::string CurrentLanguage() const override { return std::string{store->CurrentLanguage()}; }

    std::string GetLocalizedText(const std::string& key) const override {
        if (key.empty()) return {};
        const std::string& text = store->Translate(key);
        // An empty text counts as missing, so a key "Door" without a text shows as "Door - not
        // translated -" on screen instead of leaving a blank.
        return text.empty() ? key + " - not translated -" : text;
    }

    // Makes the same emptiness test as GetLocalizedText, except that an empty key is passed on to
    // the store here.
    bool ExistsTranslation(const std::string& key) const override { return !store->Translate(key).empty(); }

    void SetLanguage(int languageID) override {
        const auto language = std::ranges::find(languages, languageID, &Language::languageID);
        // An id that is not in the list leaves the current language as it was. If two entries
        // share an id, the first one wins.
        if (language != languages.end()) store->SetLanguage(language->languageName);
    }

    int GetLanguageID(const std::string& languageName) const override {
        const auto language = std::ranges::find(languages, languageName, &Language::languageName);
        return language == languages.end() ? 0 : language->languageID;
    }

private:
    std::vector<Language> languages;
    Ref<Localization> store;
};

/// Marks a label that shows a term. The label itself follows the language.
class LocalizeObject final : public Component, public virtual ILocalizeObject {
public:
    static void Describe(Schema<LocalizeObject>& schema) { schema.Field("label", &LocalizeObject::label); }

private:
    Ref<Label> label;
};

}  // namespace

void RegisterLocalizationService(TypeRegistry& types) { types.Add<LocalizationService, LocalizeObject>(); }

}  // namespace vorn
