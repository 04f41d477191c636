// The six number boxes take only typed digits and backspace; keys that type nothing and pasted
// text pass by the filter.
#include "support/Fixtures.h"

#include "platform/Conversions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

namespace {

TEST(DigitsOnlyTest, PassesDigitsBackspaceAndDelAndDiscardsEveryOtherCode) {
    constexpr int16_t Backspace = 8;
    constexpr int16_t Del = 127;
    for (int code = 0; code <= 255; ++code) {
        const bool passes = (code >= '0' && code <= '9') || code == Backspace || code == Del;
        EXPECT_EQ(frmMain::DigitsOnly(static_cast<int16_t>(code)), passes ? code : 0) << "code " << code;
    }
    // Codes no key of these boxes delivers are discarded as well.
    for (int code : {-1, -48, 256, 256 + '5', 0x0660 /* Arabic-Indic zero */,
                     int{std::numeric_limits<int16_t>::min()}, int{std::numeric_limits<int16_t>::max()}})
        EXPECT_EQ(frmMain::DigitsOnly(static_cast<int16_t>(code)), 0) << "code " << code;
}

struct NumberBox {
    const char* name;
    std::function<TextBox*(frmMain&)> box;
    int maxLength;
    QString pasted;  // fits the box; not all digits
    double number;   // the number a reader takes from it
};

void PrintTo(const NumberBox& b, std::ostream* os) {
    *os << b.name;
}

// Typing into each box of a shown editor window, with the focus in the box.
class NumberBoxTest : public ::testing::TestWithParam<NumberBox> {
  protected:
    void SetUp() override {
        f.show();
        box = GetParam().box(f);
        box->setFocus();
        box->SetText("");
        QCoreApplication::processEvents();
    }

    EditorTest editor;
    frmMain& f = editor.form();
    TextBox* box = nullptr;
};

TEST_P(NumberBoxTest, ADigitGoesInAndNothingElseTyped) {
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(box->Text(), "7");
    QTest::keyClicks(box, "aZ-+., ");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(box->Text(), "7");
}

TEST_P(NumberBoxTest, BackspaceDeletesTheCharacterBeforeTheCaret) {
    const QString typed = QString("12").left(GetParam().maxLength);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), typed.chopped(1));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "");
}

TEST_P(NumberBoxTest, AFullBoxRefusesAnotherDigit) {
    const int maxLength = GetParam().maxLength;
    QTest::keyClicks(box, QString(maxLength + 1, '1'));
    EXPECT_EQ(box->Text(), QString(maxLength, '1'));
}

TEST_P(NumberBoxTest, KeysThatTypeNothingEditAsUsual) {
    const QString digits = QString("123").left(GetParam().maxLength);
    QTest::keyClicks(box, digits);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->Text(), digits.chopped(1));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->Text(), digits.chopped(1).mid(1));
    box->SetText(digits);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), digits.chopped(1)) << "End put the caret after the last digit";
}

TEST_P(NumberBoxTest, PastedTextPassesTheFilterAndIsReadByItsLeadingNumber) {
    QGuiApplication::clipboard()->setText(GetParam().pasted);
    box->paste();
    EXPECT_EQ(box->Text(), GetParam().pasted);
    EXPECT_EQ(NumberFromText(box->Text()), GetParam().number);
    box->SetText("");
    box->insert(GetParam().pasted);  // as the context menu's paste does
    EXPECT_EQ(box->Text(), GetParam().pasted);
}

INSTANTIATE_TEST_SUITE_P(
    NumberBoxes, NumberBoxTest,
    ::testing::Values(NumberBox{"txtCount", [](frmMain& f) { return f.txtCount; }, 3, "7x", 7},
                      NumberBox{"txtSaves", [](frmMain& f) { return f.txtSaves; }, 3, "-4x", -4},
                      NumberBox{"txtFASprays", [](frmMain& f) { return f.txtFASprays; }, 3, "1.5", 1.5},
                      NumberBox{"txtElapsedHours", [](frmMain& f) { return f.txtElapsed[0]; }, 1, "x", 0},
                      NumberBox{"txtElapsedMinutes", [](frmMain& f) { return f.txtElapsed[1]; }, 2, "5x", 5},
                      NumberBox{"txtElapsedSeconds", [](frmMain& f) { return f.txtElapsed[2]; }, 2, " 7", 7}),
    [](const ::testing::TestParamInfo<NumberBox>& info) { return std::string(info.param.name); });

TEST(NumberBoxCountTest, APastedCountIsTheCountOfTheChoice) {
    EditorTest editor;
    frmMain& f = editor.form();
    f.Slots[0] = {2, 13};  // the repository's Leon handgun
    f.SelectedRegion = 0;
    f.ActionVerb = "Select";
    f.BeginChoice();
    ASSERT_EQ(f.txtCount->Text(), "13");
    f.txtCount->selectAll();
    f.txtCount->insert("7x");
    EXPECT_EQ(f.CountFromControls(), 7);
}

}  // namespace
