#pragma once

#include <QImage>

#include <optional>

// The picture with a palette of its own colours, or nothing when it uses more than maxColours.
std::optional<QImage> ExactIndexed(const QImage& image, int maxColours);

// The picture reduced to at most maxColours by median cut, each pixel taking its nearest palette entry.
QImage QuantisedIndexed(const QImage& image, int maxColours);
