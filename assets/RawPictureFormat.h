#pragma once

#include <cstdint>

// The head of a raw picture. The rows follow it, top row first, each bytesPerLine long (a whole
// number of 32-bit words, so that they can be shown where they lie):
//  - colours 0: three bytes a pixel, red, green, blue;
//  - colours 1 to 256: one byte a pixel, indexing the colour table of that many 32-bit colours
//    (0xFFRRGGBB, in the machine's byte order) that lies between the head and the rows.
struct RawPictureHeader {
    char magic[4] = {'S', 'W', 'R', 'P'};
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t bytesPerLine = 0;
    uint32_t colours = 0;
};
static_assert(sizeof(RawPictureHeader) == 16, "the colour table and the rows start 32-bit aligned");
