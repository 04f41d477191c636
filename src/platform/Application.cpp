#include "platform/Application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The longest that DoEvents waits for the window system to put a window just shown on the screen.
constexpr int ShowWaitMilliseconds = 500;

bool WindowNotYetOnScreen() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const QWindow* window = widget->windowHandle();
        if (widget->isVisible() && window && !window->isExposed()) return true;
    }
    return false;
}

}  // namespace

void Application::SetMousePointer(MousePointer pointer) {
    if (pointer == pointer_) return;
    pointer_ = pointer;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    if (pointer == MousePointer::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Application::DoEvents() {
    QCoreApplication::processEvents();
    // A window shown just before is drawn only once the window system, and the window manager
    // with it, has put it on the screen, which takes a moment longer on X. Until then its events
    // are waited for, so that it shows drawn while the program goes on working.
    const QDeadlineTimer deadline(ShowWaitMilliseconds);
    while (WindowNotYetOnScreen() && !deadline.hasExpired()) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(static_cast<int>(deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
}
