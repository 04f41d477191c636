#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <initializer_list>

// Small drawing helpers shared by the item shapes. Coordinates are the shape's own design units;
// the sheet code scales them into a cell.

QPainterPath Box(qreal x, qreal y, qreal w, qreal h, qreal radius = 0);
QPainterPath Oval(qreal cx, qreal cy, qreal rx, qreal ry);
QPainterPath Poly(std::initializer_list<QPointF> points);

// Fills a path with a top-lit gradient of the colour and outlines it a shade darker, which keeps
// a part readable on the dark panels whatever its colour.
void Solid(QPainter& p, const QPainterPath& path, const QColor& colour);
// A plain fill without gradient or outline, for small details (holes, stripes, labels).
void Flat(QPainter& p, const QPainterPath& path, const QColor& colour);
// A stroked line or curve with round ends.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width);
void Line(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width);
// Text drawn as a filled outline centred on a point, so it scales with the shape.
void Letter(QPainter& p, const QString& text, QPointF centre, qreal height, const QColor& colour,
            bool bold = true);
