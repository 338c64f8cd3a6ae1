/*
 * Checks lookup, changes of language and content faults on short inline texts, whose lists give
 * English first and Spanish second.
 */
#include "engine/localization/localization.h"

#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Localization, FollowsTheLanguageAndTellsOfRealChangesOnly) {
    TestWorld world{"Text: {key: [Key, Llave], title: Vorn}"};
    auto& store = world.Get<Localization>();
    int changes = 0;
    const Connection counting = store.OnLanguageChanged.Connect(nullptr, [&] { ++changes; });
    EXPECT_EQ(store.Translate("key"), "Key");

    // Only the first name brings a change: the second is already set, the empty one is ignored,
    // and `english` is refused for its small letter, so Spanish stays.
    for (const char* name : {"Spanish", "Spanish", "", "english"}) store.SetLanguage(name);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(store.Translate("key"), "Llave");
    EXPECT_EQ(store.Translate("title"), "Vorn");
    EXPECT_EQ(store.Translate("lock"), "");

    EXPECT_FALSE(store.SetLanguageOfLocale("et_EE"));
    EXPECT_TRUE(store.SetLanguageOfLocale("en_GB.UTF-8"));
    EXPECT_EQ(store.CurrentLanguage(), "English");
}

TEST(Localization, AMissingTranslationOrAnUnquotedCommaIsAFault) {
    // Without quotes the comma splits `b` into three entries for two languages; `a` has one too
    // few.
    TestWorld world{"Text:\n  a: [One]\n  b: [Run, now, Corre]\n  c: ['Run, now', Corre]"};
    RegisterLocalizationTypes(world.Types());
    EXPECT_THAT(world.CheckContent().Lines(), ElementsAre(HasSubstr("inline.yaml:2"), HasSubstr("inline.yaml:3")));
}

}  // namespace
}  // namespace vorn
