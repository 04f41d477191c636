// Draws assets/items_small.png, assets/items_large.png and assets/portraits.png from the item table.
// Usage: draw_sheets [assets directory [item table]]
#include "Portraits.h"
#include "Sheets.h"

#include "startup/ItemDefs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Reads the item table and draws three PNG sheets, two from the items and one of portraits. An
// unreadable file and an empty one both give an empty list, which main reports as no items and
// ends with status 1.
QList<ItemDef> ReadItemTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // A final newline makes split() return one extra empty entry; only that one is dropped. Blank
    // lines elsewhere still add an item, so list positions match line positions.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    QList<ItemDef> items;
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
        ItemDef item;
        ReadItemLine(QString::fromLatin1(line), item);
        items.append(item);
    }
    return items;
}

bool Save(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG")) {
        std::printf("wrote %s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "draw_sheets: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin while this object is built, so the variable must be set
    // earlier.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir folder(args.size() > 1 ? args[1] : QStringLiteral(STASHWERK_ASSETS_DIR));
    const QString table = args.size() > 2 ? args[2] : QStringLiteral(STASHWERK_ITEM_TABLE);
    const QList<ItemDef> items = ReadItemTable(table);
    if (items.isEmpty()) {
        std::fprintf(stderr, "draw_sheets: no items in %s\n", qPrintable(table));
        return 1;
    }
    // The && chain stops at the first failed save: later sheets are not drawn, while those already
    // written stay on disk.
    const bool written = Save(DrawSmallSheet(items), folder, "items_small.png") &&
                         Save(DrawLargeSheet(items), folder, "items_large.png") &&
                         Save(DrawPortraitSheet(), folder, "portraits.png");
    return written ? 0 : 1;
}
