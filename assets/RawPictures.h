#pragma once

#include "assets/Picture.h"

#include <QImage>

// The pictures the windows show, as the executable carries them, made from the PNGs beside this
// file when building, every pixel as the PNG has it, transparency included. The pictures show the
// pixels where they lie in the executable, read-only: nothing is decoded or copied at start-up and
// no image reader is loaded. The pictures the editor copies from keep their rows as runs of one
// colour, so that the memory a start-up reads is that of the runs it copies, which the plain areas
// of the pictures make small; the others keep their pixels (one byte a pixel with a colour table
// where a picture has few colours, else three, or four with transparency).
Picture BackgroundPicture();  // editor_background.png
Picture SmallItemSheet();     // items_small.png
Picture LargeItemSheet();     // items_large.png
Picture PortraitSheet();      // portraits.png
QImage AboutBanner();         // about_banner.png
// The window icons: editor_icon_16.png and editor_icon_32.png, about_icon_16.png and about_icon_32.png.
QImage EditorIcon16();
QImage EditorIcon32();
QImage AboutIcon16();
QImage AboutIcon32();
