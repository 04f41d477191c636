#include "platform/Placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Where the frame's top-left corner goes; a window larger than the free area keeps its title bar
// on the screen.
QPoint CentredTopLeft(const QWidget& window, const QSize& frame) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return window.pos();
    const QRect area = screen->availableGeometry();
    return {area.left() + std::max(0, (area.width() - frame.width()) / 2),
            area.top() + std::max(0, (area.height() - frame.height()) / 2)};
}

// Centres the window again, by its frame, the first time it moves with a frame around it.
class CentreWhenFramed : public QObject {
  public:
    explicit CentreWhenFramed(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            window->move(CentredTopLeft(*window, window->frameGeometry().size()));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void ShowCentredOnScreen(QWidget* window) {
    // A position given before showing is one the window manager keeps.
    window->move(CentredTopLeft(*window, window->frameGeometry().size()));
    new CentreWhenFramed(window);
    window->show();
}
