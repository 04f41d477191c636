#pragma once

#include <QImage>

// The pictures the windows show, as the executable carries them: raw pixels (one byte a pixel with
// a colour table where a picture has few colours, else three), made from the PNGs beside this file
// when building, every pixel as the PNG has it, transparency included. The images show the pixels
// where they lie in the executable, read-only: nothing is decoded or copied at start-up, no image
// reader is loaded, and only the pages of the cells that are drawn are ever read into memory.
QImage BackgroundPicture();  // editor_background.png
QImage SmallItemSheet();     // items_small.png
QImage LargeItemSheet();     // items_large.png
QImage PortraitSheet();      // portraits.png
QImage AboutBanner();        // about_banner.png
// The window icons: editor_icon_16.png and editor_icon_32.png, about_icon_16.png and about_icon_32.png.
QImage EditorIcon16();
QImage EditorIcon32();
QImage AboutIcon16();
QImage AboutIcon32();
