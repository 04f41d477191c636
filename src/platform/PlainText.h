#pragma once

#include <QString>

class QWidget;

// Paths, file names and item names are shown as they are, never read as markup. Qt shows a
// tooltip as rich text when its text looks like markup ("a<b>c"); this makes the tooltips of window
// and of every control on it show such texts literally, whoever sets them.
void ShowToolTipsLiterally(QWidget* window);

// The text to hand to QToolTip::showText for a tooltip, so that it shows literally.
QString LiteralToolTipText(const QString& tip);
