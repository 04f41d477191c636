#pragma once

#include <QImage>

// The pictures the editor draws from, as the executable carries them: raw pixels (one byte a pixel
// with a colour table where a picture has few colours, else three), made from the PNGs beside this
// file when building, every pixel as the PNG has it. The images show the pixels where they lie in
// the executable, read-only: nothing is decoded or copied at start-up, and only the pages of the
// cells that are drawn are ever read into memory.
QImage BackgroundPicture();  // editor_background.png
QImage SmallItemSheet();     // items_small.png
QImage LargeItemSheet();     // items_large.png
QImage PortraitSheet();      // portraits.png
