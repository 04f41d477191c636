#pragma once

#include <QImage>

// The strip across the top of the About window: the program's name and what it is for.
QImage DrawAboutBanner();
