#pragma once

#include <cstdint>

// The head of a raw picture: its size in pixels. The rows of 32-bit pixels (0xFFRRGGBB, in the
// machine's byte order) follow without gaps, so that they can be shown where they lie.
struct RawPictureHeader {
    char magic[8] = {'S', 'W', 'R', 'A', 'W', '3', '2', '\0'};
    uint32_t width = 0;
    uint32_t height = 0;
};
static_assert(sizeof(RawPictureHeader) == 16, "the pixels start 16-byte aligned");
