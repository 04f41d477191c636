// Process entry: makes the Qt application and the real platform services, runs start-up, then the
// event loop while the editor window is open.
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "startup/MGlobal.h"

#include <QApplication>

#include <thread>

int main(int argc, char** argv) {
    // The whole command line is the save directory, so Qt gets none of it.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Fontconfig's start-up takes milliseconds that the first text would wait for; it runs while
    // the application connects to the display. Qt's own reading of the fonts, and every font it
    // loads, stays on this thread: Qt keeps loaded fonts for the thread that loaded them.
    std::thread fontConfiguration(ReadFontConfiguration);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // Joined before any text, so that Qt does not start fontconfig a second time meanwhile.
    fontConfiguration.join();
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
