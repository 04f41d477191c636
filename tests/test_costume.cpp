// The costume list, the character a costume code stands for and the portrait copied for it.
#include "support/CaseNames.h"
#include "support/CellSheets.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Fills the canvas before each test, so that whatever is copied onto it stands out against it.
constexpr ColorValue Junk = RGB(7, 77, 7);
const QRect Portrait = Span(22, 88, 99, 167);

// Entries and codes are parallel lists matched by position: "Sidepack & Wounded" at 3 belongs to
// code 6. Reordering one means reordering the other.
const QStringList LeonEntries = {"Original",           "Sidepack",    "Wounded",
                                 "Sidepack & Wounded", "Alternate 1", "Alternate 2"};
// The codes here are twice the position, and Claire's are twice the position plus one. The parity
// of a code thus picks the table, and half of it, rounded down, the entry.
const std::vector<int> LeonCodes = {0, 2, 4, 6, 8, 10};
const QStringList ClaireEntries = {"Original", "Sidepack", "No Vest", "Sidepack & No Vest", "Alternate"};
const std::vector<int> ClaireCodes = {1, 3, 5, 7, 9};

// Has no GoogleTest base of its own, so that the plain tests and the parameterised ones can both
// inherit it beside the base they need.
class CostumeFixture {
  protected:
    CostumeFixture() {
        InstallCellSheets(form());
        canvas().FilledBox(0, 0, canvas().Image().width() - 1, canvas().Image().height() - 1, Junk);
        // Taken after the fill and kept as a separate copy, so later drawing on the canvas does
        // not alter what the tests compare with.
        before = canvas().Image().copy();
        // Wraps the form's own handler instead of replacing it, because the tests depend on what
        // it does. The capture takes the old handler before the assignment overwrites it.
        form().cboCostume->Click = [this, handler = form().cboCostume->Click] {
            ++clicks;
            handler();
        };
    }

    frmMain& form() { return editor.form(); }
    Canvas& canvas() { return form().canvas(); }
    DropDownList& list() { return *form().cboCostume; }

    QStringList Entries() {
        QStringList entries;
        for (int i = 0; i < list().ListCount(); ++i) entries << list().List(i);
        return entries;
    }
    std::vector<int> Codes() {
        std::vector<int> codes;
        for (int i = 0; i < list().ListCount(); ++i) codes.push_back(list().ItemData(i));
        return codes;
    }

    // The costume steps of loading a file with this code, as loading runs them.
    QString LoadCode(int code) {
        // The order matters: filling the list and finding the character both read the code, the
        // condition below reads the character index, and the portrait is copied by that index.
        form().CostumeCode = code;
        const QString caption = form().FillCostumeList();
        form().IdentifyCharacter();
        // Leon and Claire are the two characters whose codes have entries. For the others the list
        // is filled but left without a selection.
        if (form().CharacterIndex == 0 || form().CharacterIndex == 1) form().SelectCostume(code);
        form().CopyPortrait();
        return caption;
    }

    EditorTest editor;
    QImage before;
    int clicks = 0;
};

struct LoadCase {
    const char* name;
    int code;
    bool leonTable;
    // Where an entry is selected, this is the code halved and rounded down: code 7 gives 3.
    int selected;  // -1: no entry selected
    const char* character;
    int index;
    // Kept apart from the index because the two differ for unknown codes, whose index is 5 while
    // the portrait comes from column 4.
    int portraitColumn;
};
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

// Codes above 10 still fill a table by parity, though no entry matches: 11 is Chris but gets
// Claire's list, and 12 is Hunk but gets Leon's. Hunk, To-Fu and Sherry share index 4 and
// therefore one portrait.
const LoadCase LoadCases[] = {
    {"code 0 Leon original", 0, true, 0, "Leon", 0, 0},
    {"code 4 Leon wounded", 4, true, 2, "Leon", 0, 0},
    {"code 10 Leon alternate 2", 10, true, 5, "Leon", 0, 0},
    {"code 7 Claire sidepack and no vest", 7, false, 3, "Claire", 1, 1},
    {"code 9 Claire alternate", 9, false, 4, "Claire", 1, 1},
    {"code 11 Chris", 11, false, -1, "Chris", 2, 2},
    {"code 12 Hunk", 12, true, -1, "Hunk", 4, 4},
    {"code 13 To-Fu", 13, false, -1, "To-Fu", 4, 4},
    {"code 14 Ada", 14, true, -1, "Ada", 3, 3},
    {"code 15 Sherry", 15, false, -1, "Sherry", 4, 4},
    // No portrait cell: the blank one stands in.
    {"code 16 unknown", 16, true, -1, "<unknown>", 5, 4},
    {"code 255 unknown", 255, false, -1, "<unknown>", 5, 4},
};

class CostumeLoadTest : public CostumeFixture, public ::testing::TestWithParam<LoadCase> {};

TEST_P(CostumeLoadTest, FillsTheTableOfTheCodesParityAndFindsTheCharacter) {
    const LoadCase& c = GetParam();
    const QString caption = LoadCode(c.code);

    EXPECT_EQ(caption, c.leonTable ? "Leon Costume:" : "Claire Costume:");
    EXPECT_EQ(Entries(), c.leonTable ? LeonEntries : ClaireEntries);
    EXPECT_EQ(Codes(), c.leonTable ? LeonCodes : ClaireCodes);
    EXPECT_EQ(list().ListIndex(), c.selected);
    // Loading a code that has an entry runs the handler once, through the selection; other codes
    // never reach it.
    EXPECT_EQ(clicks, c.selected >= 0 ? 1 : 0);
    EXPECT_EQ(form().CostumeCode, c.code);
    EXPECT_EQ(form().CharacterName, c.character);
    EXPECT_EQ(form().CharacterIndex, c.index);
    // The whole canvas is compared, so a stray pixel outside the portrait fails the test as well.
    EXPECT_TRUE(
        SamePicture(canvas().Image(), Filled(before, {{Portrait, PortraitColour(c.portraitColumn)}})));
}

INSTANTIATE_TEST_SUITE_P(Costume, CostumeLoadTest, ::testing::ValuesIn(LoadCases), CaseName<LoadCase>);

class CostumeTest : public CostumeFixture, public ::testing::Test {};

TEST_F(CostumeTest, PickingAnEntryTakesItsCodeAndCopiesThePortraitAgain) {
    // The picked position gives the code within the loaded table: 3 in Claire's is 3 * 2 + 1 = 7,
    // and 4 in Leon's is 4 * 2 = 8.
    const struct {
        int loaded;
        int picked;
        int code;
        const char* character;
        int column;
    } cases[] = {{1, 3, 7, "Claire", 1}, {0, 4, 8, "Leon", 0}, {6, 0, 0, "Leon", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        LoadCode(c.loaded);
        // Loading has already copied a portrait and raised a click. Both are wiped, so what is
        // found afterwards comes from the pick alone.
        canvas().SetPicture(before);
        clicks = 0;

        list().SetListIndex(c.picked);

        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(form().CostumeCode, c.code);
        EXPECT_EQ(form().CharacterName, c.character);
        EXPECT_TRUE(SamePicture(canvas().Image(), Filled(before, {{Portrait, PortraitColour(c.column)}})));
    }
}

TEST_F(CostumeTest, SelectingACodeNoEntryCarriesLeavesNoSelection) {
    LoadCode(4);
    canvas().SetPicture(before);
    clicks = 0;
    // 3 is a valid code but belongs to the other table, 11 is a character without entries, and 99
    // and -1 name nobody. The selection is cleared each time, but since that raises nothing, the
    // handler does not run and the code stays 4.
    for (const int code : {3, 11, 99, -1}) {
        SCOPED_TRACE(code);
        form().SelectCostume(code);
        EXPECT_EQ(list().ListIndex(), -1);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(form().CostumeCode, 4);
        EXPECT_TRUE(SamePicture(canvas().Image(), before));
    }
}

TEST_F(CostumeTest, SelectingTheChosenCodeAgainRunsTheHandlerAgain) {
    // Code 5 is entry 2 of Claire's table and is already selected when it is asked for again
    // below.
    LoadCode(5);
    clicks = 0;
    form().SelectCostume(5);
    EXPECT_EQ(list().ListIndex(), 2);
    EXPECT_EQ(clicks, 1) << "the selection is cleared first, so choosing the entry is a change";
}

TEST_F(CostumeTest, RefillingReplacesTheEntriesWithoutAClick) {
    LoadCode(2);
    clicks = 0;
    // An odd code after an even one forces the other table, so leftovers of Leon's six entries
    // would show. Code 3 has an entry, yet none is selected: filling leaves that to SelectCostume.
    form().CostumeCode = 3;
    EXPECT_EQ(form().FillCostumeList(), "Claire Costume:");
    EXPECT_EQ(Entries(), ClaireEntries);
    EXPECT_EQ(Codes(), ClaireCodes);
    EXPECT_EQ(list().ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CostumeTest, AddedEntriesKeepTheirOrderAndCode) {
    // Added against the alphabet, which a sorted list would turn round. The codes show that the
    // item data is neither tied to the position nor limited to positive numbers.
    form().AddCostume("Zeta", 40);
    form().AddCostume("Alpha", -3);
    EXPECT_EQ(Entries(), (QStringList{"Zeta", "Alpha"}));
    EXPECT_EQ(Codes(), (std::vector<int>{40, -3}));
}

TEST_F(CostumeTest, EveryCodeNamesItsCharacter) {
    // Up to 10 the parity decides between Leon and Claire, and 11 to 15 each have a name of their
    // own. The values on both sides of the range must give the unknown character.
    const struct {
        int code;
        const char* character;
        int index;
    } cases[] = {{0, "Leon", 0},       {1, "Claire", 1},      {2, "Leon", 0},      {3, "Claire", 1},
                 {4, "Leon", 0},       {5, "Claire", 1},      {6, "Leon", 0},      {7, "Claire", 1},
                 {8, "Leon", 0},       {9, "Claire", 1},      {10, "Leon", 0},     {11, "Chris", 2},
                 {12, "Hunk", 4},      {13, "To-Fu", 4},      {14, "Ada", 3},      {15, "Sherry", 4},
                 {16, "<unknown>", 5}, {255, "<unknown>", 5}, {-1, "<unknown>", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        form().CostumeCode = c.code;
        form().IdentifyCharacter();
        EXPECT_EQ(form().CharacterName, c.character);
        EXPECT_EQ(form().CharacterIndex, c.index);
    }
}

TEST_F(CostumeTest, PortraitIsCopiedFromTheCharactersColumn) {
    // The canvas is not reset between passes: each copy covers the whole portrait area, so it must
    // hide the one before. Indexes 5 and -1 have no column and fall back to 4.
    for (const int index : {0, 1, 2, 3, 4, 5, -1}) {
        SCOPED_TRACE(index);
        form().CharacterIndex = index;
        form().CopyPortrait();
        const int column = index >= 0 && index <= 4 ? index : 4;
        EXPECT_TRUE(SamePicture(canvas().Image(), Filled(before, {{Portrait, PortraitColour(column)}})));
    }
}

}  // namespace
