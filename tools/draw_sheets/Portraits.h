#pragma once

#include <QImage>

// The portrait sheet: five cells of 78 x 80 side by side on dark navy, Leon, Claire, Chris, Ada and
// a blank cell for the characters without a portrait of their own.
QImage DrawPortraitSheet();
