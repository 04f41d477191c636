#pragma once

#include <cstdint>

// The head of a raw picture. What follows depends on pixelBytes:
//  - 1: the colour table of `colours` 32-bit colours (0xAARRGGBB, in the machine's byte order),
//    then the rows, one byte a pixel indexing the table, for a picture of at most 256 colours;
//  - 3: the rows, red, green and blue a pixel, for an opaque picture of more colours;
//  - 4: the rows, a 32-bit colour 0xAARRGGBB a pixel in the machine's byte order, for a
//    transparent one;
//  - 0: runs of one colour, for an opaque picture with large plain areas: the start of each row's
//    runs, counted in runs (32 bits a row), then the runs, each the run's length less one, then
//    red, green and blue. A run never reaches into the next row.
// Rows are each bytesPerLine long (a whole number of 32-bit words, so that they can be shown where
// they lie); a picture of runs has bytesPerLine 0.
struct RawPictureHeader {
    char magic[4] = {'S', 'W', 'R', 'P'};
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t bytesPerLine = 0;
    uint16_t colours = 0;
    uint16_t pixelBytes = 0;
};
static_assert(sizeof(RawPictureHeader) == 16, "the colour table and the rows start 32-bit aligned");

constexpr int RawRunBytes = 4;
constexpr int RawLongestRun = 256;
