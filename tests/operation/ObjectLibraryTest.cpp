/*
 * Checks how the add-on loads the object library that lies beside it and sets the global
 * texturesPath, using real files in a temporary folder. Load runs menu item 1 and Choose presses
 * the folder button, and both return the report of their step. Tests that choose a folder call
 * Load first, since it also brings up the palette, even when the library is missing.
 */
#include "support/HostTest.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using standin::Shown;
using standin::ShownKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const Shown kLoadFailed{ShownKind::Alert, "Error while loading library!\r\nPlease check if the 'movra_mosaro' \r\n"
                                          "library is located next to the Add-On."};

/// A copy of the add-on and its library, in a folder with a blank and non-ASCII letters in its name.
class ObjectLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "Größe 𝄞 XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The tests compare whole path strings, so links and doubled separators are resolved once
        // here.
        home = fs::canonical(pattern);
        library = home / "movra_Mosaro";
        textures = library + "/textures";
        fs::copy(MOSARO_ADDON_FILE, home / "Mosaro.so");
        fs::copy(MOSARO_SOURCE_DIR "/library/movra_Mosaro", library, fs::copy_options::recursive);
        host.emplace(standin::HostOptions{.addOnFile = home / "Mosaro.so"});
    }

    void TearDown() override
    {
        // The host goes first, so that it is done with the copied add-on before the files are
        // deleted.
        host.reset();
        fs::remove_all(home);
    }

    // Calls are numbered from 1, so the default of 0 lets all of them succeed. The handle check
    // holds for failing loads too: an early exit must still free its memory.
    standin::StepReport Load(std::size_t failCall = 0)
    {
        host->BeginStep({.failCall = failCall, .trace = true});
        host->Menu(1);
        EXPECT_EQ(host->Report().liveHandles, 0U);
        return host->Report();
    }

    standin::StepReport Choose(const std::optional<std::string>& folder)
    {
        host->BeginStep({.folder = folder, .trace = true});
        host->Press("Texture folder");
        return host->Report();
    }

    std::string TexturesPath() const { return host->GlobalText("texturesPath"); }

    fs::path home;
    std::string library;
    std::string textures;
    std::optional<standin::Host> host;
};

TEST_F(ObjectLibrary, LoadingAddsTheLibraryAndSetsItsOwnTextures)
{
    EXPECT_THAT(Load().shown, ElementsAre(Shown{ShownKind::Report, textures}));
    EXPECT_THAT(host->Libraries(), ElementsAre(library));
    EXPECT_EQ(TexturesPath(), textures);
}

TEST_F(ObjectLibrary, AMissingOrEmptyLibraryGivesAnAlertAndStillThePalette)
{
    const std::string before = TexturesPath();
    fs::remove_all(library);
    EXPECT_THAT(Load().shown, ElementsAre(kLoadFailed));
    EXPECT_TRUE(DG::Headless::ViewPalette().value().visible);

    fs::create_directory(library);
    EXPECT_THAT(Load().shown, ElementsAre(kLoadFailed));
    EXPECT_EQ(TexturesPath(), before);
}

TEST_F(ObjectLibrary, AChosenFolderIsAddedAtOnceAndWrittenAtTheNextLoad)
{
    Load();
    Choose(home);
    EXPECT_THAT(host->Libraries(), ElementsAre(library, home.string()));
    EXPECT_EQ(TexturesPath(), textures);

    // No report appears here, because a chosen folder takes the place of the library's own
    // textures.
    EXPECT_THAT(Load().shown, IsEmpty());
    EXPECT_EQ(TexturesPath(), home.string());
}

TEST_F(ObjectLibrary, AFolderChosenBeforeTheLibraryLoadsIsKept)
{
    // Moving the library away makes the first load fail, so the choice has to outlast that failure
    // until the second load can write it.
    fs::rename(library, home / "away");
    Load();
    Choose(home);
    fs::rename(home / "away", library);
    EXPECT_THAT(Load().shown, IsEmpty());
    EXPECT_EQ(TexturesPath(), home.string());
}

TEST_F(ObjectLibrary, CancellingOrChoosingTheSameFolderIsNoChoice)
{
    Load();
    EXPECT_THAT(Choose(std::nullopt).calls, Not(Contains("ALIB")));
    EXPECT_THAT(Choose(textures).calls, Not(Contains("ALIB")));
    // The report of the default textures appears only while no folder is chosen, so it proves that
    // neither step counted as a choice.
    EXPECT_THAT(Load().shown, ElementsAre(Shown{ShownKind::Report, textures}));
}

TEST_F(ObjectLibrary, APathIsWrittenWholeOrNotAtAll)
{
    // The limit counts UTF-16 units, of which the clef takes two. Neither folder exists, and each stays chosen.
    const std::string longest = "/𝄞" + std::string(252, 'a');
    Load();
    Choose(longest);
    EXPECT_THAT(Load().shown, IsEmpty());
    EXPECT_EQ(TexturesPath(), longest);

    Choose("/𝄞" + std::string(253, 'b'));
    EXPECT_THAT(Load().shown, ElementsAre(testing::FieldsAre(ShownKind::Report, testing::HasSubstr("255"))));
    EXPECT_EQ(TexturesPath(), longest);
}

TEST_F(ObjectLibrary, NoFailingHostOperationLeavesAWrongPathOrLibrary)
{
    const std::string before = TexturesPath();
    // A clean run gives the number of host calls; then each of them fails once, in a new host so
    // that no earlier load hides the effect. Each also accepts an empty library list.
    const std::size_t calls = Load().hostCalls;
    for (std::size_t call = 1; call <= calls; ++call) {
        SCOPED_TRACE(call);
        host.reset();
        host.emplace(standin::HostOptions{.addOnFile = home / "Mosaro.so"});
        Load(call);
        EXPECT_THAT(TexturesPath(), testing::AnyOf(before, textures));
        EXPECT_THAT(host->Libraries(), testing::Each(library));
    }
}

} // namespace
