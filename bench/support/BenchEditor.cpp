/*
 * Runs the real editor inside a benchmark process and drives Qt's events by hand. A StartedEditor
 * builds the platform services, then the globals on top of them, and calls Main. SettleEvents and
 * WaitForPaint then deliver the events whose paints a PaintCounter tallies.
 */
#include "support/BenchEditor.h"

#include "support/SaveFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

#include <map>

MsgAnswer SilentMessageBoxes::Show(const QString& text, const QString&, MsgIcon, MsgButtons buttons) {
    ++shown;
    last = text;
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

BenchPlatform::BenchPlatform(const QString& saveFolder)
    : application(STASHWERK_BINARY_DIR),
      files(DefaultWinePrefix()),
      platform{messages, application, files,
               [this] { return std::make_unique<WineRegistryReader>(files.WinePrefix()); }, saveFolder} {}

StartedEditor::StartedEditor(const QString& saveFolder)
    : services_(saveFolder), globals_(std::make_unique<MGlobal>(services_.platform)) {
    globals_->Main();
}

StartedEditor::~StartedEditor() {
    // Goes first, while services_ still exists, since the globals were built on its platform.
    globals_.reset();
    SettleEvents();  // deferred deletions
}

PaintCounter::PaintCounter(QWidget* widget) {
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) ++count_;
    // False passes the event on, so the widget still paints.
    return false;
}

void SettleEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Deferred deletions are asked for by type because the calls above can leave them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Read before ahead of the action that causes the paint; a count taken afterwards already includes
// it, and the wait runs out.
bool WaitForPaint(const PaintCounter& paints, int before) {
    const QDeadlineTimer deadline(1000);
    while (paints.Count() == before) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

BenchSaveFolder::BenchSaveFolder(int count) : ok_(dir_.isValid() && SaveFolder::Write(Path(), count)) {}

const BenchSaveFolder& SaveFolderOf(int count) {
    // Map nodes never move, so returned references stay valid as other sizes are added.
    static std::map<int, BenchSaveFolder> folders;
    return folders.try_emplace(count, count).first->second;
}
