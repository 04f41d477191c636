/*
 * Turns a 32-bit picture into an 8-bit one with a colour table. Both entry points count the
 * distinct colours, build a palette and a map from colour to palette index, and let WithPalette
 * write the pixels. When there are too many colours, the reduction keeps one shared list of
 * counted colours and cuts it into boxes, which are ranges of that list; each box's mean becomes a
 * palette entry. Alpha is dropped throughout, and since indices are 8 bits wide, maxColours must
 * not exceed 256.
 */
#include "Indexed.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

struct ColourCount {
    QRgb colour;
    int count;
};

using Channel = int (*)(QRgb);
constexpr std::array<Channel, 3> Channels = {qRed, qGreen, qBlue};

QHash<QRgb, int> CountColours(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        // The alpha byte is forced to opaque, so pixels differing only in alpha count as one
        // colour. WithPalette must form its keys the same way, or its lookups would miss and give
        // index 0.
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    return counts;
}

QImage WithPalette(const QImage& image, const QList<QRgb>& palette, const QHash<QRgb, int>& indexOf) {
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            indexed.setPixel(x, y, indexOf.value(image.pixel(x, y) | 0xFF000000u));
        }
    }
    return indexed;
}

// A box of colours the median cut splits; it owns a range [begin, end) of the shared colour list.
struct Box {
    size_t begin;
    size_t end;
};

int Spread(const std::vector<ColourCount>& colours, const Box& box, Channel channel) {
    int low = 255;
    int high = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        low = std::min(low, channel(colours[i].colour));
        high = std::max(high, channel(colours[i].colour));
    }
    return high - low;
}

Channel WidestChannel(const std::vector<ColourCount>& colours, const Box& box) {
    // On a tie max_element keeps the first, so red goes before green and green before blue.
    return *std::max_element(Channels.begin(), Channels.end(), [&](Channel a, Channel b) {
        return Spread(colours, box, a) < Spread(colours, box, b);
    });
}

// Splits the box at the pixel-weighted median of its widest channel.
std::pair<Box, Box> Split(std::vector<ColourCount>& colours, const Box& box) {
    const Channel channel = WidestChannel(colours, box);
    // Only this box's range is reordered, so the ranges of the other boxes still hold the same
    // colours.
    std::sort(colours.begin() + box.begin, colours.begin() + box.end,
              [channel](const ColourCount& a, const ColourCount& b) {
                  return channel(a.colour) < channel(b.colour);
              });
    long total = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += colours[i].count;
    long seen = 0;
    size_t middle = box.begin;
    while (middle < box.end - 1 && seen + colours[middle].count <= total / 2) seen += colours[middle++].count;
    // Keeps the lower half from being empty. Counts 8, 1, 1 have half 5, so the loop stops at once
    // and this moves the cut to after the 8; counts 5, 3, 2 already cut after the 5. The loop's
    // own bound leaves a colour for the upper half, so the box must hold at least two.
    middle = std::max(middle, box.begin + 1);
    return {Box{box.begin, middle}, Box{middle, box.end}};
}

// The box worth splitting next: the one whose widest channel spans most, weighted by its pixels.
size_t WorstBox(const std::vector<ColourCount>& colours, const std::vector<Box>& boxes) {
    size_t worst = 0;
    long worstScore = -1;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A box of one colour cannot be split. If no box can be, the result is 0 and the caller
        // has to check that box's size.
        if (boxes[i].end - boxes[i].begin < 2) continue;
        long pixels = 0;
        for (size_t c = boxes[i].begin; c < boxes[i].end; ++c) pixels += colours[c].count;
        const long score = Spread(colours, boxes[i], WidestChannel(colours, boxes[i])) * pixels;
        if (score > worstScore) {
            worstScore = score;
            worst = i;
        }
    }
    return worst;
}

QRgb MeanColour(const std::vector<ColourCount>& colours, const Box& box) {
    std::array<long, 3> sums{};
    long pixels = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (size_t c = 0; c < Channels.size(); ++c)
            sums[c] += Channels[c](colours[i].colour) * colours[i].count;
        pixels += colours[i].count;
    }
    // Weighted by pixels and rounded down: red 10 on three pixels and 20 on one give 50 / 4 = 12.
    // Boxes are never empty, so the divisor is not zero.
    return qRgb(static_cast<int>(sums[0] / pixels), static_cast<int>(sums[1] / pixels),
                static_cast<int>(sums[2] / pixels));
}

// Squared distance in RGB; the root is not needed for comparing, and the largest value, 3 * 255 *
// 255 = 195075, fits an int.
int Distance(QRgb a, QRgb b) {
    int sum = 0;
    for (Channel channel : Channels) sum += (channel(a) - channel(b)) * (channel(a) - channel(b));
    return sum;
}

int Nearest(const QList<QRgb>& palette, QRgb colour) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int distance = Distance(palette[i], colour);
        // Strictly less, so the lowest index wins a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace

std::optional<QImage> ExactIndexed(const QImage& image, int maxColours) {
    const QHash<QRgb, int> counts = CountColours(image);
    if (counts.size() > maxColours) return std::nullopt;
    QList<QRgb> palette = counts.keys();
    std::sort(palette.begin(), palette.end());  // a stable order keeps the file the same between runs
    QHash<QRgb, int> indexOf;
    for (int i = 0; i < palette.size(); ++i) indexOf[palette[i]] = i;
    return WithPalette(image, palette, indexOf);
}

QImage QuantisedIndexed(const QImage& image, int maxColours) {
    // A picture with few enough colours keeps them exactly.
    if (auto exact = ExactIndexed(image, maxColours)) return *exact;
    const QHash<QRgb, int> counts = CountColours(image);
    std::vector<ColourCount> colours;
    for (auto it = counts.begin(); it != counts.end(); ++it) colours.push_back({it.key(), it.value()});
    // QHash has no dependable order; sorting gives the cuts the same starting list each run.
    std::sort(colours.begin(), colours.end(),
              [](const auto& a, const auto& b) { return a.colour < b.colour; });

    std::vector<Box> boxes{Box{0, colours.size()}};
    while (static_cast<int>(boxes.size()) < maxColours) {
        const size_t worst = WorstBox(colours, boxes);
        if (boxes[worst].end - boxes[worst].begin < 2) break;
        const auto [low, high] = Split(colours, boxes[worst]);
        // The lower half takes the old box's place and the upper half is appended, so each round
        // adds one palette entry.
        boxes[worst] = low;
        boxes.push_back(high);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) palette.push_back(MeanColour(colours, box));
    QHash<QRgb, int> indexOf;
    // Mapped by distance and not by box, since the mean of a neighbouring box can lie closer to a
    // colour than that of its own.
    for (const ColourCount& entry : colours) indexOf[entry.colour] = Nearest(palette, entry.colour);
    return WithPalette(image, palette, indexOf);
}
