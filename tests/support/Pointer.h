#pragma once

#include <QEvent>
#include <QPointF>
#include <QWidget>

// A mouse as the window system reports it: each call sends one event to the widget's window
// through Qt's platform input path, so Qt routes it (to a child under the pointer, to the widget
// that holds the implicit grab while a button is down) exactly as on a desktop. Positions are in
// the given widget's pixels and may be fractional.
class ScreenPointer {
public:
    // The window must be shown.
    explicit ScreenPointer(QWidget* window) : window_(window) {}

    void MoveTo(QWidget* over, QPointF position);
    void Press(Qt::MouseButton button);
    void Release(Qt::MouseButton button);
    // Press and release without moving.
    void Click(Qt::MouseButton button = Qt::LeftButton);

private:
    void Send(QEvent::Type type, Qt::MouseButton button);

    QWidget* window_;
    QPointF windowPosition_;
    Qt::MouseButtons held_;
    int timestamp_ = 0;
};
