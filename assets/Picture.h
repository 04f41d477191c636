#pragma once

#include "assets/RawPictureFormat.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

// A picture a canvas copies from, read a stretch of a row at a time. Most pictures are QImages; the
// large ones the executable carries keep each row as runs of one colour, so that the process holds
// only the rows' runs that a copy reads, not every pixel of the sheet around them.
class Picture {
  public:
    Picture() = default;
    Picture(QImage image);  // NOLINT: a QImage is a picture as it stands

    // Rows of runs: row y's runs start at runs + RunBytes * rowStarts[y] and cover the row
    // exactly; each run is the run's length less one, then red, green and blue. runCount is the
    // number of runs in all. The data is not copied and must outlive the picture.
    static constexpr int RunBytes = RawRunBytes;
    static Picture FromRuns(int width, int height, const uint32_t* rowStarts, const uint8_t* runs,
                            std::size_t runCount);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return width_ <= 0 || height_ <= 0; }

    // The colours (0xFFRRGGBB) of count pixels of row y from x on, all inside the picture. The
    // result points either into the picture itself or to buffer, which holds count colours.
    const QRgb* Row(int x, int y, int count, QRgb* buffer) const;

    // Every pixel, as a 32-bit image.
    QImage ToImage() const;
    // The bytes the picture keeps its pixels in.
    std::size_t Bytes() const;

  private:
    QImage image_;
    const uint32_t* rowStarts_ = nullptr;
    const uint8_t* runs_ = nullptr;
    std::size_t runBytes_ = 0;
    int width_ = 0;
    int height_ = 0;
};
