#pragma once

#include <QImage>

// The editor window's picture: an inventory screen whose panels the program draws into.
QImage DrawEditorBackground();
