// The controls behave as the windows rely on: handlers raised from code run at once, nested;
// setting the value a control holds raises nothing; lists keep no selection until one is chosen.
#include "platform/Controls.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

class ListTest : public ::testing::Test {
  protected:
    QWidget window;
    DropDownList sorted{&window, true};
    DropDownList unsorted{&window, false};
    int clicks = 0;

    void SetUp() override {
        sorted.Click = [this] { ++clicks; };
        unsorted.Click = [this] { ++clicks; };
    }
};

TEST_F(ListTest, NothingIsChosenUntilCodeOrTheUserChooses) {
    sorted.AddItem("b");
    sorted.AddItem("a");
    EXPECT_EQ(sorted.ListIndex(), -1);
    EXPECT_EQ(sorted.currentIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListTest, SortedListInsertsAlphabeticallyIgnoringCaseAndReportsTheNewIndex) {
    struct Step {
        const char* text;
        int newIndex;
    };
    for (const Step& s : {Step{"delta", 0}, Step{"Bravo", 0}, Step{"alpha", 0}, Step{"Charlie", 2},
                          Step{"echo", 4}, Step{"", 0}}) {
        sorted.AddItem(s.text);
        EXPECT_EQ(sorted.NewIndex(), s.newIndex) << s.text;
        sorted.SetItemData(sorted.NewIndex(), static_cast<int32_t>(std::strlen(s.text)));
    }
    const QStringList expected = {"", "alpha", "Bravo", "Charlie", "delta", "echo"};
    ASSERT_EQ(sorted.ListCount(), expected.size());
    for (int i = 0; i < sorted.ListCount(); ++i) {
        EXPECT_EQ(sorted.List(i), expected[i]);
        EXPECT_EQ(sorted.ItemData(i), expected[i].size()) << "item data travels with its entry";
    }
}

TEST_F(ListTest, UnsortedListKeepsTheOrderOfAdding) {
    for (const char* text : {"Original", "Sidepack", "Alternate"}) unsorted.AddItem(text);
    EXPECT_EQ(unsorted.List(2), "Alternate");
    EXPECT_EQ(unsorted.NewIndex(), 2);
}

TEST_F(ListTest, ChoosingFromCodeRaisesClickNestedAndOnlyOnChange) {
    sorted.AddItem("a");
    sorted.AddItem("b");
    std::vector<int> seen;
    sorted.Click = [&] { seen.push_back(sorted.ListIndex()); };
    sorted.SetListIndex(1);
    EXPECT_EQ(seen, std::vector<int>{1}) << "Click ran before SetListIndex returned";
    sorted.SetListIndex(1);
    EXPECT_EQ(seen.size(), 1u) << "same index again raises nothing";
    sorted.SetListIndex(-1);
    EXPECT_EQ(seen.size(), 1u) << "clearing the selection raises nothing";
    EXPECT_EQ(sorted.currentIndex(), -1);
    sorted.SetListIndex(0);
    sorted.Clear();
    EXPECT_EQ(seen.size(), 2u) << "emptying the list raises nothing";
    EXPECT_EQ(sorted.ListIndex(), -1);
    EXPECT_EQ(sorted.ListCount(), 0);
}

TEST_F(ListTest, InsertingBeforeTheChosenEntryKeepsItChosen) {
    sorted.AddItem("m");
    sorted.SetListIndex(0);
    sorted.AddItem("a");
    EXPECT_EQ(sorted.ListIndex(), 1);
    EXPECT_EQ(sorted.currentText(), "m");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListTest, UserChoiceRaisesClickAndRestoreDoesNot) {
    sorted.AddItem("a");
    sorted.AddItem("b");
    sorted.AddItem("c");
    window.show();
    sorted.setFocus();
    QTest::keyClick(&sorted, Qt::Key_Down);
    EXPECT_EQ(sorted.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&sorted, Qt::Key_Down);
    EXPECT_EQ(sorted.ListIndex(), 1);
    EXPECT_EQ(clicks, 2);
    sorted.RestoreListIndex(0);
    EXPECT_EQ(sorted.ListIndex(), 0);
    EXPECT_EQ(sorted.currentIndex(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(TextBoxTest, ChangeRunsOnEveryChangeOfTheTextOnly) {
    QWidget window;
    TextBox box(&window, 3);
    std::vector<QString> seen;
    box.Change = [&] { seen.push_back(box.Text()); };
    box.SetText("12");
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
    box.setText("");
    QTest::keyClicks(&box, "12");
    EXPECT_EQ(box.Text(), "1");
}

TEST(TextBoxTest, KeyPressSeesTypedCharactersAndMayDiscardOrReplaceThem) {
    QWidget window;
    TextBox box(&window, 10);
    std::vector<int> codes;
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
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.Text(), "") << "Delete edits without typing a character";
    EXPECT_EQ(codes, (std::vector<int>{'1', 'x', 'a', 8}));
}

TEST(CheckBoxTest, ClickRunsWhenTheValueChanges) {
    QWidget window;
    CheckBox box(&window);
    box.SetValue(1);
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    box.SetValue(1);
    EXPECT_EQ(clicks, 0);
    box.SetValue(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Value(), 0);
    window.show();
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
    options.Select(0);
    EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
    EXPECT_TRUE(options.Value(0));
    EXPECT_FALSE(options.Value(1));
    window.show();
    options[1]->setGeometry(0, 0, 60, 20);
    QTest::mouseClick(options[1], Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
    EXPECT_FALSE(options.Value(0));
}

}  // namespace
