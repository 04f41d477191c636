#pragma once

#include "editor/frmMain.h"
#include "platform/Platform.h"
#include "startup/MGlobal.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Message boxes that nobody answers: they count and remember the last one, and say Ok (Yes to a
// question), so that a benchmark can tell a start-up that failed from one that worked.
class SilentMessageBoxes : public MessageBoxes {
  public:
    MsgAnswer Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;

    int shown = 0;
    QString last;
};

// The platform services the program's main() makes, over the build's own item table, with the save
// folder as the command line.
class BenchPlatform {
  public:
    explicit BenchPlatform(const QString& saveFolder);

    SilentMessageBoxes messages;
    Application application;
    FileSystem files;
    Platform platform;
};

// The program started as main() starts it: Main has run and the editor window is shown (on the
// offscreen platform unless told otherwise). Ending it closes the windows.
class StartedEditor {
  public:
    explicit StartedEditor(const QString& saveFolder);
    ~StartedEditor();

    // Null when start-up ended without a window; Failure() then has the message shown.
    frmMain* Form() const { return globals_->MainForm.get(); }
    QString Failure() const { return services_.messages.last; }
    const SilentMessageBoxes& Messages() const { return services_.messages; }

  private:
    BenchPlatform services_;
    std::unique_ptr<MGlobal> globals_;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget);
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int count_ = 0;
};

// Runs the window events that are pending, queued paints included, until none is left.
void SettleEvents();

// Runs window events until the counter has seen a paint; false if none comes within a second.
bool WaitForPaint(const PaintCounter& paints, int before);

// A save folder in a temporary directory, written once per size and kept for the run.
class BenchSaveFolder {
  public:
    explicit BenchSaveFolder(int count);
    bool Ok() const { return ok_; }
    QString Path() const { return dir_.path() + "/saves"; }

  private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// The folder of count saves for this run, made on first use.
const BenchSaveFolder& SaveFolderOf(int count);
