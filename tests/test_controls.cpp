// The controls behave as the windows rely on: handlers raised from code run at once, nested;
// setting the value a control holds raises nothing; lists keep no selection until one is chosen.
#include "platform/Controls.h"
#include "support/CaseNames.h"

#include <QApplication>
#include <QCollator>
#include <QLocale>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Two lists in one window share a click counter, so a test can tell whether an action on either
// list ran a handler. The fixture is built anew for each test, which starts with empty lists and a
// count of 0.
class ListTest : public ::testing::Test {
  protected:
    // Declared before the lists because members are destroyed in reverse order. The lists are thus
    // gone before their parent, which would otherwise try to delete children that are members and
    // not heap objects.
    QWidget window;
    DropDownList sorted{&window, true};
    DropDownList unsorted{&window, false};
    int clicks = 0;

    // Tests that need to see more than a count replace these handlers with their own, and from
    // then on the counter stands still for that list.
    void SetUp() override {
        sorted.Click = [this] { ++clicks; };
        unsorted.Click = [this] { ++clicks; };
    }
};

TEST_F(ListTest, NothingIsChosenUntilCodeOrTheUserChooses) {
    sorted.AddItem("b");
    sorted.AddItem("a");
    // Both indexes are checked because they are two views of one choice: the list's own and the
    // one Qt displays. A plain Qt combo box picks its first entry by itself when it is filled from
    // empty, which must not show here.
    EXPECT_EQ(sorted.ListIndex(), -1);
    EXPECT_EQ(sorted.currentIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListTest, SortedListInsertsAlphabeticallyIgnoringCaseAndReportsTheNewIndex) {
    struct Step {
        const char* text;
        int newIndex;
    };
    // The steps hit the front, the middle and the end. "Charlie" arrives when the list is alpha,
    // Bravo, delta and so lands at 2; "echo" follows four entries and lands at 4; the empty text
    // sorts before everything and lands at 0.
    for (const Step& s : {Step{"delta", 0}, Step{"Bravo", 0}, Step{"alpha", 0}, Step{"Charlie", 2},
                          Step{"echo", 4}, Step{"", 0}}) {
        sorted.AddItem(s.text);
        EXPECT_EQ(sorted.NewIndex(), s.newIndex) << s.text;
        // The text's length is stored as data because it can be worked out again from the entry
        // later. "Charlie" gets 7, and must still have it after the empty text has pushed it from
        // 2 to 3.
        sorted.SetItemData(sorted.NewIndex(), static_cast<int32_t>(std::strlen(s.text)));
    }
    const QStringList expected = {"", "alpha", "Bravo", "Charlie", "delta", "echo"};
    // A fatal check, since the loop below indexes the expected list by the count of the real one.
    ASSERT_EQ(sorted.ListCount(), expected.size());
    for (int i = 0; i < sorted.ListCount(); ++i) {
        EXPECT_EQ(sorted.List(i), expected[i]);
        EXPECT_EQ(sorted.ItemData(i), expected[i].size()) << "item data travels with its entry";
    }
}

TEST_F(ListTest, UnsortedListKeepsTheOrderOfAdding) {
    // Sorted, "Alternate" would come first; here it must stay at 2, where it was added.
    for (const char* text : {"Original", "Sidepack", "Alternate"}) unsorted.AddItem(text);
    EXPECT_EQ(unsorted.List(2), "Alternate");
    EXPECT_EQ(unsorted.NewIndex(), 2);
}

TEST_F(ListTest, ChoosingFromCodeRaisesClickNestedAndOnlyOnChange) {
    sorted.AddItem("a");
    sorted.AddItem("b");
    std::vector<int> seen;
    // Reading the index inside the handler shows that the list already holds the new choice when
    // Click runs, not the old one.
    sorted.Click = [&] { seen.push_back(sorted.ListIndex()); };
    sorted.SetListIndex(1);
    EXPECT_EQ(seen, std::vector<int>{1}) << "Click ran before SetListIndex returned";
    sorted.SetListIndex(1);
    EXPECT_EQ(seen.size(), 1u) << "same index again raises nothing";
    sorted.SetListIndex(-1);
    EXPECT_EQ(seen.size(), 1u) << "clearing the selection raises nothing";
    EXPECT_EQ(sorted.currentIndex(), -1);
    // Going from no selection to 0 is a change, so this adds the second entry to the record. It
    // also gives Clear a real selection to drop, without which its silence would prove nothing.
    sorted.SetListIndex(0);
    sorted.Clear();
    EXPECT_EQ(seen.size(), 2u) << "emptying the list raises nothing";
    EXPECT_EQ(sorted.ListIndex(), -1);
    EXPECT_EQ(sorted.ListCount(), 0);
}

TEST_F(ListTest, InsertingBeforeTheChosenEntryKeepsItChosen) {
    sorted.AddItem("m");
    sorted.SetListIndex(0);
    // "a" takes place 0 and pushes the chosen "m" to 1. The index has to follow the entry, and
    // since the choice itself is unchanged, the one click counted is still that of SetListIndex.
    sorted.AddItem("a");
    EXPECT_EQ(sorted.ListIndex(), 1);
    EXPECT_EQ(sorted.currentText(), "m");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListTest, UserChoiceRaisesClickAndRestoreDoesNot) {
    sorted.AddItem("a");
    sorted.AddItem("b");
    sorted.AddItem("c");
    // Key presses go to a shown widget that has been given the focus, so both steps come before
    // the first key.
    window.show();
    sorted.setFocus();
    // With nothing chosen, the first Down goes from -1 to 0, so the topmost entry is not skipped.
    QTest::keyClick(&sorted, Qt::Key_Down);
    EXPECT_EQ(sorted.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&sorted, Qt::Key_Down);
    EXPECT_EQ(sorted.ListIndex(), 1);
    EXPECT_EQ(clicks, 2);
    // The index really moves here, from 1 to 0, so the unchanged count shows that restoring is
    // silent even when it changes the choice.
    sorted.RestoreListIndex(0);
    EXPECT_EQ(sorted.ListIndex(), 0);
    EXPECT_EQ(sorted.currentIndex(), 0);
    EXPECT_EQ(clicks, 2);
}

// --- The sorted lists' order -----------------------------------------------------------------

// Sets the user's locale for the lists made while it lives.
class UserLocale {
  public:
    // The default locale belongs to the whole process. The member below has already saved the old
    // one, because members are initialised before the constructor's body runs.
    explicit UserLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~UserLocale() { QLocale::setDefault(previous_); }

  private:
    // A default-constructed QLocale is a copy of the default in force at that moment, so this must
    // be initialised before the default is replaced.
    QLocale previous_;
};

struct OrderCase {
    const char* name;
    QLocale locale;
    QStringList added;     // in this order
    QStringList expected;  // the list's order
};

// GoogleTest finds this by argument type and uses it to show the parameter, so a failure names its
// case instead of dumping bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class SortedListOrder : public ::testing::TestWithParam<OrderCase> {
  protected:
    // Stands first so that the locale is in force before the window and the lists made in the test
    // body, and is put back after they are gone.
    UserLocale locale{GetParam().locale};
    QWidget window;
};

// Added one by one or all at once, the entries take the same places: the user's alphabetical
// order, letter case ignored, equal entries in the order of adding. Each entry's item value is
// the order it was added in, so it shows where equal entries went.
TEST_P(SortedListOrder, AsPeopleReadTheirLanguage) {
    const OrderCase& c = GetParam();
    DropDownList oneByOne(&window, true);
    for (int i = 0; i < c.added.size(); ++i) {
        oneByOne.AddItem(c.added[i]);
        // Fatal, because the next line writes through this index: a wrong one would give the
        // number to another entry and confuse the order check at the end.
        ASSERT_EQ(oneByOne.List(oneByOne.NewIndex()), c.added[i]);
        oneByOne.SetItemData(oneByOne.NewIndex(), i);
    }
    DropDownList allAtOnce(&window, true);
    allAtOnce.AddItems(c.added);
    // Equal texts can sit side by side, so the index of the last one added is compared too, not
    // just the texts.
    EXPECT_EQ(allAtOnce.NewIndex(), oneByOne.NewIndex()) << "the entry last added";
    for (int i = 0; i < allAtOnce.ListCount(); ++i)
        allAtOnce.SetItemData(i, static_cast<int32_t>(c.added.indexOf(allAtOnce.List(i))));

    QStringList shown;
    std::vector<int32_t> added;
    for (int i = 0; i < oneByOne.ListCount(); ++i) {
        shown << oneByOne.List(i);
        added.push_back(oneByOne.ItemData(i));
        EXPECT_EQ(allAtOnce.List(i), oneByOne.List(i)) << "entry " << i;
        // The entries the list reports and those Qt displays are compared one by one, so the two
        // cannot drift apart unseen.
        EXPECT_EQ(oneByOne.itemText(i), oneByOne.List(i)) << "the list shows its entries";
    }
    EXPECT_EQ(shown, c.expected);
    // Neighbours that differ at most in case must carry rising numbers. For x, X, x, w, X the list
    // shows w, x, X, x, X with the numbers 3, 0, 1, 2, 4, and the last four rise as they should.
    for (int i = 1; i < oneByOne.ListCount(); ++i)
        if (shown[i].compare(shown[i - 1], Qt::CaseInsensitive) == 0)
            EXPECT_GT(added[i], added[i - 1])
                << "equal entries keep the order of adding: " << shown[i].toStdString();
}

// Accents and case give way to the letters that follow: "Élise" precedes "Emil" because l comes
// before m. Digits compare one by one and not as numbers, so "Save 10" precedes "save 2". The same
// four words are sorted in German and in Swedish, where "Öl" moves from first to last, which shows
// that the locale is used.
INSTANTIATE_TEST_SUITE_P(
    Locales, SortedListOrder,
    ::testing::Values(OrderCase{"AccentedLetterWithItsLetter",
                                QLocale(QLocale::English),
                                {"Zed", "Élise", "ab", "Emil"},
                                {"ab", "Élise", "Emil", "Zed"}},
                      OrderCase{"LetterCaseIgnored",
                                QLocale(QLocale::English),
                                {"b", "A", "C", "a", "B"},
                                {"A", "a", "b", "B", "C"}},
                      OrderCase{"EqualEntriesInTheOrderOfAdding",
                                QLocale(QLocale::English),
                                {"x", "X", "x", "w", "X"},
                                {"w", "x", "X", "x", "X"}},
                      OrderCase{"DigitsBeforeLetters",
                                QLocale(QLocale::English),
                                {"save 2", "Save 10", "save", "1st"},
                                {"1st", "save", "Save 10", "save 2"}},
                      OrderCase{"GermanUmlautWithItsVowel",
                                QLocale(QLocale::German),
                                {"Zoe", "Öl", "Oma", "Ost"},
                                {"Öl", "Oma", "Ost", "Zoe"}},
                      OrderCase{"SwedishUmlautAfterZ",
                                QLocale(QLocale::Swedish),
                                {"Zoe", "Öl", "Oma", "Ost"},
                                {"Oma", "Ost", "Zoe", "Öl"}},
                      // The C locale has no order of its own; its users read as English does.
                      OrderCase{"CLocale",
                                QLocale::c(),
                                {"Zed", "élise", "Banana", "apple"},
                                {"apple", "Banana", "élise", "Zed"}}),
    CaseName<OrderCase>);

// Texts of printable ASCII in English are placed without the collator, by their characters'
// ranks; the collator's own order is the yardstick. Every text of one and two such characters,
// and longer ones that share their starts, in an order that is no order.
class RankedOrder : public ::testing::TestWithParam<QLocale> {
  protected:
    UserLocale locale{GetParam()};
    QWidget window;
};

// Builds 95 texts of one character and 95 * 95 = 9025 of two, then adds 7 longer ones, 9127 in
// all. The upper bound 0x7F is left out because it is a control character.
QStringList PrintableTexts() {
    QStringList texts;
    for (char16_t first = 0x20; first < 0x7F; ++first) {
        texts << QString(QChar(first));
        for (char16_t second = 0x20; second < 0x7F; ++second) texts << QString(QChar(first)) + QChar(second);
    }
    texts << "Claire 00012" << "claire 0001" << "Claire 0001 " << "Leon-A" << "leon_a" << "Leon.a" << "LEON A";
    // Scattered, so that equal texts meet out of any order the characters have.
    QStringList scattered;
    // 7919 is prime and does not divide 9127, so the steps visit each text exactly once. The first
    // places read are 0, 7919 and 15838 - 9127 = 6711. If texts are added above, the total must
    // not become a multiple of 7919, or the walk would repeat itself and leave texts out.
    for (qsizetype i = 0; i < texts.size(); ++i) scattered << texts[(i * 7919) % texts.size()];
    return scattered;
}

// Sorts its own copy, so the caller's list keeps the order of adding. Needs a UserLocale alive,
// because the locale is read from the process default.
QStringList InCollatorOrder(QStringList texts) {
    const QLocale user;
    // The C locale is replaced by English here too, so that the yardstick follows the same rule
    // the lists are held to.
    QCollator collator(user.language() == QLocale::C ? QLocale(QLocale::English) : user);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort must be stable: the collator calls texts that differ in case equal, and those have
    // to stay in the order of adding, as in the list.
    std::stable_sort(texts.begin(), texts.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return texts;
}

QStringList Shown(const DropDownList& list) {
    QStringList shown;
    for (int i = 0; i < list.ListCount(); ++i) shown << list.List(i);
    return shown;
}

TEST_P(RankedOrder, IsTheCollatorsOrder) {
    const QStringList texts = PrintableTexts();
    DropDownList list(&window, true);
    list.AddItems(texts);
    EXPECT_EQ(Shown(list), InCollatorOrder(texts));
}

TEST_P(RankedOrder, GivesWayToTheCollatorForTheFirstTextItDoesNotCover) {
    DropDownList list(&window, true);
    // "Emil" and "emil" are equal to the collator, so the list reads ab, Emil, emil, Zed and index
    // 1 is the capitalised one. The last check can then tell whether the choice slipped to its
    // twin.
    QStringList added = {"Zed", "ab", "Emil", "emil"};
    list.AddItems(added);
    list.SetListIndex(1);
    // An accented letter and a tab lie outside printable ASCII. "ez" lies inside it again and
    // shows that a later plain text still finds its place after the change of method.
    for (const QString& text : {QString("Élise"), QString("\tTab"), QString("ez")}) {
        list.AddItem(text);
        added << text;
        EXPECT_EQ(list.List(list.NewIndex()), text);
    }
    EXPECT_EQ(Shown(list), InCollatorOrder(added));
    EXPECT_EQ(list.List(list.ListIndex()), "Emil") << "the chosen entry stays chosen";
}

// The locales carry no case name, so the index serves as one; test names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(English, RankedOrder,
                         ::testing::Values(QLocale(QLocale::English), QLocale("en_GB"), QLocale::c()),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ListTest, AddingAllAtOnceKeepsTheChosenEntryAndRaisesNothing) {
    sorted.AddItem("m");
    sorted.SetListIndex(0);
    // The list becomes a, b, m, m, z. The chosen m moves from 0 to 2, the new m is placed after
    // its equal at 3, and the one click counted is still that of SetListIndex.
    sorted.AddItems({"z", "a", "b", "m"});
    EXPECT_EQ(sorted.ListIndex(), 2) << "after a and b; the new m goes after the chosen one";
    EXPECT_EQ(sorted.currentText(), "m");
    EXPECT_EQ(sorted.currentIndex(), 2);
    EXPECT_EQ(sorted.NewIndex(), 3) << "the m added last";
    EXPECT_EQ(sorted.ListCount(), 5);
    EXPECT_EQ(clicks, 1);
    unsorted.AddItems({"b", "a"});
    // A second batch goes behind the first, so the list is b, a, c and the new index counts from
    // the start of the list, not of the batch.
    unsorted.AddItems({"c"});
    EXPECT_EQ(unsorted.List(0), "b");
    EXPECT_EQ(unsorted.NewIndex(), 2);
    EXPECT_EQ(unsorted.ListIndex(), -1);
    EXPECT_EQ(unsorted.currentIndex(), -1) << "nothing chosen by adding";
    EXPECT_EQ(clicks, 1);
}

// --- The wheel ------------------------------------------------------------------------------

void TurnWheelDown(QWidget* widget) {
    // The event needs the same point twice, in the widget's coordinates and on the screen. The
    // turn of -120 is one notch of an ordinary wheel, in eighths of a degree, towards the user.
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered straight to the widget before this returns, whether it has the focus or not, so
    // the list itself has to decide what to do with the turn.
    QApplication::sendEvent(widget, &wheel);
}

TEST_F(ListTest, TheWheelTurnsThroughAListOnlyWhileItHasTheFocus) {
    QLineEdit elsewhere(&window);
    sorted.AddItems({"a", "b", "c"});
    sorted.SetListIndex(0);
    window.show();
    window.activateWindow();
    // A widget reports the focus only while its window is the active one, and activation is
    // asynchronous, so without this wait the focus checks below could fail by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    elsewhere.setFocus();
    ASSERT_TRUE(elsewhere.hasFocus());
    TurnWheelDown(&sorted);
    EXPECT_EQ(sorted.ListIndex(), 0);
    EXPECT_EQ(sorted.currentIndex(), 0);
    EXPECT_EQ(clicks, 1);
    // WheelFocus is StrongFocus plus one bit. Masking with WheelFocus and then removing
    // StrongFocus leaves that bit alone, 0xF without 0xB being 0x4, so the list may still take the
    // focus by Tab or by click.
    EXPECT_FALSE(sorted.focusPolicy() & Qt::WheelFocus & ~Qt::StrongFocus) << "the wheel gives no focus";

    sorted.setFocus();
    ASSERT_TRUE(sorted.hasFocus());
    TurnWheelDown(&sorted);
    EXPECT_EQ(sorted.ListIndex(), 1);
    EXPECT_EQ(clicks, 2);
}

TEST(TextBoxTest, ChangeRunsOnEveryChangeOfTheTextOnly) {
    QWidget window;
    TextBox box(&window, 3);
    std::vector<QString> seen;
    // The text is read inside the handler, which shows that the box already holds the new text
    // when Change runs.
    box.Change = [&] { seen.push_back(box.Text()); };
    box.SetText("12");
    // The box already holds "12", so of the three calls two are changes. Emptying the box is one
    // of them.
    box.SetText("12");
    box.SetText("");
    EXPECT_EQ(seen, (std::vector<QString>{"12", ""}));
}

TEST(TextBoxTest, ChangeMaySetTheTextAgainNested) {
    QWidget window;
    TextBox box(&window, 3);
    std::vector<QString> seen;
    box.Change = [&] {
        seen.push_back(box.Text());
        // The inner SetText runs the handler again before the outer call returns. The recursion
        // ends there because "9" does not meet the condition, and "999" is recorded first because
        // the record is made before the nested call.
        if (box.Text() == "999") box.SetText("9");
    };
    box.SetText("999");
    EXPECT_EQ(seen, (std::vector<QString>{"999", "9"}));
    EXPECT_EQ(box.Text(), "9");
}

TEST(TextBoxTest, MaximumLengthLimitsTypingButNotCode) {
    QWidget window;
    TextBox box(&window, 1);
    box.SetText("18");
    EXPECT_EQ(box.Text(), "18");
    window.show();
    box.setFocus();
    // Emptied first because the two characters set from code already exceed the limit of 1 and
    // would leave no room for typing. Of the keys "1" and "2", the first then fits and the second
    // is refused.
    box.setText("");
    QTest::keyClicks(&box, "12");
    EXPECT_EQ(box.Text(), "1");
}

TEST(TextBoxTest, KeyPressSeesTypedCharactersAndMayDiscardOrReplaceThem) {
    QWidget window;
    TextBox box(&window, 10);
    std::vector<int> codes;
    // The handler gets the character by reference: what it leaves there is what is typed, and 0
    // means nothing is. The code is recorded before it is altered, so the record holds 'x' and 'a'
    // while the box gets "1b".
    box.KeyPress = [&](int16_t& key) {
        codes.push_back(key);
        if (key == 'x') key = 0;
        if (key == 'a') key = 'b';
    };
    window.show();
    box.setFocus();
    QTest::keyClicks(&box, "1xa");
    EXPECT_EQ(box.Text(), "1b");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "1");
    // Moves the cursor in front of the "1", so that Delete has a character to remove. Neither key
    // appears among the codes, while Backspace does, as 8.
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.Text(), "") << "Delete edits without typing a character";
    EXPECT_EQ(codes, (std::vector<int>{'1', 'x', 'a', 8}));
}

TEST(CheckBoxTest, ClickRunsWhenTheValueChanges) {
    QWidget window;
    CheckBox box(&window);
    // Set before the handler is attached, so that the next call with 1 meets a box that already
    // holds it.
    box.SetValue(1);
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    box.SetValue(1);
    EXPECT_EQ(clicks, 0);
    box.SetValue(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Value(), 0);
    window.show();
    // No layout places the box, so it gets a known size that holds the point clicked below.
    box.resize(20, 20);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(box.Value(), 1);
    EXPECT_EQ(clicks, 2);
}

TEST(OptionButtonsTest, OneGroupAndClickForTheNewlySelectedOne) {
    QWidget window;
    OptionButtons options(&window, 2);
    std::vector<int> clicks;
    options.Click = [&](int16_t index) { clicks.push_back(index); };
    options.Select(1);
    options.Select(1);
    // Choosing 0 also switches 1 off, yet only one number is added: the button that loses the
    // selection raises nothing.
    options.Select(0);
    EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
    EXPECT_TRUE(options.Value(0));
    EXPECT_FALSE(options.Value(1));
    window.show();
    // Gives the button a known place so that the click lands on it. The user's click must go
    // through the same handler as Select and switch off button 0.
    options[1]->setGeometry(0, 0, 60, 20);
    QTest::mouseClick(options[1], Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
    EXPECT_FALSE(options.Value(0));
}

}  // namespace
