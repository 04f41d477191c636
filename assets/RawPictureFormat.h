#pragma once

#include <cstdint>

// The head of a raw picture. The rows follow it, top row first, each bytesPerLine long (a whole
// number of 32-bit words, so that they can be shown where they lie). Each pixel is pixelBytes long:
//  - 1: an index into the colour table of `colours` 32-bit colours (0xAARRGGBB, in the machine's
//    byte order) that lies between the head and the rows, for a picture of at most 256 colours;
//  - 3: red, green, blue, for an opaque picture of more colours;
//  - 4: a 32-bit colour 0xAARRGGBB in the machine's byte order, for a transparent one.
struct RawPictureHeader {
    char magic[4] = {'S', 'W', 'R', 'P'};
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t bytesPerLine = 0;
    uint16_t colours = 0;
    uint16_t pixelBytes = 0;
};
static_assert(sizeof(RawPictureHeader) == 16, "the colour table and the rows start 32-bit aligned");
