/*
 * Turns a code of the current run, looked up by its password id when the component starts, into
 * something visible in the scene. One component reads the whole code as a single index into its
 * pictures; the other reads it character by character and gives each numeral its own mesh. Both go
 * through the same strict parser, so a missing or malformed code ends in a log entry and leaves
 * the picture or the meshes as they were.
 */
#include <charconv>

#include "engine/render/renderer.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

/// The text as a decimal number, if it is nothing else and below `count`.
std::optional<std::size_t> IndexFrom(std::string_view text, std::size_t count) {
    std::size_t index = 0;
    const char* const end = text.data() + text.size();
    // Since `index` is unsigned, from_chars takes neither a sign nor leading blanks, and it
    // reports an error for empty text and for overflow. The `stop` test rejects trailing
    // characters. With a count of 10, "7" and "07" both give 7, while "", "-1", "7a" and "10" give
    // nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, index);
    if (error != std::errc{} || stop != end || index >= count) return std::nullopt;
    return index;
}

/// Shows the picture that the run's code numbers.
class UpdateSpriteFromPassword final : public Component {
public:
    static void Describe(Schema<UpdateSpriteFromPassword>& schema) {
        using Self = UpdateSpriteFromPassword;
        schema.Required("sprites", &Self::sprites)
            .Required("passwordID", &Self::passwordID)
            .Required("spriteRenderer", &Self::spriteRenderer)
            .Inject(&Self::passwordProvider);
    }

private:
    void OnStart() override {
        // A password that is not there becomes empty text, which the parser refuses, so it ends in
        // the error below and not in sprite 0.
        const std::string code = passwordProvider->GetPassword(passwordID).value_or("");
        if (const auto index = IndexFrom(code, sprites.size())) {
            spriteRenderer->SetSprite(sprites[*index]);
        } else {
            Log().Error("{}: no sprite for the code '{}' of {}", DebugName(), code, passwordID);
        }
    }

    std::vector<TextureRef> sprites;
    std::string passwordID;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<IPasswordsProvider> passwordProvider;
};

/// Spells the run's code on a row of numerals, of which three are missing.
class MuseumNumbersConfigurator final : public Component {
public:
    static void Describe(Schema<MuseumNumbersConfigurator>& schema) {
        using Self = MuseumNumbersConfigurator;
        schema.Required("passwordID", &Self::passwordID)
            .Required("numberMeshes", &Self::numberMeshes)
            .Required("meshFilters", &Self::meshFilters)
            .Field("testCode", &Self::testCode)
            .Inject(&Self::passwordsProvider)
            .Method("Test", &Self::Test);
    }

    void RemoveUnwantedMeshes() {
        // The draw is made from the slots still in the list, so no slot is taken twice. The object
        // must be switched off before the erase, which invalidates the iterator. The remaining
        // slots keep their order, and that order is what the code is written in.
        for (int removed = 0; removed < kMissingNumerals && !meshFilters.empty(); ++removed) {
            const auto slot = meshFilters.begin() + static_cast<std::ptrdiff_t>(GetRandom().Index(meshFilters.size()));
            (*slot)->GetObject().SetActive(false);
            meshFilters.erase(slot);
        }
    }

    void PrepareNumbers(std::string_view pass) {
        const auto meshIndex = [&](const char& digit) { return IndexFrom({&digit, 1}, numberMeshes.size()); };
        const auto hasMesh = [&](char digit) { return meshIndex(digit).has_value(); };
        // The whole code is checked before the first mesh changes, so a bad character late in it
        // cannot leave the row half written.
        if (pass.empty() || pass.size() > meshFilters.size() || !std::ranges::all_of(pass, hasMesh)) {
            Log().Error("{}: {} numerals cannot show the code '{}'", DebugName(), meshFilters.size(), pass);
            return;
        }
        // Digits fill the remaining slots from the front. If slots 1, 3 and 6 of seven were
        // removed, the code "4071" sets meshes 4, 0, 7 and 1 on slots 0, 2, 4 and 5. A shorter
        // code leaves the last slots with the mesh they had.
        for (std::size_t place = 0; place < pass.size(); ++place) {
            meshFilters[place]->SetMesh(numberMeshes[*meshIndex(pass[place])]);
        }
    }

    // `testCode` is looked up as a password id, just like `passwordID`; it is not the text to be
    // shown.
    void Test() { ShowCodeOf(testCode); }

private:
    static constexpr int kMissingNumerals = 3;

    void OnStart() override { ShowCodeOf(passwordID); }

    void ShowCodeOf(const std::string& id) {
        // Removal comes first because the length check and the placing both work on the slots that
        // are left.
        RemoveUnwantedMeshes();
        PrepareNumbers(passwordsProvider->GetPassword(id).value_or(""));
    }

    std::string passwordID;
    std::vector<AssetRef<Mesh>> numberMeshes;
    std::vector<Ref<MeshRenderer>> meshFilters;
    std::string testCode;
    Ref<IPasswordsProvider> passwordsProvider;
};

}  // namespace

void RegisterCodeDisplays(TypeRegistry& types) { types.Add<UpdateSpriteFromPassword, MuseumNumbersConfigurator>(); }

}  // namespace vorn
