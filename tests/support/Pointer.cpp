/*
 * Feeds simulated mouse input to one window. Each method ends in Send, which joins the position
 * kept from the last MoveTo with the buttons held so far, so a Press lands wherever the pointer
 * was last moved to. The held set is changed before Send, so a press reports its own button as
 * down and a release reports it as up.
 */
#include "support/Pointer.h"

#include <QApplication>
#include <QWindow>

// QtTest's own entry into the platform input path.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace {
// Far enough apart that no two presses count as a double click.
constexpr int EventSpacingMs = 1000;
}  // namespace

void ScreenPointer::MoveTo(QWidget* over, QPointF position) {
    windowPosition_ = QPointF(over->mapTo(window_, QPoint(0, 0))) + position;
    Send(QEvent::MouseMove, Qt::NoButton);
}

void ScreenPointer::Press(Qt::MouseButton button) {
    held_ |= button;
    Send(QEvent::MouseButtonPress, button);
}

void ScreenPointer::Release(Qt::MouseButton button) {
    held_ &= ~Qt::MouseButtons(button);
    Send(QEvent::MouseButtonRelease, button);
}

void ScreenPointer::Click(Qt::MouseButton button) {
    Press(button);
    Release(button);
}

void ScreenPointer::Send(QEvent::Type type, Qt::MouseButton button) {
    QWindow* window = window_->windowHandle();
    const QPointF global = QPointF(window_->mapToGlobal(QPoint(0, 0))) + windowPosition_;
    // Advances before the event goes out, so the first event carries 1000 and the second 2000.
    timestamp_ += EventSpacingMs;
    qt_handleMouseEvent(window, windowPosition_, global, held_, button, type, Qt::NoModifier, timestamp_);
    QApplication::processEvents();
}
