#pragma once

#include <QColor>

#include <cstdint>

// Colour values are 24-bit RGB packed as &H00BBGGRR, as the drawing calls take them.
using ColorValue = uint32_t;

constexpr ColorValue RGB(int r, int g, int b) {
    return static_cast<ColorValue>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline QColor ToQColor(ColorValue c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline ColorValue FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
