/*
 * Renders text to one-bit masks, reshapes them and stamps them onto images in a flat colour.
 * RenderText makes a tightly cropped mask, Dilate and RotateCounterClockwise return new masks and
 * leave their input alone, and Stamp is the step that touches a picture. Reads outside a mask give
 * false and writes there are ignored, so neighbour lookups need no edge checks.
 */
#include "Mask.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Glyph pixels with at least this much coverage count as ink.
constexpr int InkAlpha = 128;
// Room around the text while it is rendered, so no glyph overhang is clipped.
constexpr int RenderMargin = 8;

}  // namespace

// One byte per pixel, row after row, all clear at first.
Mask::Mask(int width, int height)
    : width_(width), height_(height), bits_(static_cast<size_t>(width) * height, 0) {}

bool Mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return bits_[static_cast<size_t>(y) * width_ + x] != 0;
}

void Mask::set(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<size_t>(y) * width_ + x] = 1;
}

QRect Mask::bounds() const {
    QRect box;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Uniting with a null rectangle gives the other one, so the first set pixel starts the
            // box. A mask with no ink returns a null rectangle, which crops to a mask of size 0 by
            // 0.
            if (at(x, y)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

Mask Mask::cropped(const QRect& area) const {
    Mask result(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // The area may reach past the mask; those pixels come out clear.
            if (at(area.x() + x, area.y() + y)) result.set(x, y);
        }
    }
    return result;
}

Mask RenderText(const QString& text, const QFont& font) {
    QFont crisp(font);
    crisp.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(crisp);
    const QRect extent = metrics.boundingRect(text);
    QImage canvas(extent.width() + 2 * RenderMargin, extent.height() + 2 * RenderMargin,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(crisp);
        painter.setPen(Qt::white);
        // The extent is measured from the baseline origin, and its top is normally negative. With
        // an extent at (1, -12) the text is drawn at (7, 20), which puts the box's corner at (8,
        // 8), just inside the margin.
        painter.drawText(RenderMargin - extent.x(), RenderMargin - extent.y(), text);
    }
    Mask ink(canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(canvas.pixel(x, y)) >= InkAlpha) ink.set(x, y);
        }
    }
    return ink.cropped(ink.bounds());
}

Mask Dilate(const Mask& mask, int radius) {
    Mask grown(mask.width() + 2 * radius, mask.height() + 2 * radius);
    // A round pen; the small allowance keeps radius 1 a plus and radius 2 nearly a disc.
    const int reach = radius * radius + radius / 2;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (!mask.at(x, y)) continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Radius 1 gives reach 1, so the diagonals (sum 2) are left out. Radius 2
                    // gives reach 5, which takes in (1, 2) but not the corners (2, 2), whose sum
                    // is 8.
                    if (dx * dx + dy * dy <= reach) grown.set(x + radius + dx, y + radius + dy);
                }
            }
        }
    }
    return grown;
}

Mask RotateCounterClockwise(const Mask& mask) {
    Mask turned(mask.height(), mask.width());
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            // The last source column becomes the top row: in a 5 by 2 mask, pixel (4, 0) goes to
            // (0, 0) and pixel (0, 0) to (0, 4).
            if (mask.at(mask.width() - 1 - y, x)) turned.set(x, y);
        }
    }
    return turned;
}

void Stamp(QImage& image, const Mask& mask, QPoint origin, QColor colour) {
    const QRgb value = colour.rgba();
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QPoint target = origin + QPoint(x, y);
            // Pixels are replaced without blending, and those falling outside the image are
            // skipped, so the origin may lie partly off it.
            if (mask.at(x, y) && image.rect().contains(target)) image.setPixel(target, value);
        }
    }
}
