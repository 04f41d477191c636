/*
 * Places the packed pictures in the program's read-only data and wraps them as Picture or QImage
 * views. Each accessor passes its picture's begin and end symbols to ShownRuns or Shown, which
 * check the header and the sizes against the distance between the symbols before making a view.
 * Data that does not fit gives a null picture, with no message. Nothing is cached, so a call
 * repeats the checks and makes a new view; the pixels can be borrowed because the embedded data
 * lasts as long as the process.
 */
#include "assets/RawPictures.h"

#include "assets/RawPictureFormat.h"

#include <cstring>

// Each raw picture is placed whole in the read-only data, 32-bit aligned, between two symbols.
// clang-format off
#define STASHWERK_EMBED_PICTURE(symbol, file)                           \
    asm(".pushsection .rodata\n"                                       \
        ".balign 64\n"                                                 \
        ".globl " #symbol "\n" #symbol ":\n"                           \
        ".incbin \"" STASHWERK_RAW_PICTURES_DIR "/" file "\"\n"         \
        ".globl " #symbol "_end\n" #symbol "_end:\n"                   \
        ".popsection\n");                                              \
    extern "C" const unsigned char symbol[];                           \
    extern "C" const unsigned char symbol##_end[];
// clang-format on

STASHWERK_EMBED_PICTURE(stashwerk_editor_background, "editor_background.raw")
STASHWERK_EMBED_PICTURE(stashwerk_items_small, "items_small.raw")
STASHWERK_EMBED_PICTURE(stashwerk_items_large, "items_large.raw")
STASHWERK_EMBED_PICTURE(stashwerk_portraits, "portraits.raw")
STASHWERK_EMBED_PICTURE(stashwerk_about_banner, "about_banner.raw")
STASHWERK_EMBED_PICTURE(stashwerk_editor_icon_16, "editor_icon_16.raw")
STASHWERK_EMBED_PICTURE(stashwerk_editor_icon_32, "editor_icon_32.raw")
STASHWERK_EMBED_PICTURE(stashwerk_about_icon_16, "about_icon_16.raw")
STASHWERK_EMBED_PICTURE(stashwerk_about_icon_32, "about_icon_32.raw")

namespace {

// The length is checked before the copy, so that data shorter than a header is not read past its
// end. True means no more than that the magic matches; sizes and pixelBytes are left for the
// caller to check.
bool ReadHeader(const unsigned char* begin, const unsigned char* end, RawPictureHeader& header) {
    const RawPictureHeader expected;
    if (static_cast<std::size_t>(end - begin) < sizeof header) return false;
    std::memcpy(&header, begin, sizeof header);
    return std::memcmp(header.magic, expected.magic, sizeof header.magic) == 0;
}

QImage Shown(const unsigned char* begin, const unsigned char* end) {
    RawPictureHeader header;
    if (!ReadHeader(begin, end, header)) return {};
    const auto size = static_cast<std::size_t>(end - begin);
    const std::size_t tableBytes = header.colours * sizeof(QRgb);
    const bool indexed = header.pixelBytes == 1;
    // An indexed picture needs 1 to 256 colours, the others none, and the size must match to the
    // byte. For example, 5 x 2 pixels with 10 colours and 8 bytes a line take 16 + 40 + 16 = 72
    // bytes. A picture of runs, with pixelBytes 0, is refused here.
    if ((indexed ? header.colours < 1 || header.colours > 256
                 : header.colours != 0 || (header.pixelBytes != 3 && header.pixelBytes != 4)) ||
        header.bytesPerLine < std::size_t(header.width) * header.pixelBytes ||
        size != sizeof header + tableBytes + std::size_t(header.bytesPerLine) * header.height)
        return {};
    const unsigned char* rows = begin + sizeof header + tableBytes;
    // Given const data, QImage neither copies nor frees the pixels, and it makes its own copy
    // before a write, so the read-only section is not written to.
    if (header.pixelBytes == 3)
        return QImage(rows, header.width, header.height, header.bytesPerLine, QImage::Format_RGB888);
    if (header.pixelBytes == 4)
        return QImage(rows, header.width, header.height, header.bytesPerLine, QImage::Format_ARGB32);
    QImage picture(rows, header.width, header.height, header.bytesPerLine, QImage::Format_Indexed8);
    QList<QRgb> table(header.colours);
    // The table is copied into a list of exactly header.colours entries, which is tableBytes long.
    std::memcpy(table.data(), begin + sizeof header, tableBytes);
    picture.setColorTable(table);
    return picture;
}

// A picture of runs; a null picture when the data is not one.
Picture ShownRuns(const unsigned char* begin, const unsigned char* end) {
    RawPictureHeader header;
    if (!ReadHeader(begin, end, header) || header.pixelBytes != 0 || header.colours != 0) return {};
    const std::size_t startBytes = sizeof(uint32_t) * header.height;
    const auto size = static_cast<std::size_t>(end - begin);
    if (size < sizeof header + startBytes || (size - sizeof header - startBytes) % RawRunBytes != 0)
        return {};
    // The cast relies on alignment: the symbol is aligned to 64 bytes and the header is 16 bytes
    // long, so the starts lie on a 32-bit boundary.
    const auto* starts = reinterpret_cast<const uint32_t*>(begin + sizeof header);
    // With 2 rows and 36 bytes in all, (36 - 16 - 8) / 4 = 3 runs. Since the starts must rise
    // strictly and stay below this count, each row has at least one run to begin with.
    const std::size_t runCount = (size - sizeof header - startBytes) / RawRunBytes;
    // Every row starts within the runs, after the row before it.
    for (int y = 0; y < header.height; ++y)
        if (starts[y] >= runCount || (y > 0 && starts[y] <= starts[y - 1])) return {};
    return Picture::FromRuns(header.width, header.height, starts, begin + sizeof header + startBytes,
                             runCount);
}

}  // namespace

// The accessor must match how its file was packed: ShownRuns takes files made with --runs, Shown
// the others, and either gives a null picture for the other kind.
Picture BackgroundPicture() {
    return ShownRuns(stashwerk_editor_background, stashwerk_editor_background_end);
}
Picture SmallItemSheet() {
    return ShownRuns(stashwerk_items_small, stashwerk_items_small_end);
}
Picture LargeItemSheet() {
    return ShownRuns(stashwerk_items_large, stashwerk_items_large_end);
}
Picture PortraitSheet() {
    return ShownRuns(stashwerk_portraits, stashwerk_portraits_end);
}
QImage AboutBanner() {
    return Shown(stashwerk_about_banner, stashwerk_about_banner_end);
}
QImage EditorIcon16() {
    return Shown(stashwerk_editor_icon_16, stashwerk_editor_icon_16_end);
}
QImage EditorIcon32() {
    return Shown(stashwerk_editor_icon_32, stashwerk_editor_icon_32_end);
}
QImage AboutIcon16() {
    return Shown(stashwerk_about_icon_16, stashwerk_about_icon_16_end);
}
QImage AboutIcon32() {
    return Shown(stashwerk_about_icon_32, stashwerk_about_icon_32_end);
}
