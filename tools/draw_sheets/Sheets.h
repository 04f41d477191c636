#pragma once

#include "startup/ItemDefs.h"

#include <QImage>
#include <QList>

// The sheets' backgrounds are the editor's panel colours, so that a copied cell blends into its panel.
inline const QColor PanelColor(33, 0, 140);
inline const QColor LabelColor(16, 0, 107);

// The small item sheet: 10 x 10 cells of 80 x 60 on PanelColor, each item's picture in the cell its
// row names (two cells wide for a two-slot item). Items that share a cell get one picture. Row 0,
// the empty item, gets none.
QImage DrawSmallSheet(const QList<ItemDef>& items);
// The large item sheet: 10 x 10 cells of 216 x 136 on LabelColor.
QImage DrawLargeSheet(const QList<ItemDef>& items);
