/*
 * Serves stretches of a picture's rows as opaque 32-bit colours from one of two stores: a QImage
 * or borrowed run data. A non-null runs_ selects the run store in Row, ToImage and Bytes alike,
 * and image_ then stays null. Row does the decoding; ToImage builds on it for pictures of runs.
 */
#include "assets/Picture.h"

#include <algorithm>
#include <utility>

// image_ is declared before width_ and height_, so it is already set when they read it; the
// parameter has been moved from by then.
Picture::Picture(QImage image) : image_(std::move(image)), width_(image_.width()), height_(image_.height()) {}

Picture Picture::FromRuns(int width, int height, const uint32_t* rowStarts, const uint8_t* runs,
                          std::size_t runCount) {
    Picture picture;
    picture.width_ = width;
    picture.height_ = height;
    picture.rowStarts_ = rowStarts;
    picture.runs_ = runs;
    picture.runBytes_ = runCount * RunBytes;
    return picture;
}

const QRgb* Picture::Row(int x, int y, int count, QRgb* buffer) const {
    if (runs_) {
        // Runs before x are skipped by their lengths; only those the stretch covers are read out.
        const uint8_t* run = runs_ + std::size_t(RunBytes) * rowStarts_[y];
        int start = 0;
        int length = run[0] + 1;
        while (start + length <= x) {
            start += length;
            run += RunBytes;
            length = run[0] + 1;
        }
        // With runs of 3 and 5 pixels, x = 2 and count = 4, the first pass fills up to min(4, 0 +
        // 3 - 2) = 1 and the second up to min(4, 3 + 5 - 2) = 4.
        for (int i = 0; i < count;) {
            const QRgb colour = qRgb(run[1], run[2], run[3]);
            const int end = std::min(count, start + length - x);
            while (i < end) buffer[i++] = colour;
            start += length;
            run += RunBytes;
            // Once the stretch is full, run may point past the last run of the data, so its length
            // must not be read.
            if (i < count) length = run[0] + 1;
        }
        return buffer;
    }
    const uchar* line = image_.constScanLine(y);
    switch (image_.format()) {
        case QImage::Format_RGB32:
            return reinterpret_cast<const QRgb*>(line) + x;
        case QImage::Format_RGB888:
            for (int i = 0; i < count; ++i) {
                const uchar* p = line + 3 * (x + i);
                buffer[i] = qRgb(p[0], p[1], p[2]);
            }
            return buffer;
        case QImage::Format_Indexed8: {
            const QList<QRgb> table = image_.colorTable();
            // An index beyond the table gives 0 from value(), which becomes opaque black.
            for (int i = 0; i < count; ++i) buffer[i] = table.value(line[x + i]) | 0xFF000000u;
            return buffer;
        }
        default:
            for (int i = 0; i < count; ++i) buffer[i] = image_.pixel(x + i, y) | 0xFF000000u;
            return buffer;
    }
}

QImage Picture::ToImage() const {
    if (!runs_) return image_.convertToFormat(QImage::Format_RGB32);
    QImage image(width_, height_, QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* row = Row(0, y, width_, line);
        if (row != line) std::copy(row, row + width_, line);
    }
    return image;
}

std::size_t Picture::Bytes() const {
    if (runs_) return runBytes_ + sizeof(uint32_t) * std::size_t(height_);
    return static_cast<std::size_t>(image_.sizeInBytes()) + sizeof(QRgb) * image_.colorTable().size();
}
