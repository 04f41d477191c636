#pragma once

#include "editor/frmMain.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <vector>

// Picture sheets whose every cell is one flat colour of its own, so that a test can tell which cell
// was copied where without depending on the game's art.
ColorValue SmallCellColour(int column, int row);
ColorValue LargeCellColour(int column, int row);
ColorValue PortraitColour(int column);
// Installs such sheets in place of the window's own: small 800 x 600, large 2160 x 1360,
// portraits 390 x 80.
void InstallCellSheets(frmMain& form);

// A rectangle given by its first and last pixel, as the drawing calls name boxes.
QRect Span(int x1, int y1, int x2, int y2);

struct Fill {
    QRect area;
    ColorValue colour;
};
// The picture with the areas filled, in order: what a canvas should show after flat cells were
// copied or boxes filled.
QImage Filled(QImage picture, const std::vector<Fill>& fills);

// A canvas of picMain's size that starts as the given picture, on which a test draws what it
// expects the window to show.
Canvas CanvasLike(const QImage& picture);

// Compares two pictures pixel for pixel; on a difference it names the first differing pixel and
// how many differ.
::testing::AssertionResult SamePicture(const QImage& actual, const QImage& expected);
