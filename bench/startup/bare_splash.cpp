// A second yardstick for the editor's start-up: the two windows that start-up shows, bare. A
// splash window of the About window's size in navy is shown and waited for until it is drawn (as
// the editor's start-up does before it goes on), then a window of the editor window's size in the
// editor's grey is shown and the splash removed. No text, no controls: what two windows cost alone.
#include <QApplication>
#include <QDeadlineTimer>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int SplashWidth = 400;
constexpr int SplashHeight = 243;
constexpr int Width = 524;
constexpr int Height = 426;
constexpr int ShowWaitMilliseconds = 500;
const QColor Navy(0, 0, 128);
const QColor Grey(128, 128, 128);

void Fill(QWidget& window, const QColor& colour) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
}

}  // namespace

int main(int argc, char** argv) {
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    (void)argc;
    auto* splash = new QWidget;
    splash->setFixedSize(SplashWidth, SplashHeight);
    splash->setWindowTitle("Bare splash");
    Fill(*splash, Navy);
    splash->show();
    QCoreApplication::processEvents();
    const QDeadlineTimer deadline(ShowWaitMilliseconds);
    while (!splash->windowHandle()->isExposed() && !deadline.hasExpired()) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(static_cast<int>(deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();

    QWidget window;
    window.setFixedSize(Width, Height);
    window.setWindowTitle("Bare window");
    Fill(window, Grey);
    window.show();
    delete splash;
    return app.exec();
}
