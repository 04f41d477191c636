#include "platform/Application.h"

#include <QApplication>

void Application::SetMousePointer(MousePointer pointer) {
    if (pointer == pointer_) return;
    pointer_ = pointer;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    if (pointer == MousePointer::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Application::DoEvents() { QCoreApplication::processEvents(); }
