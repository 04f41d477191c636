#pragma once

#include <QImage>

// The editor window's icon, an attaché case; size is 16 or 32.
QImage DrawEditorIcon(int size);

// The About window's icon, an "i" in a blue disc; size is 16 or 32.
QImage DrawAboutIcon(int size);
