#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

// A one-bit picture: which pixels some lettering covers. Lettering is built from masks so that
// outlines and shadows come out as whole pixels in exact colours.
class Mask {
  public:
    Mask() = default;
    Mask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const;  // false outside the mask
    void set(int x, int y);

    QRect bounds() const;  // the smallest box holding every set pixel
    Mask cropped(const QRect& area) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bits_;
};

// The text as it prints without antialiasing, cropped to its ink.
Mask RenderText(const QString& text, const QFont& font);

// Grows the mask by radius pixels in every direction (round pen); the result is 2 * radius larger and
// holds the original at (radius, radius).
Mask Dilate(const Mask& mask, int radius);

// Turns the mask a quarter turn counter-clockwise, so a line of text reads from bottom to top.
Mask RotateCounterClockwise(const Mask& mask);

// Sets every pixel the mask covers, with the mask's top-left corner at origin.
void Stamp(QImage& image, const Mask& mask, QPoint origin, QColor colour);
