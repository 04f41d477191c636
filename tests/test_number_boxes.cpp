// The six number boxes take only typed digits and backspace, however the text comes in (typed,
// from an input method, pasted, dropped); keys that type nothing and text set by code pass by the
// filter.
#include "support/Fixtures.h"

#include "platform/Conversions.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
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

    // An input method's text, as a compose sequence or a dead key sends it.
    void CommitText(const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }

    // Drags text over the box and drops it there; true when the box took the drop.
    bool Drop(const QString& text) {
        QMimeData dragged;
        dragged.setText(text);
        const QPointF centre = QRectF(box->rect()).center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(centre.toPoint(), actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(centre, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        return drop.isAccepted();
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

TEST_P(NumberBoxTest, TextSetByCodePassesAndIsReadByItsLeadingNumber) {
    box->SetText(GetParam().pasted);
    EXPECT_EQ(box->Text(), GetParam().pasted);
    EXPECT_EQ(NumberFromText(box->Text()), GetParam().number);
}

// Whichever way text comes in, only its digits go in, as far as the box has room.
TEST_P(NumberBoxTest, AnInputMethodsTextGoesThroughTheFilter) {
    CommitText(QString::fromUtf8("é"));  // a dead key, then e
    EXPECT_EQ(box->Text(), "");
    CommitText(QString::fromUtf8("7é"));
    EXPECT_EQ(box->Text(), "7");
    CommitText(QString::fromUtf8("\u00a0-1x"));
    EXPECT_EQ(box->Text(), QString("71").left(GetParam().maxLength));
}

TEST_P(NumberBoxTest, AKeyOutsideTheBasicPlaneTypesNothing) {
    for (const char* text : {"\U0001F600", "\U0001D7D5" /* mathematical bold seven */, "7\U0001F600"}) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(box, &key);
    }
    EXPECT_EQ(box->Text(), "7") << "only the digit of the three keys";
}

TEST_P(NumberBoxTest, PastedTextGoesThroughTheFilter) {
    const QString digits = QString("123").left(GetParam().maxLength);
    QGuiApplication::clipboard()->setText("1a-2 3x4");
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->Text(), digits);

    box->SetText("");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the box's context menu";
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&Paste")) paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(box->Text(), digits) << "Paste of the context menu";

    box->SetText("");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "") << "Ctrl+V types code 22, which the filter discards";
}

TEST_P(NumberBoxTest, DroppedTextGoesThroughTheFilter) {
    EXPECT_TRUE(Drop("x1y2z3w"));
    EXPECT_EQ(box->Text(), QString("123").left(GetParam().maxLength));
    box->SetText("");
    EXPECT_FALSE(Drop("abc")) << "refused: the source keeps its text";
    EXPECT_EQ(box->Text(), "");
}

// Code may leave a longer text than typing could (a play time of 9 hours or more, a large
// default count): typing, an input method and paste then add nothing until the text is short
// enough again.
TEST_P(NumberBoxTest, TypingIntoAnOverLongBoxAddsNothing) {
    const int maxLength = GetParam().maxLength;
    const QString overLong(maxLength + 1, '0');
    f.LastCountText = overLong;  // as a choice sets it, so that txtCount's Change keeps the text
    box->SetText(overLong);
    ASSERT_EQ(box->Text(), overLong);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_1);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_1);
    CommitText("1");
    QGuiApplication::clipboard()->setText("1");
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->Text(), overLong);

    QTest::keyClick(box, Qt::Key_Delete);  // the caret stands at the start
    EXPECT_EQ(box->Text(), QString(maxLength, '0'));
    QTest::keyClick(box, Qt::Key_1);
    EXPECT_EQ(box->Text(), QString(maxLength, '0')) << "a full box takes nothing more";
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_1);
    EXPECT_EQ(box->Text(), "1" + QString(maxLength - 1, '0'));

    box->selectAll();
    QTest::keyClick(box, Qt::Key_4);
    EXPECT_EQ(box->Text(), "4") << "a typed digit replaces the selection";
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
