/*
 * Builds a fresh Qt message box for each call, runs it modally and turns the button that closed it
 * into a MsgAnswer.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

MsgAnswer QtMessageBoxes::Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    QMessageBox box;
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);  // messages carry paths and names as they are
    box.setText(text);
    box.setIcon(icon == MsgIcon::Information ? QMessageBox::Information
                : icon == MsgIcon::Warning   ? QMessageBox::Warning
                                             : QMessageBox::Question);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    // A message box shows the normal pointer even while the program shows the hourglass.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // Qt stacks override cursors, so the arrow covers the hourglass and the restore after exec
    // uncovers it; both hang on one flag to stay paired.
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (busy) QApplication::restoreOverrideCursor();
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    // Whatever is not Yes counts as No, so Escape declines even though Enter accepts.
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}
