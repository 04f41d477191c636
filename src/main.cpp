// Process entry: makes the Qt application and the real platform services, runs start-up, then the
// event loop while the editor window is open.
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "startup/MGlobal.h"

#include <QApplication>

#include <latch>
#include <thread>

int main(int argc, char** argv) {
    // The whole command line is the save directory, so Qt gets none of it.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Reading the installed fonts takes milliseconds that the first text would wait for; it runs
    // beside start-up instead, and a text that needs the fonts sooner waits until they are read.
    // Fontconfig starts while the application connects to the display; Qt's part needs the
    // application.
    std::latch applicationMade(1);
    const std::jthread fontSetUp([&applicationMade] {
        ReadFontConfiguration();
        applicationMade.wait();
        PrepareFonts();
    });
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    applicationMade.count_down();
    QApplication::setApplicationName(Application::Title());

    QtMessageBoxes messages;
    Application application(QCoreApplication::applicationDirPath());
    FileSystem files(DefaultWinePrefix());
    Platform platform{messages, application, files,
                      [&files] { return std::make_unique<WineRegistryReader>(files.WinePrefix()); },
                      JoinCommandLine(arguments)};

    MGlobal globals(platform);
    globals.Main();
    if (!globals.MainForm) return 0;
    return app.exec();
}
