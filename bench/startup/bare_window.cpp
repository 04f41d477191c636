// The yardsticks for the editor's start-up, made and run the way the editor's main() makes its
// application:
//   bare_window          a bare window of the editor window's size that fills itself with the
//                        editor's grey;
//   bare_window splash   the two windows start-up shows, bare: first an empty splash of the About
//                        window's size in navy, shown and its events run as start-up runs them (so
//                        that it is drawn), then the grey window, then the splash removed. No
//                        text and no controls: what the two windows cost alone.
#include "platform/Application.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cstring>

namespace {

constexpr int Width = 524;
constexpr int Height = 426;
constexpr int SplashWidth = 400;
constexpr int SplashHeight = 243;
const QColor Grey(128, 128, 128);
const QColor Navy(0, 0, 128);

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
    QWidget* splash = nullptr;
    if (argc > 1 && std::strcmp(argv[1], "splash") == 0) {
        splash = new QWidget;
        splash->setFixedSize(SplashWidth, SplashHeight);
        splash->setWindowTitle("Bare splash");
        Fill(*splash, Navy);
        splash->show();
        Application::DoEvents();
    }
    QWidget window;
    window.setFixedSize(Width, Height);
    window.setWindowTitle("Bare window");
    Fill(window, Grey);
    window.show();
    delete splash;
    return app.exec();
}
