// Texts that carry a path, a file name or an item name show as they are, even when they look like
// markup: tooltips, the About box's labels and message boxes.
#include "about/frmAbout.h"
#include "support/CaseNames.h"
#include "support/Fixtures.h"
#include "support/SaveFiles.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// It holds a closed tag pair, an entity and an unclosed tag. Read as markup, the tags would vanish
// and the entity would turn into a plain ampersand, so the displayed text would differ from this
// string.
const QString MarkupName = "a<b>c &amp; <i>d";  // a file name: no separator

// What a label shows, read as Qt reads it.
QString Displayed(const QLabel& label) {
    // An AutoText label counts as rich only when Qt's own guess about its text says so; a
    // PlainText label skips this and returns its text untouched.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich) return label.text();
    // Going through a document drops tags and resolves entities, so "<b>x</b>" comes back as "x"
    // and fails a literal comparison, while a properly escaped text comes back whole and passes.
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// The tooltip Qt shows when the pointer rests on widget, or nullptr.
QLabel* ShowToolTipOf(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    // sendEvent delivers at once, so a tooltip raised by the event is already a top-level window
    // when the loop below looks for it.
    QApplication::sendEvent(widget, &help);
    // Qt's tooltip class is private, hence the match by class name. The visibility check passes
    // over a hidden tip left from earlier.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible()) return qobject_cast<QLabel*>(window);
    return nullptr;
}

struct TipCase {
    const char* name;
    // A function rather than a pointer, because the cases are built before the fixture has a form
    // to point into.
    std::function<QWidget*(frmMain&)> control;
    QString tip;
};

void PrintTo(const TipCase& c, std::ostream* os) {
    *os << c.name;
}

// The window with a save file and an item named like markup, a choice begun on that item.
class ToolTipTest : public ::testing::TestWithParam<TipCase> {
  protected:
    static QStringList ItemLines() {
        QStringList lines = RepositoryItemLines();
        lines[1] = "NNN00010YYYNG10" + MarkupName + ",A knife.";  // the knife, renamed
        return lines;
    }

    // The save file must be on disk before SetListIndex picks it, and CurrentFile proves that it
    // was taken. Region and verb come before BeginChoice, which yields the "Select ... into slot
    // 0" tips.
    void SetUp() override {
        ASSERT_TRUE(WriteSaveFile(editor.SaveDir() + MarkupName + ".resident2",
                                  SaveFileBytes().Record(0, 1, 0).Bytes()));
        f.cboSaveFile->AddItem(MarkupName);
        f.cboSaveFile->SetListIndex(0);
        ASSERT_EQ(f.CurrentFile, MarkupName);
        f.SelectedRegion = 0;
        f.ActionVerb = "Select";
        f.BeginChoice();
        f.show();
    }
    void TearDown() override { QToolTip::hideText(); }

    // Must stay above f, which is bound to this object's form during construction.
    EditorTest editor{ItemLines()};
    frmMain& f = editor.form();
};

TEST_P(ToolTipTest, ShowsANameThatLooksLikeMarkupLiterally) {
    QWidget* control = GetParam().control(f);
    ASSERT_EQ(control->toolTip(), GetParam().tip) << "the tooltip itself stays as set";
    const QLabel* tip = ShowToolTipOf(control);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Displayed(*tip), GetParam().tip);
}

INSTANTIATE_TEST_SUITE_P(Controls, ToolTipTest,
                         ::testing::Values(TipCase{"cmdSave", [](frmMain& f) { return f.cmdSave; },
                                                   " Save Changes Made Back to " + MarkupName + " "},
                                           TipCase{"cmdOK", [](frmMain& f) { return f.cmdOK; },
                                                   " Click to Select " + MarkupName + " into slot 0 "},
                                           TipCase{"picMain", [](frmMain& f) { return f.picMain; },
                                                   " Click to Select " + MarkupName + " into slot 0 "},
                                           // A tooltip without markup takes Qt's own way, unchanged.
                                           TipCase{"cboSaveFile", [](frmMain& f) { return f.cboSaveFile; },
                                                   " This is the File That You're Editing "}),
                         CaseName<TipCase>);

TEST_F(ToolTipTest, APlainTooltipIsShownAsQtShowsIt) {
    // Compares the raw text instead of Displayed, so even harmless escaping or wrapping of a plain
    // tip would fail. GetParam has no value in a TEST_F.
    const QLabel* tip = ShowToolTipOf(f.txtSaves);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), " Number of Times You've Saved ");
}

TEST(PlainTextAbout, ASavePathThatLooksLikeMarkupShowsLiterally) {
    TestPlatform env;
    MGlobal globals(env.platform());
    globals.SavePath = "/tmp/<b>x</b>/";
    globals.SavePathSource = "Command line";
    frmAbout about(globals);
    EXPECT_EQ(Displayed(*about.lblPath), "Save file path: /tmp/<b>x</b>/ read from Command line");
    // Displayed alone could pass for AutoText with harmless words; PlainText holds for whatever
    // the labels carry.
    for (const QLabel* label : {about.Label1, about.lblVersion, about.lblPath})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(PlainTextMessageBox, AMessageThatLooksLikeMarkupShowsLiterally) {
    const QString text =
        "Couldn't load the save file '/tmp/<b>x</b>/a<i>b.resident2'. The file was not loaded.";
    QString shown;
    // Show blocks in a modal loop, so the look at the box is queued first and runs inside that
    // loop. The click on Ok then lets Show return. If the label isn't found, shown stays empty and
    // the last check fails.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) shown = Displayed(*label);
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes messages;
    EXPECT_EQ(messages.Show(text, "Stashwerk 2", MsgIcon::Warning, MsgButtons::Ok), MsgAnswer::Ok);
    EXPECT_EQ(shown, text);
}

}  // namespace
