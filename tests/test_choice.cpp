// Choosing what goes into a slot: which items the list offers for each slot and character, the
// texts that name the pending action, the count controls and the refusal of over-large counts.
#include "support/Fixtures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace {

// --- A small item table with the flags the lists are built from ------------------------------

struct TestItem {
    const char* name;
    bool hasCount = false;
    bool percent = false;
    int defaultCount = 0;
    bool equip = false;
    bool leon = false;
    bool claire = false;
    bool carry = false;
};

QString Flag(bool on) {
    return on ? "Y" : "N";
}

// One line of the item definitions file (columns as ItemDefs.h lists them).
QString Line(const TestItem& item) {
    return "N" + Flag(item.hasCount) + Flag(item.percent) +
           QString::number(item.defaultCount).leftJustified(3, ' ') + "00" + Flag(item.equip) +
           Flag(item.leon) + Flag(item.claire) + Flag(item.carry) + "G00" + item.name + ",About " + item.name;
}

enum Row : int32_t { Nothing, Knife, Handgun, Bowgun, Spray, Lighter, Rounds, ZetaKey, Axe, RowsInTable };

// Names in mixed case, so that the list's order shows that case is ignored; "Nothing" (row 0)
// sorts into the middle.
std::vector<TestItem> SmallItems() {
    return {
        {.name = "Nothing", .leon = true, .claire = true},
        {.name = "knife", .defaultCount = 1, .equip = true, .leon = true, .claire = true},
        {.name = "Handgun", .hasCount = true, .defaultCount = 15, .equip = true, .leon = true},
        {.name = "Bowgun", .hasCount = true, .defaultCount = 18, .equip = true, .claire = true},
        {.name = "spray",
         .hasCount = true,
         .percent = true,
         .defaultCount = 50,
         .leon = true,
         .claire = true},
        {.name = "Lighter", .leon = true, .carry = true},
        {.name = "Rounds", .hasCount = true, .defaultCount = 255, .leon = true, .claire = true},
        {.name = "Zeta Key", .carry = true},
        {.name = "Axe", .equip = true, .leon = true},
    };
}

QStringList Lines(const std::vector<TestItem>& items) {
    QStringList lines;
    for (const TestItem& item : items) lines << Line(item);
    return lines;
}

constexpr int Leon = 0;
constexpr int Claire = 1;
constexpr int Chris = 2;

const QString DefaultTip = " Click on an inventory slot to select an item with this ";

QString UnavailableText(int item) {
    return "Troubled times ahead...requested item (" + QString::number(item) +
           ") is not available for user selection. You shouldn't see this dialog, but since you have, cancel "
           "the "
           "item selection and don't save the file.";
}

// What the choice controls show, for comparing whole states.
struct ControlState {
    QString pictureTip, buttonTip, caption;
    bool okEnabled, listEnabled, labelShown;
    int listCount, listIndex;
    bool infiniteShown, countShown, boxShown, boxEnabled, infiniteSelected;
    QString boxText;
    int maxCount;
    QString lastCountText;
    bool operator==(const ControlState&) const = default;
};

void PrintTo(const ControlState& s, std::ostream* os) {
    *os << "{tip '" << s.pictureTip.toStdString() << "', button tip '" << s.buttonTip.toStdString()
        << "', caption '" << s.caption.toStdString() << "', ok " << s.okEnabled << ", list enabled "
        << s.listEnabled << ", label " << s.labelShown << ", entries " << s.listCount << ", index "
        << s.listIndex << ", shown " << s.infiniteShown << s.countShown << s.boxShown << ", box enabled "
        << s.boxEnabled << ", infinite " << s.infiniteSelected << ", text '" << s.boxText.toStdString()
        << "', max " << s.maxCount << ", last '" << s.lastCountText.toStdString() << "'}";
}

ControlState StateOf(frmMain& f) {
    return {f.picMain->toolTip(),
            f.cmdOK->toolTip(),
            f.cmdOK->text(),
            f.cmdOK->isEnabled(),
            f.cboItem->isEnabled(),
            !f.lblItem->isHidden(),
            f.cboItem->ListCount(),
            f.cboItem->ListIndex(),
            !(*f.optCount)[0]->isHidden(),
            !(*f.optCount)[1]->isHidden(),
            !f.txtCount->isHidden(),
            f.txtCount->isEnabled(),
            f.optCount->Value(0),
            f.txtCount->Text(),
            f.MaxCount,
            f.LastCountText};
}

// An editor on the small table with a loaded-looking inventory, at rest. Choices begin as a
// click on a slot begins them: region and verb first.
class ChoiceTest : public ::testing::Test {
  protected:
    explicit ChoiceTest(const std::vector<TestItem>& items = SmallItems())
        : editor(Lines(items)), f(editor.form()) {
        f.LastSlot = 7;
        f.CharacterIndex = Leon;
        f.Slots[0] = {Handgun, 13};
        f.Slots[1] = {Bowgun, 255};
        f.Slots[2] = {Spray, 150};
        f.Slots[3] = {Knife, 0};
        f.Slots[8] = {Axe, 0};  // above LastSlot: not in the usable inventory
        f.Slots[10] = {Knife, 0};
        f.Slots[11] = {Lighter, 0};
        f.SelectedRegion = -1;
        f.ActionVerb = "Select";
        f.ResetSelection();
    }

    void Choose(int region) {
        f.SelectedRegion = region;
        f.ActionVerb = region == RegionEquipped ? "Equip" : region == RegionCarried ? "Carry" : "Select";
        f.BeginChoice();
    }

    // The list's entries as item rows, checking that each entry's text is its row's name.
    std::vector<int32_t> ListedRows() {
        std::vector<int32_t> rows;
        for (int i = 0; i < f.cboItem->ListCount(); ++i) {
            const int32_t row = f.cboItem->ItemData(i);
            EXPECT_EQ(f.cboItem->List(i), f.ItemDefs[row].Name) << "entry " << i;
            rows.push_back(row);
        }
        return rows;
    }

    // The user picks an entry with the keyboard, one step at a time, as in the closed list.
    void UserChooses(int32_t row) {
        int target = -1;
        for (int i = 0; i < f.cboItem->ListCount(); ++i)
            if (f.cboItem->ItemData(i) == row) target = i;
        ASSERT_GE(target, 0) << "row " << row << " is not offered";
        while (f.cboItem->ListIndex() < target) QTest::keyClick(f.cboItem, Qt::Key_Down);
        while (f.cboItem->ListIndex() > target) QTest::keyClick(f.cboItem, Qt::Key_Up);
    }

    ScriptedMessageBoxes& messages() { return editor.env.messages; }

    EditorTest editor;
    frmMain& f;
};

// --- Lists, texts and count controls for each kind of slot and character ----------------------

// What the count controls show: whether the options and the box are shown, whether the box is
// enabled and whether "Infinite" is selected.
struct CountView {
    bool optionsShown, boxShown, boxEnabled, infinite;
};
constexpr CountView Counted{true, true, true, false};
constexpr CountView Infinite{true, false, false, true};
constexpr CountView NoCountControls{false, false, true, false};

struct ChoiceCase {
    const char* what;
    int character;
    int region;
    SlotRec slot;
    std::vector<int32_t> entries;  // in the list's order
    int32_t chosen;
    QString caption;
    QString tip;
    int maxCount;
    QString lastCountText;
    CountView counts;
    int32_t count;  // CountFromControls
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.what;
}

const std::vector<int32_t> LeonItems = {Axe, Handgun, Knife, Lighter, Nothing, Rounds, Spray};
const std::vector<int32_t> ClaireItems = {Bowgun, Knife, Nothing, Rounds, Spray};
const std::vector<int32_t> EveryItem = {Axe,     Bowgun, Handgun, Knife,  Lighter,
                                        Nothing, Rounds, Spray,   ZetaKey};
// Row 0 and the equippable items in slots 0 to 7; the axe in slot 8 is left out.
const std::vector<int32_t> EquippedItems = {Bowgun, Handgun, Knife, Nothing};
const std::vector<int32_t> CarriedItems = {Lighter, Nothing, ZetaKey};

class ChoiceCaseTest : public ChoiceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceCaseTest, OffersTheAllowedItemsAndShowsTheSlotsItemAndCount) {
    const ChoiceCase& c = GetParam();
    f.CharacterIndex = c.character;
    f.Slots[c.region] = c.slot;
    Choose(c.region);

    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(ListedRows(), c.entries);
    EXPECT_EQ(f.SelectedListItem(), c.chosen);
    EXPECT_EQ(f.cboItem->currentText(), f.ItemDefs[c.chosen].Name);
    EXPECT_EQ(f.cmdOK->text(), c.caption);
    EXPECT_EQ(f.picMain->toolTip(), c.tip);
    EXPECT_EQ(f.cmdOK->toolTip(), c.tip);
    EXPECT_TRUE(f.cmdOK->isEnabled());
    EXPECT_TRUE(f.cboItem->isEnabled());
    EXPECT_FALSE(f.lblItem->isHidden());
    EXPECT_EQ(f.MaxCount, c.maxCount);
    EXPECT_EQ(f.LastCountText, c.lastCountText);
    EXPECT_EQ(f.txtCount->Text(), c.lastCountText);
    EXPECT_EQ(!(*f.optCount)[0]->isHidden(), c.counts.optionsShown);
    EXPECT_EQ(!(*f.optCount)[1]->isHidden(), c.counts.optionsShown);
    EXPECT_EQ(!f.txtCount->isHidden(), c.counts.boxShown);
    EXPECT_EQ(f.txtCount->isEnabled(), c.counts.boxEnabled);
    EXPECT_EQ(f.optCount->Value(0), c.counts.infinite);
    EXPECT_EQ(f.optCount->Value(1), !c.counts.infinite);
    EXPECT_EQ(f.CountFromControls(), c.count);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ChoiceSlots, ChoiceCaseTest, ::testing::Values(
    //         what, character, region, slot, entries, chosen,
    //         caption, tooltips, MaxCount, LastCountText, count controls, CountFromControls
    ChoiceCase{"Leon, slot 0, a count", Leon, 0, {Handgun, 13}, LeonItems, Handgun,
               "Select Handgun", " Click to Select Handgun into slot 0 ", 250, "13", Counted, 13},
    ChoiceCase{"Claire, slot 1, infinite", Claire, 1, {Bowgun, 255}, ClaireItems, Bowgun,
               "Select Bowgun", " Click to Select Bowgun into slot 1 ", 250, "", Infinite, 255},
    ChoiceCase{"Chris, slot 2, a percentage above 100", Chris, 2, {Spray, 150}, EveryItem, Spray,
               "Select spray", " Click to Select spray into slot 2 ", 100, "150", Counted, 150},
    ChoiceCase{"Chris, slot 5, count 0", Chris, 5, {Handgun, 0}, EveryItem, Handgun,
               "Select Handgun", " Click to Select Handgun into slot 5 ", 250, "0", Counted, 0},
    ChoiceCase{"Leon, slot 3, no count", Leon, 3, {Knife, 0}, LeonItems, Knife,
               "Select knife", " Click to Select knife into slot 3 ", 250, "0", NoCountControls, 0},
    ChoiceCase{"Leon, slot 9, empty", Leon, 9, {Nothing, 0}, LeonItems, Nothing,
               "Select Nothing", " Click to Select Nothing into slot 9 ", 250, "0", NoCountControls, 0},
    ChoiceCase{"Claire, slot 6, infinite by default too", Claire, 6, {Rounds, 255}, ClaireItems, Rounds,
               "Select Rounds", " Click to Select Rounds into slot 6 ", 250, "", Infinite, 255},
    ChoiceCase{"Leon, equipped", Leon, RegionEquipped, {Knife, 0}, EquippedItems, Knife,
               "Equip knife", " Click to Equip knife ", 250, "0", NoCountControls, 0},
    ChoiceCase{"Claire, equipped, the same list", Claire, RegionEquipped, {Bowgun, 0}, EquippedItems, Bowgun,
               "Equip Bowgun", " Click to Equip Bowgun ", 250, "0", NoCountControls, 0},
    ChoiceCase{"Chris, equipped, empty", Chris, RegionEquipped, {Nothing, 0}, EquippedItems, Nothing,
               "Equip Nothing", " Click to Equip Nothing ", 250, "0", NoCountControls, 0},
    ChoiceCase{"Leon, carried", Leon, RegionCarried, {Lighter, 0}, CarriedItems, Lighter,
               "Carry Lighter", " Click to Carry Lighter ", 250, "0", NoCountControls, 0},
    ChoiceCase{"Chris, carried", Chris, RegionCarried, {ZetaKey, 0}, CarriedItems, ZetaKey,
               "Carry Zeta Key", " Click to Carry Zeta Key ", 250, "0", NoCountControls, 0},
    ChoiceCase{"Claire, carried, empty", Claire, RegionCarried, {Nothing, 0}, CarriedItems, Nothing,
               "Carry Nothing", " Click to Carry Nothing ", 250, "0", NoCountControls, 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return "Case" + std::to_string(info.index); });
// clang-format on

TEST_F(ChoiceTest, EquippedListOffersAnEquippableItemOnlyWhileItLiesInTheUsableInventory) {
    for (int lastSlot : {7, 9}) {
        SCOPED_TRACE(lastSlot);
        f.LastSlot = lastSlot;
        Choose(RegionEquipped);
        std::vector<int32_t> expected = EquippedItems;
        if (lastSlot == 9) expected.insert(expected.begin(), Axe);
        EXPECT_EQ(ListedRows(), expected);
    }
}

TEST_F(ChoiceTest, EveryCharacterButLeonAndClaireIsOfferedEveryRow) {
    for (int character : {2, 3, 4, 5, -1}) {
        SCOPED_TRACE(character);
        f.CharacterIndex = character;
        Choose(3);
        EXPECT_EQ(ListedRows(), EveryItem);
    }
}

TEST_F(ChoiceTest, AChoiceBeginsAfreshFromTheSlotAfterEntriesWereAdded) {
    Choose(0);
    UserChooses(Spray);
    Choose(0);
    EXPECT_EQ(ListedRows(), LeonItems) << "the list is emptied before it is filled again";
    EXPECT_EQ(f.SelectedListItem(), Handgun);
    EXPECT_EQ(f.txtCount->Text(), "13");
}

// --- The repository's item table ------------------------------------------------------------

class ChoiceRepositoryTest : public ::testing::Test {
  protected:
    EditorTest editor;
    frmMain& f = editor.form();

    void SetUp() override {
        f.LastSlot = 7;
        f.ResetSelection();
    }
};

TEST_F(ChoiceRepositoryTest, InventoryListHoldsTheCharactersItemsInCaseBlindOrder) {
    struct Case {
        int character;
        bool ItemDef::*flag;
    };
    for (const Case& c :
         {Case{Leon, &ItemDef::ForLeon}, Case{Claire, &ItemDef::ForClaire}, Case{Chris, nullptr}}) {
        SCOPED_TRACE(c.character);
        f.CharacterIndex = c.character;
        f.SelectedRegion = 0;
        f.ActionVerb = "Select";
        f.BeginChoice();
        int expected = 0;
        for (int row = 0; row < editor.globals->ItemCount; ++row)
            if (!c.flag || f.ItemDefs[row].*c.flag) ++expected;
        ASSERT_EQ(f.cboItem->ListCount(), expected);
        for (int i = 0; i < f.cboItem->ListCount(); ++i) {
            const ItemDef& item = f.ItemDefs[f.cboItem->ItemData(i)];
            EXPECT_EQ(f.cboItem->List(i), item.Name);
            if (c.flag) {
                EXPECT_TRUE(item.*c.flag) << item.Name.toStdString();
            }
            if (i > 0) {
                EXPECT_LE(QString::compare(f.cboItem->List(i - 1), f.cboItem->List(i), Qt::CaseInsensitive),
                          0);
            }
        }
    }
}

TEST_F(ChoiceRepositoryTest, ClairesSparkshotShowsItsPercentage) {
    constexpr int Sparkshot = 14;
    ASSERT_EQ(f.ItemDefs[Sparkshot].Name, "Sparkshot");
    f.CharacterIndex = Claire;
    f.Slots[4] = {Sparkshot, 60};
    f.SelectedRegion = 4;
    f.ActionVerb = "Select";
    f.BeginChoice();
    EXPECT_EQ(f.cmdOK->text(), "Select Sparkshot");
    EXPECT_EQ(f.picMain->toolTip(), " Click to Select Sparkshot into slot 4 ");
    EXPECT_EQ(f.MaxCount, 100);
    EXPECT_EQ(f.txtCount->Text(), "60");
    EXPECT_FALSE(f.txtCount->isHidden());
    EXPECT_TRUE(editor.env.messages.shown.empty());
}

// --- Row 0 of a Leon save ---------------------------------------------------------------------

TEST(ChoiceRowZeroTest, AnEmptyLeonSlotNeedsRowZeroForLeon) {
    for (bool forLeon : {true, false}) {
        SCOPED_TRACE(forLeon);
        std::vector<TestItem> items = SmallItems();
        items[Nothing].leon = forLeon;
        EditorTest editor(Lines(items));
        frmMain& f = editor.form();
        f.CharacterIndex = Leon;
        f.Slots[4] = {Nothing, 0};
        f.SelectedRegion = 4;
        f.ActionVerb = "Select";
        f.BeginChoice();
        if (forLeon) {
            EXPECT_TRUE(editor.env.messages.shown.empty());
            EXPECT_EQ(f.SelectedListItem(), Nothing);
        } else {
            ASSERT_EQ(editor.env.messages.shown.size(), 1u);
            EXPECT_EQ(editor.env.messages.shown[0].text, UnavailableText(0));
            EXPECT_EQ(f.SelectedListItem(), -1);
        }
    }
}

// --- The slot's item is not offered -------------------------------------------------------------

TEST_F(ChoiceTest, MissingItemIsReportedAndChangesNothingButTheList) {
    struct Case {
        const char* what;
        int character;
        int previousRegion;  // the choice shown before
        int region;
        SlotRec slot;
        int listCount;
        bool countControlsShown;
    };
    const Case cases[] = {
        {"another character's item", Leon, RegionEquipped, 1, {Bowgun, 4}, int(LeonItems.size()), true},
        {"Leon's item for Claire", Claire, 2, 0, {Handgun, 4}, int(ClaireItems.size()), true},
        {"a row past the table", Chris, RegionCarried, 5, {200, 4}, int(EveryItem.size()), true},
        {"equipped, not equippable", Leon, 2, RegionEquipped, {Lighter, 0}, int(EquippedItems.size()), false},
        {"equipped, only above LastSlot",
         Leon,
         0,
         RegionEquipped,
         {Axe, 0},
         int(EquippedItems.size()),
         false},
        {"carried, not carryable", Leon, 2, RegionCarried, {Knife, 0}, int(CarriedItems.size()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ResetSelection();
        messages().shown.clear();
        f.CharacterIndex = Leon;
        Choose(c.previousRegion);
        ASSERT_TRUE(messages().shown.empty());
        f.CharacterIndex = c.character;
        const SlotRec kept = f.Slots[c.region];
        f.Slots[c.region] = c.slot;
        ControlState expected = StateOf(f);
        const QImage canvasBefore = f.canvas().Image();

        Choose(c.region);

        ASSERT_EQ(messages().shown.size(), 1u);
        const ShownMessage& message = messages().shown[0];
        EXPECT_EQ(message.text, UnavailableText(c.slot.Item));
        EXPECT_EQ(message.title, "Stashwerk 2");
        EXPECT_EQ(message.icon, MsgIcon::Warning);
        EXPECT_EQ(message.buttons, MsgButtons::Ok);
        expected.listCount = c.listCount;
        expected.listIndex = -1;
        expected.infiniteShown = expected.countShown = expected.boxShown = c.countControlsShown;
        expected.okEnabled = true;
        EXPECT_EQ(StateOf(f), expected);
        EXPECT_EQ(f.SelectedListItem(), -1);
        EXPECT_TRUE(f.canvas().Image() == canvasBefore) << "neither picture nor description is drawn";
        f.Slots[c.region] = kept;
    }
}

TEST_F(ChoiceTest, WarningComesBeforeTheButtonIsEnabled) {
    f.Slots[1] = {Bowgun, 4};
    std::vector<ControlState> whileShown;
    messages().whileShown = [&](const ShownMessage&) { whileShown.push_back(StateOf(f)); };
    Choose(1);
    ASSERT_EQ(whileShown.size(), 1u);
    EXPECT_FALSE(whileShown[0].okEnabled);
    EXPECT_TRUE(whileShown[0].boxShown) << "the count controls are already shown for an inventory slot";
    EXPECT_TRUE(f.cmdOK->isEnabled());
    EXPECT_EQ(f.cmdOK->text(), "Select Item");
}

TEST(ChoiceEmptyTableTest, WithoutRowsTheInventoryListIsEmptyButRowZeroIsOffered) {
    EditorTest editor{QStringList{}};
    frmMain& f = editor.form();
    ASSERT_EQ(editor.globals->ItemCount, 0);
    f.LastSlot = 9;
    for (int region = 0; region <= RegionCarried; ++region) {
        SCOPED_TRACE(region);
        editor.env.messages.shown.clear();
        f.SelectedRegion = region;
        f.ActionVerb = region == RegionEquipped ? "Equip" : region == RegionCarried ? "Carry" : "Select";
        f.BeginChoice();
        if (region <= 9) {
            EXPECT_EQ(f.cboItem->ListCount(), 0);
            ASSERT_EQ(editor.env.messages.shown.size(), 1u);
            EXPECT_EQ(editor.env.messages.shown[0].text, UnavailableText(0));
            EXPECT_EQ(f.SelectedListItem(), -1);
        } else {
            EXPECT_TRUE(editor.env.messages.shown.empty());
            ASSERT_EQ(f.cboItem->ListCount(), 1);
            EXPECT_EQ(f.SelectedListItem(), 0);
            EXPECT_EQ(f.cmdOK->text(), f.ActionVerb + " ");
        }
        EXPECT_TRUE(f.cmdOK->isEnabled());
    }
}

// --- Texts that name the pending action ---------------------------------------------------------

TEST_F(ChoiceTest, ItemTipNamesTheVerbTheItemAndTheInventorySlot) {
    struct Case {
        int region;
        const char* verb;
        int32_t item;
        QString tip;
        QString caption;
    };
    const Case cases[] = {
        {0, "Select", Handgun, " Click to Select Handgun into slot 0 ", "Select Handgun"},
        {9, "Select", Knife, " Click to Select knife into slot 9 ", "Select knife"},
        {RegionEquipped, "Equip", Knife, " Click to Equip knife ", "Equip knife"},
        {RegionCarried, "Carry", ZetaKey, " Click to Carry Zeta Key ", "Carry Zeta Key"},
        {3, "Select", -1, DefaultTip, "Select Item"},
        {RegionEquipped, "Equip", -1, DefaultTip, "Select Item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        f.SelectedRegion = c.region;
        f.ActionVerb = c.verb;
        f.SetItemTip(c.item);
        EXPECT_EQ(f.picMain->toolTip(), c.tip);
        EXPECT_EQ(f.cmdOK->text(), c.caption);
        EXPECT_EQ(f.cmdOK->toolTip(), c.tip) << "the button takes over the picture's tooltip";
    }
}

TEST_F(ChoiceTest, ButtonTipIsCopiedFromThePictureAsItStands) {
    f.picMain->setToolTip(" Equipped: knife ");  // as a pointer move leaves it
    f.SelectedRegion = 0;
    f.SetItemTip(-1);
    EXPECT_EQ(f.cmdOK->toolTip(), DefaultTip);
}

// --- Order of the nested handlers -------------------------------------------------------------

TEST_F(ChoiceTest, ItemDetailsRunToTheirEndBeforeTheSlotsCountReplacesTheDefault) {
    struct Seen {
        QString text, last, caption;
        int maxCount;
    };
    std::vector<Seen> seen;
    const auto original = f.txtCount->Change;
    f.txtCount->Change = [&, original] {
        seen.push_back({f.txtCount->Text(), f.LastCountText, f.cmdOK->text(), f.MaxCount});
        original();
    };
    Choose(2);  // spray, a percentage, default 50, the slot holds 150
    const std::vector<Seen> expected = {
        {"50", "50", "Select spray", 100},    // the entry's details, with the default count
        {"150", "150", "Select spray", 100},  // then the slot's count, standing above MaxCount
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, expected[i].text) << i;
        EXPECT_EQ(seen[i].last, expected[i].last) << i << ": LastCountText is set before the text";
        EXPECT_EQ(seen[i].caption, expected[i].caption) << i;
        EXPECT_EQ(seen[i].maxCount, expected[i].maxCount) << i;
    }
    EXPECT_EQ(f.txtCount->Text(), "150");
    EXPECT_EQ(f.LastCountText, "150");
}

TEST_F(ChoiceTest, OptionClicksFollowTheDefaultThenTheSlotsCount) {
    std::vector<int> clicks;
    const auto original = f.optCount->Click;
    f.optCount->Click = [&, original](int16_t index) {
        clicks.push_back(index);
        original(index);
    };
    f.CharacterIndex = Claire;
    f.Slots[4] = {Bowgun, 255};  // default 18, the slot infinite
    Choose(4);
    EXPECT_EQ(clicks, (std::vector<int>{0}))
        << "Count: was selected already; the slot's count selects Infinite";
    f.Slots[4] = {Rounds, 7};  // default infinite, the slot counted
    Choose(4);
    EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
    EXPECT_TRUE(f.txtCount->isEnabled());
    EXPECT_EQ(f.txtCount->Text(), "7");
}

// --- The user chooses another entry -------------------------------------------------------------

TEST_F(ChoiceTest, ChoosingAnEntryShowsItsDefaultCountEvenForTheSlotsOwnItem) {
    Choose(3);  // knife, no count, the slot holds 0
    EXPECT_EQ(f.CountFromControls(), 0);
    UserChooses(Handgun);
    EXPECT_EQ(f.cmdOK->text(), "Select Handgun");
    EXPECT_EQ(f.picMain->toolTip(), " Click to Select Handgun into slot 3 ");
    EXPECT_EQ(f.txtCount->Text(), "15");
    EXPECT_FALSE(f.txtCount->isHidden());
    UserChooses(Knife);
    EXPECT_TRUE(f.txtCount->isHidden());
    EXPECT_EQ(f.CountFromControls(), 1) << "the knife's default count, not the slot's";
    UserChooses(Rounds);
    EXPECT_TRUE(f.optCount->Value(0));
    EXPECT_TRUE(f.txtCount->isHidden());
    EXPECT_EQ(f.CountFromControls(), 255);
    UserChooses(Spray);
    EXPECT_EQ(f.MaxCount, 100);
    EXPECT_EQ(f.txtCount->Text(), "50");
    EXPECT_FALSE(f.txtCount->isHidden());
}

TEST_F(ChoiceTest, EquippedAndCarriedKeepTheCountControlsHidden) {
    for (int region : {RegionEquipped, RegionCarried}) {
        SCOPED_TRACE(region);
        f.CharacterIndex = Chris;
        Choose(region);
        for (int32_t row : ListedRows()) {
            UserChooses(row);
            EXPECT_TRUE((*f.optCount)[0]->isHidden());
            EXPECT_TRUE((*f.optCount)[1]->isHidden());
            EXPECT_TRUE(f.txtCount->isHidden());
        }
    }
}

// --- Count option buttons -----------------------------------------------------------------------

TEST_F(ChoiceTest, PickingCountOnAnInfiniteItemShowsAnEmptyBoxToTypeInto) {
    f.CharacterIndex = Claire;
    Choose(1);  // the bowgun, infinite
    ASSERT_TRUE(f.txtCount->isHidden());
    (*f.optCount)[1]->click();
    EXPECT_TRUE(f.txtCount->isEnabled());
    EXPECT_FALSE(f.txtCount->isHidden());
    EXPECT_EQ(f.txtCount->Text(), "");
    EXPECT_EQ(f.CountFromControls(), 0);
    (*f.optCount)[0]->click();
    EXPECT_FALSE(f.txtCount->isEnabled());
    EXPECT_FALSE(f.txtCount->isHidden()) << "Infinite only disables the box";
    EXPECT_EQ(f.CountFromControls(), 255);
}

TEST_F(ChoiceTest, PickingCountDoesNotShowTheBoxWhereTheOptionsAreHidden) {
    f.Slots[3] = {Knife, 255};  // no count controls for a knife
    Choose(3);
    ASSERT_TRUE(f.optCount->Value(0));
    f.optCount->Select(1);
    EXPECT_TRUE(f.txtCount->isEnabled());
    EXPECT_TRUE(f.txtCount->isHidden());
    Choose(RegionEquipped);
    f.optCount->Select(0);
    f.optCount->Select(1);
    EXPECT_TRUE(f.txtCount->isHidden());
}

// --- Refusing counts ----------------------------------------------------------------------------

// Counts typed into the box of a shown window.
class ChoiceCountTest : public ChoiceTest {
  protected:
    void SetUp() override {
        f.show();
        QCoreApplication::processEvents();
    }

    void StartWith(int32_t item, int count) {
        f.CharacterIndex = Chris;
        f.Slots[5] = {item, static_cast<uint8_t>(count)};
        Choose(5);
        f.txtCount->setFocus();
        f.txtCount->end(false);
    }

    // Counts every Change, whether raised by typing or by a restore.
    void CountChanges() {
        const auto original = f.txtCount->Change;
        f.txtCount->Change = [this, original] {
            ++changes;
            original();
        };
    }

    int changes = 0;
};

TEST_F(ChoiceCountTest, TypingPastTheLimitIsRefusedAndTheLimitItselfAccepted) {
    struct Case {
        int32_t item;
        int start;
        const char* typed;
        QString text;
    };
    const Case cases[] = {
        {Handgun, 25, "1", "25"}, {Handgun, 25, "0", "250"}, {Spray, 10, "1", "10"},
        {Spray, 10, "0", "100"},  {Handgun, 9, "99", "99"},  {Spray, 9, "9", "99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + c.typed);
        StartWith(c.item, c.start);
        QTest::keyClicks(f.txtCount, c.typed);
        EXPECT_EQ(f.txtCount->Text(), c.text);
        EXPECT_EQ(f.LastCountText, c.text);
        EXPECT_EQ(f.CountFromControls(), c.text.toInt());
    }
}

TEST_F(ChoiceCountTest, ARestoredTextRaisesChangeOnceMore) {
    StartWith(Handgun, 25);
    CountChanges();
    QTest::keyClicks(f.txtCount, "1");
    EXPECT_EQ(changes, 2) << "251 refused, then 25 accepted";
    EXPECT_EQ(f.txtCount->Text(), "25");
    changes = 0;
    f.txtCount->SetText("-5");  // as a paste would put it there
    EXPECT_EQ(changes, 2) << "a count below 0 is refused the same way";
    EXPECT_EQ(f.txtCount->Text(), "25");
}

TEST_F(ChoiceCountTest, APercentageAboveItsLimitStandsUntilEdited) {
    StartWith(Spray, 150);
    EXPECT_EQ(f.MaxCount, 100);
    EXPECT_EQ(f.txtCount->Text(), "150");
    CountChanges();
    QTest::keyClick(f.txtCount, Qt::Key_Backspace);
    EXPECT_EQ(f.txtCount->Text(), "15");
    EXPECT_EQ(f.LastCountText, "15");
    EXPECT_EQ(changes, 1);
    QTest::keyClick(f.txtCount, Qt::Key_0);
    EXPECT_EQ(f.txtCount->Text(), "15");
    EXPECT_EQ(f.LastCountText, "15");
    EXPECT_EQ(changes, 3) << "150 refused, then 15 accepted";
}

TEST_F(ChoiceCountTest, RestoringATextThatAlreadyStandsRaisesNothing) {
    f.CharacterIndex = Chris;
    f.Slots[5] = {Spray, 150};
    CountChanges();
    Choose(5);
    EXPECT_EQ(changes, 2) << "one Change for the default 50 and one for 150, refused but standing";
    changes = 0;
    f.txtCount->SetText("1500");  // code may set more than three characters
    EXPECT_EQ(changes, 2) << "1500 refused; the restored 150 is refused too and already stands";
    EXPECT_EQ(f.txtCount->Text(), "150");
}

TEST_F(ChoiceCountTest, AnEmptiedBoxIsAcceptedAsZero) {
    StartWith(Handgun, 13);
    QTest::keyClick(f.txtCount, Qt::Key_Backspace);
    QTest::keyClick(f.txtCount, Qt::Key_Backspace);
    EXPECT_EQ(f.txtCount->Text(), "");
    EXPECT_EQ(f.LastCountText, "");
    EXPECT_EQ(f.CountFromControls(), 0);
}

TEST_F(ChoiceCountTest, PastedTextPassesTheKeyFilterAndIsReadByItsLeadingNumber) {
    struct Case {
        QString pasted;
        QString text;  // after Change had its say
        int32_t count;
    };
    const Case cases[] = {
        {"7x", "7x", 7},  {" 42", " 42", 42}, {"2.5", "2.5", 2},   {"3.5", "3.5", 4},
        {"-5", "13", 13}, {"1e9", "13", 13},  {"2e2", "2e2", 200}, {"x", "x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        StartWith(Handgun, 13);
        f.txtCount->selectAll();
        QGuiApplication::clipboard()->setText(c.pasted);
        f.txtCount->paste();
        EXPECT_EQ(f.txtCount->Text(), c.text);
        EXPECT_EQ(f.CountFromControls(), c.count);
    }
}

// --- Reading the count ----------------------------------------------------------------------------

TEST_F(ChoiceTest, CountIsReadWithoutWrappingOrOverflow) {
    struct Case {
        QString text;
        int32_t count;
    };
    const Case cases[] = {
        {"255", 255},
        {"256", 256},
        {"300", 300},
        {"-5", -5},
        {"0.5", 0},
        {"1.5", 2},
        {"1e99", std::numeric_limits<int32_t>::max()},
        {"-1e99", std::numeric_limits<int32_t>::min()},
        {"4294967296", std::numeric_limits<int32_t>::max()},
        {QString(400, '9'), std::numeric_limits<int32_t>::max()},
        {"", 0},
    };
    Choose(0);
    f.txtCount->Change = nullptr;  // read the text as it stands, whether Change would keep it or not
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        f.txtCount->SetText(c.text);
        EXPECT_EQ(f.CountFromControls(), c.count);
    }
}

TEST(ChoiceDefaultCountTest, ADefaultCountOutsideAByteIsShownUnchanged) {
    for (int defaultCount : {300, -5}) {
        SCOPED_TRACE(defaultCount);
        std::vector<TestItem> items = SmallItems();
        items[Handgun].defaultCount = defaultCount;
        EditorTest editor(Lines(items));
        frmMain& f = editor.form();
        f.Slots[0] = {Knife, 0};
        f.SelectedRegion = 0;
        f.ActionVerb = "Select";
        f.BeginChoice();
        f.cboItem->SetListIndex(1);  // Handgun: Axe, Handgun, knife, ...
        ASSERT_EQ(f.SelectedListItem(), Handgun);
        EXPECT_EQ(f.txtCount->Text(), QString::number(defaultCount));
        EXPECT_EQ(f.LastCountText, QString::number(defaultCount));
        EXPECT_EQ(f.CountFromControls(), defaultCount) << "not cut to a byte";
    }
}

// --- Back to rest -------------------------------------------------------------------------------

TEST_F(ChoiceTest, ResetSelectionBringsTheControlsToRestAndKeepsTheCount) {
    struct Case {
        int region;
        int character;
    };
    for (const Case& c : {Case{2, Leon}, Case{1, Claire}, Case{RegionEquipped, Leon}}) {
        SCOPED_TRACE(c.region);
        f.CharacterIndex = c.character;
        Choose(c.region);
        const ControlState chosen = StateOf(f);

        f.ResetSelection();
        const ControlState once = StateOf(f);
        const QImage canvasOnce = f.canvas().Image();
        f.ResetSelection();
        EXPECT_EQ(StateOf(f), once);
        EXPECT_TRUE(f.canvas().Image() == canvasOnce);

        // At rest; the count, its option and its limit stay as the choice left them.
        ControlState atRest = chosen;
        atRest.pictureTip = atRest.buttonTip = DefaultTip;
        atRest.caption = "Select Item";
        atRest.okEnabled = atRest.listEnabled = atRest.labelShown = false;
        atRest.listCount = 0;
        atRest.listIndex = -1;
        atRest.infiniteShown = atRest.countShown = atRest.boxShown = false;
        EXPECT_EQ(once, atRest);
        EXPECT_EQ(f.SelectedRegion, c.region) << "its callers set the region";
    }
}

}  // namespace
