#pragma once

#include <string>

#include "engine/async/tracked.h"

namespace vorn {

/// The game's texts in the current language.
class ILocalizationService : public virtual Tracked {
public:
    virtual std::string CurrentLanguage() const = 0;

    /// An empty key gives "", and one without a translation the key followed by " - not translated -".
    virtual std::string GetLocalizedText(const std::string& key) const = 0;
    virtual bool ExistsTranslation(const std::string& key) const = 0;
    virtual void SetLanguage(int languageID) = 0;
    /// 0 for an unknown name.
    virtual int GetLanguageID(const std::string& languageName) const = 0;
};

/// Marks an object whose label shows a term.
class ILocalizeObject : public virtual Tracked {};

}  // namespace vorn
