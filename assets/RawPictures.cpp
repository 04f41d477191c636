#include "assets/RawPictures.h"

#include "assets/RawPictureFormat.h"

#include <cstring>

// Each raw picture is placed whole in the read-only data, aligned for 32-bit pixels, between two
// symbols.
#define STASHWERK_EMBED_PICTURE(symbol, file)                                    \
    asm(".pushsection .rodata\n"                                                \
        ".balign 64\n"                                                          \
        ".globl " #symbol "\n" #symbol ":\n"                                    \
        ".incbin \"" STASHWERK_RAW_PICTURES_DIR "/" file "\"\n"                  \
        ".globl " #symbol "_end\n" #symbol "_end:\n"                            \
        ".popsection\n");                                                       \
    extern "C" const unsigned char symbol[];                                    \
    extern "C" const unsigned char symbol##_end[];

STASHWERK_EMBED_PICTURE(stashwerk_editor_background, "editor_background.raw")
STASHWERK_EMBED_PICTURE(stashwerk_items_small, "items_small.raw")
STASHWERK_EMBED_PICTURE(stashwerk_items_large, "items_large.raw")
STASHWERK_EMBED_PICTURE(stashwerk_portraits, "portraits.raw")

namespace {

QImage Shown(const unsigned char* begin, const unsigned char* end) {
    RawPictureHeader header;
    const RawPictureHeader expected;
    if (end - begin < static_cast<std::ptrdiff_t>(sizeof header)) return {};
    std::memcpy(&header, begin, sizeof header);
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    if (std::memcmp(header.magic, expected.magic, sizeof header.magic) != 0 ||
        end - begin != static_cast<std::ptrdiff_t>(sizeof header + rowBytes * header.height))
        return {};
    return QImage(begin + sizeof header, static_cast<int>(header.width), static_cast<int>(header.height), rowBytes,
                  QImage::Format_RGB32);
}

}  // namespace

QImage BackgroundPicture() { return Shown(stashwerk_editor_background, stashwerk_editor_background_end); }
QImage SmallItemSheet() { return Shown(stashwerk_items_small, stashwerk_items_small_end); }
QImage LargeItemSheet() { return Shown(stashwerk_items_large, stashwerk_items_large_end); }
QImage PortraitSheet() { return Shown(stashwerk_portraits, stashwerk_portraits_end); }
