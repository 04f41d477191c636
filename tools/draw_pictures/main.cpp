// Draws the pictures the editor and About windows carry and writes them as PNGs.
//   draw_pictures [output directory]   (default: the repository's assets/)

#include "Background.h"
#include "Banner.h"
#include "Icons.h"
#include "Indexed.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// The program blends into the background's exact colours, so it must come out unreduced.
constexpr int BackgroundColours = 16;
constexpr int BannerColours = 256;

bool Save(const QImage& image, const QDir& directory, const QString& name) {
    const QString path = directory.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

bool SaveBackground(const QDir& directory) {
    const auto indexed = ExactIndexed(DrawEditorBackground(), BackgroundColours);
    if (!indexed) {
        std::fprintf(stderr, "draw_pictures: the editor background uses more than %d colours\n",
                     BackgroundColours);
        return false;
    }
    return Save(*indexed, directory, "editor_background.png");
}

bool SaveAll(const QDir& directory) {
    bool ok = SaveBackground(directory);
    ok &= Save(QuantisedIndexed(DrawAboutBanner(), BannerColours), directory, "about_banner.png");
    for (int size : {16, 32}) {
        ok &= Save(DrawEditorIcon(size), directory, QString("editor_icon_%1.png").arg(size));
        ok &= Save(DrawAboutIcon(size), directory, QString("about_icon_%1.png").arg(size));
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(STASHWERK_ASSETS_DIR);
    const QDir directory(target);
    if (!directory.exists() && !QDir().mkpath(target)) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", qPrintable(target));
        return 1;
    }
    return SaveAll(directory) ? 0 : 1;
}
