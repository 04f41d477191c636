#pragma once

class QWidget;

// Shows a top-level window centred on its screen's free area, its frame included, wherever the
// window manager would have put it by itself. The frame's size is known only once the window
// manager has framed the window: until then the window is placed by its own size, and it is put
// in the centre once more when its frame first shows.
void ShowCentredOnScreen(QWidget* window);
