#pragma once

#include "ItemArt.h"

#include <QPainter>
#include <QSizeF>

// How a picture is to be drawn.
struct Detail {
    // The small picture stands for several near-identical items, so it leaves out what tells them apart.
    bool shared = false;
};

// The size of a shape in its own design units; one unit is one pixel on the small sheet.
QSizeF ShapeSize(const ItemArt& art);
// Whether the shape leaves its own lower left corner free for a count, as the guns do.
bool ClearsCountCorner(const ItemArt& art);
// Draws the shape with its top-left corner at the painter's origin.
void DrawShape(QPainter& p, const ItemArt& art, const Detail& detail);
