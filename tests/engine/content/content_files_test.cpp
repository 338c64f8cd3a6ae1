/*
 * Loads content from temporary folders and inline text and checks that whatever is wrong with it
 * ends up in a list of faults with file and line, while the sound parts stay usable. The tests
 * also hold the loader to its folder and look up media files with the advice that belongs to the
 * folder they lie in.
 */
#include "engine/content/content.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ContentFiles, AreJoinedInPathOrderAndReportEveryFaultWithItsPlace) {
    const TemporaryFolder folder;
    // Written before `a.yaml` on purpose: the order of paths must decide, so A comes first and the
    // second `door` is the one at fault.
    folder.Write("b/second.yaml", "Scene: {level: [{name: B}]}\nTemplate:\n  door: {}");
    folder.Write("a.yaml", "Scene: {level: [{name: A}]}\nTemplate: {door: {}}");
    folder.Write("broken.yaml", "Scene:\n  level: [}");
    // Would be a third fault if this folder were read with the rest.
    folder.Write("recipes/ignored.yaml", "][");

    Content content;
    content.AddFolder(folder.Path());
    const auto objects = content.Find("Scene", "level")->Items();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].Find("name")->Text(), "A");
    EXPECT_THAT(content.FileFaults().Lines(),
                ElementsAre(HasSubstr("b/second.yaml:3: Template 'door' is already defined at a.yaml:2"),
                            HasSubstr("broken.yaml:2:")));
}

TEST(ContentFiles, NoPathLeavesTheContentFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path secret = folder.Write("secret.yaml", "Template: {secret: {}}");
    folder.Write("content/media/bell.wav", "");
    std::filesystem::create_symlink(secret, folder.Path() / "content/link.yaml");
    std::filesystem::create_symlink(secret, folder.Path() / "content/media/link.wav");

    Content content;
    content.AddFolder(folder.Path() / "content");
    EXPECT_TRUE(content.FindMedia("bell.wav"));
    // Climbing up, following a link and naming the full path all lead to a file that exists, so a
    // refusal cannot come from a missing file.
    for (const std::string path : {"../../secret.yaml", "link.wav", secret.c_str()}) {
        EXPECT_FALSE(content.FindMedia(path)) << path;
    }
    EXPECT_FALSE(content.Find("Template", "secret"));
    EXPECT_THAT(content.FileFaults().Lines(), ElementsAre(HasSubstr("link.yaml")));
}

TEST(ContentFiles, TextThatIsNotUtf8IsAFaultOfItsLine) {
    Content content;
    // Bad are, in turn: a byte that UTF-8 does not use, an overlong form and a sequence cut short,
    // a surrogate and a code point past U+10FFFF. Two bad parts in one line make one fault, and
    // the last line is valid although it holds the replacement character itself.
    content.AddText(
        "Template:\n"
        "  a: {name: \"\xff\"}\n"
        "  b: {name: \"\xc0\xaf, cut \xe2\x9c\"}\n"
        "  c: {name: \"\xed\xa0\x80 \xf4\x90\x80\x80\"}\n"
        "  d: {name: \"é ✓ 𝄞 \xef\xbf\xbd\"}\n",
        "texts.yaml");
    EXPECT_THAT(content.FileFaults().Lines(),
                ElementsAre("texts.yaml:2: expected text in UTF-8", "texts.yaml:3: expected text in UTF-8",
                            "texts.yaml:4: expected text in UTF-8"));
    EXPECT_TRUE(content.Find("Template", "d"));
}

TEST(ContentFiles, SayWhatToDoAboutAMediaFileByTheFolderItIsIn) {
    const TemporaryFolder folder;
    const std::filesystem::path drawn = folder.Write("content/media/a.png", "");
    const std::filesystem::path made = folder.Write("made/b.png", "");
    Content content;
    content.AddFolder(folder.Path() / "content");
    content.AddMediaFolder(folder.Path() / "made", "make it again");
    EXPECT_EQ(content.RemedyFor(drawn), Content::kReplaceIt);
    EXPECT_EQ(content.RemedyFor(made), "make it again");
}

TEST(ContentFiles, HostileTextIsAFaultAndNothingWorse) {
    // Each level names the one before it twice, so written out in full `a39` would hold 2^40
    // entries; the loader must give up on it rather than expand it.
    std::string doubling = "Template:\n  a0: &a0 [x, x]\n";
    for (int level = 1; level < 40; ++level)
        doubling += fmt::format("  a{0}: &a{0} [*a{1}, *a{1}]\n", level, level - 1);

    // Besides the doubling: very deep nesting, an alias inside its own anchor, a repeated key, a
    // list at the top and two documents in one text. Each must yield exactly one fault.
    const std::vector<std::string> texts{std::string(100'000, '['), doubling, "a: &a [*a]",
                                         "Template: {a: 1, a: 2}",  "[1, 2]", "A: {}\n---\nB: {}"};
    for (const std::string& text : texts) {
        Content content;
        content.AddText(text, "hostile.yaml");
        EXPECT_THAT(content.FileFaults().Lines(), ElementsAre(HasSubstr("hostile.yaml:"))) << text.substr(0, 30);
    }
}

}  // namespace
}  // namespace vorn
