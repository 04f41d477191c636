// The yardstick for the editor's start-up: a bare Qt window of the editor window's size that fills
// itself with the editor's grey, made and run the way the editor's main() makes its application.
#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

constexpr int Width = 524;
constexpr int Height = 426;
const QColor Grey(128, 128, 128);

}  // namespace

int main(int argc, char** argv) {
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    (void)argc;
    QWidget window;
    window.setFixedSize(Width, Height);
    window.setWindowTitle("Bare window");
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Grey);
    window.setPalette(palette);
    window.show();
    return app.exec();
}
