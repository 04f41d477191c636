// The About box, as splash and as modal window.
#include "about/frmAbout.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AboutTest : public ::testing::Test {
  protected:
    // Declared before globals because globals is built from env.platform(); members are built in
    // this order and destroyed in reverse.
    TestPlatform env;
    MGlobal globals{env.platform()};
};

TEST_F(AboutTest, LabelsShowVersionAndWhereTheSavesWereFound) {
    struct Case {
        QString path;
        QString source;
        QString shown;
    };
    // The label shows the path in lower case but the source as given. An empty path leaves two
    // spaces in a row, one from each side of the gap.
    for (const Case& c : {Case{"C:\\Games\\Save\\", "Command line",
                               "Save file path: c:\\games\\save\\ read from Command line"},
                          Case{"", "the System Registry", "Save file path:  read from the System Registry"},
                          Case{"/Home/Saves\\", "Application path",
                               "Save file path: /home/saves\\ read from Application path"}}) {
        // Both fields are set before the window is built, since the labels are read straight after
        // construction, without showing it.
        globals.SavePath = c.path;
        globals.SavePathSource = c.source;
        frmAbout about(globals);
        EXPECT_EQ(about.lblPath->text(), c.shown);
        EXPECT_EQ(about.lblVersion->text(), "Version 1.0.2");
    }
}

TEST_F(AboutTest, WindowLayout) {
    frmAbout about(globals);
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.minimumSize(), QSize(400, 243));
    EXPECT_EQ(about.maximumSize(), QSize(400, 243));
    // Qt::Dialog includes the Qt::Window bit, so the masked type is compared as a whole; testing
    // for a shared bit would accept a plain window too.
    EXPECT_TRUE((about.windowFlags() & Qt::WindowType_Mask) == Qt::Dialog);
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.Label1->geometry(), QRect(4, 104, 393, 41));
    EXPECT_EQ(about.lblVersion->geometry(), QRect(4, 152, 393, 17));
    EXPECT_EQ(about.lblPath->geometry(), QRect(4, 168, 393, 41));
    EXPECT_EQ(about.Line1->geometry(), QRect(4, 148, 393, 1));
    EXPECT_EQ(about.Line2->geometry(), QRect(4, 208, 393, 1));
    EXPECT_EQ(about.cmdOK->geometry(), QRect(160, 216, 81, 25));
    EXPECT_EQ(about.cmdOK->text(), "&OK");
    EXPECT_TRUE(about.cmdOK->isDefault());
    EXPECT_TRUE(about.lblVersion->font().bold());
    EXPECT_EQ(about.lblVersion->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(about.lblPath->wordWrap());
    EXPECT_FALSE(about.Label1->text().isEmpty());
    EXPECT_FALSE(about.windowIcon().isNull());
}

TEST_F(AboutTest, BannerFillsTheTopOfTheWindow) {
    frmAbout about(globals);
    about.show();
    const QImage shot = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage banner =
        QImage(STASHWERK_SOURCE_DIR "/assets/about_banner.png").convertToFormat(QImage::Format_RGB32);
    // An image that failed to load has size 0 x 0 and stops the test here, before its pixels are
    // read.
    ASSERT_EQ(banner.size(), QSize(400, 98));
    // Samples 14 rows of 31 pixels. ASSERT ends the test at the first mismatch instead of
    // reporting hundreds.
    for (int y = 0; y < 98; y += 7)
        for (int x = 0; x < 400; x += 13) ASSERT_EQ(shot.pixel(x, y), banner.pixel(x, y)) << x << "," << y;
}

// Runs check on the modal window once it is up, then leaves it with keys as a user would.
void WhenModalShows(std::function<void(frmAbout&)> check) {
    // A zero timer fires only once an event loop runs, so this must be called before ShowModal.
    // The lambda holds its own copy of check because it runs after this function has returned.
    QTimer::singleShot(0, [check] {
        auto* about = dynamic_cast<frmAbout*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        check(*about);
    });
}

TEST_F(AboutTest, ModalWindowLoadsAfreshEachTimeAndOkUnloadsIt) {
    globals.SavePath = "C:\\X\\";
    globals.SavePathSource = "Command line";
    QWidget owner;
    owner.show();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Turns null by itself when the window is destroyed, which is how the end of each round
        // tells an unloaded window from a merely hidden one.
        QPointer<frmAbout> seen;
        WhenModalShows([&](frmAbout& about) {
            seen = &about;
            EXPECT_FALSE(about.cmdOK->isHidden());
            EXPECT_EQ(about.lblPath->text(), "Save file path: c:\\x\\ read from Command line");
            QTest::keyClick(&about, Qt::Key_Escape);  // no button answers Escape
            EXPECT_TRUE(about.isVisible());
            QTest::keyClick(&about, Qt::Key_Return);  // OK is the default button
        });
        frmAbout::ShowModal(globals, &owner);
        EXPECT_TRUE(seen.isNull()) << "closing unloads the window";
    }
}

TEST_F(AboutTest, SplashWithoutOkIgnoresEnter) {
    QPointer<frmAbout> splash = new frmAbout(globals);
    splash->cmdOK->setVisible(false);
    splash->show();
    QTest::keyClick(splash.data(), Qt::Key_Return);
    // Runs whatever the key press queued before the window is checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    // The splash was made with new and survived the key press, so the test deletes it.
    delete splash.data();
}

}  // namespace
