// The places file: the exact lines written, what a damaged line costs, and the
// folders it will not hold.
#include "core/settings/remembered_places.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"

namespace tally {
namespace {

RememberedPlaces Sample() {
    RememberedPlaces places;
    places.scoringForm = WindowRect{40, 30, 1000, 560};
    places.RememberFolder("gam", "/home/scorer/Games 2026");
    places.RememberFolder("pdf", "C:\\Users\\A Scorer\\Documents");
    return places;
}

TEST(RememberedPlaces, WritesLabelledLinesAndReadsThemBack) {
    const std::string text = FormatPlaces(Sample());
    EXPECT_EQ(text,
              "Scoring Form    : 30,40,560,1000\n"
              "Folder gam      : /home/scorer/Games 2026\n"
              "Folder pdf      : C:\\Users\\A Scorer\\Documents\n");
    RememberedPlaces read;
    ParsePlaces(text, read);
    EXPECT_EQ(read, Sample());
    EXPECT_EQ(read.Folder("pdf"), "C:\\Users\\A Scorer\\Documents");
    EXPECT_EQ(read.Folder("tem"), std::nullopt);
}

TEST(RememberedPlaces, ADamagedLineCostsOnlyItself) {
    const struct {
        const char* line;
        bool formKept;  // the sample's form rectangle still there
        std::size_t folders;
    } cases[] = {
        {"Scoring Form    : 1,2,3\n", true, 2},
        {"Scoring Form    : 1,2,3,4,5\n", true, 2},
        {"Scoring Form    : a,b,c,d\n", true, 2},
        {"Scoring Form    : 99999999999,2,3,4\n", true, 2},
        {"Folder          : /nowhere\n", true, 2},
        {"Folder two words: /nowhere\n", true, 2},
        {"Folder tem /no colon\n", true, 2},
        {"Folder tem      :\n", true, 2},
        {"Sound is        : 1\n", true, 2},
        {"Folder tem      : /home/scorer/Teams\r\n", true, 3},
        {"Scoring Form    : 1, 2, 3, 4\r\n", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        RememberedPlaces places = Sample();
        ParsePlaces(FormatPlaces(places) + c.line, places);
        EXPECT_EQ(places.scoringForm == Sample().scoringForm, c.formKept);
        EXPECT_EQ(places.folders.size(), c.folders);
        EXPECT_EQ(places.Folder("gam"), "/home/scorer/Games 2026");
    }
    RememberedPlaces crlf;
    ParsePlaces("Folder tem      : /home/scorer/Teams\r\n", crlf);
    EXPECT_EQ(crlf.Folder("tem"), "/home/scorer/Teams");
}

TEST(RememberedPlaces, KeepsNoFolderItCouldNotReadBack) {
    RememberedPlaces places;
    places.RememberFolder("gam", "/a\nScoring Form    : 1,2,3,4");
    places.RememberFolder("gam", std::string(RememberedPlaces::kMaxFolderLength + 1, 'x'));
    places.RememberFolder("a kind", "/home");
    places.RememberFolder("c:", "/home");
    places.RememberFolder("gam", " /leading blank");
    EXPECT_TRUE(places.folders.empty());
    for (std::size_t i = 0; i < RememberedPlaces::kMaxKinds + 5; ++i) {
        places.RememberFolder("k" + std::to_string(i), "/home");
    }
    EXPECT_EQ(places.folders.size(), RememberedPlaces::kMaxKinds);
    places.RememberFolder("k0", "/elsewhere");  // a kind already held still changes
    EXPECT_EQ(places.Folder("k0"), "/elsewhere");
}

TEST(RememberedPlaces, FileRoundTripAndAMissingFile) {
    testing::TempDir dir;
    RememberedPlaces places = Sample();
    EXPECT_FALSE(ReadPlacesFile(dir.File(kPlacesFileName), places));
    EXPECT_EQ(places, Sample());
    ASSERT_TRUE(WritePlacesFile(dir.File(kPlacesFileName), Sample()).ok());
    RememberedPlaces read;
    ASSERT_TRUE(ReadPlacesFile(dir.File(kPlacesFileName), read));
    EXPECT_EQ(read, Sample());
}

}  // namespace
}  // namespace tally
