/*
 * Builds paths and paints them in one common style. Box, Oval and Poly only return geometry;
 * Solid, Flat and Stroke set the pen and brush they need and draw a path; Line and Letter build
 * their own path and hand it to Stroke and Flat. Pen and brush stay changed afterwards, so code
 * that draws directly must set its own.
 */
#include "Paint.h"

#include <QFont>
#include <QLinearGradient>

namespace {

constexpr int HighlightFactor = 140;  // QColor::lighter percentage at the top of a gradient
constexpr int ShadeFactor = 145;      // QColor::darker percentage at its bottom
constexpr int OutlineFactor = 190;    // QColor::darker percentage of the outline
constexpr qreal OutlineWidth = 0.8;

}  // namespace

QPainterPath Box(qreal x, qreal y, qreal w, qreal h, qreal radius) {
    QPainterPath path;
    if (radius > 0) {
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    } else {
        path.addRect(QRectF(x, y, w, h));
    }
    return path;
}

QPainterPath Oval(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

void Solid(QPainter& p, const QPainterPath& path, const QColor& colour) {
    const QRectF bounds = path.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, colour.lighter(HighlightFactor));
    gradient.setColorAt(0.45, colour);
    gradient.setColorAt(1, colour.darker(ShadeFactor));
    // The outline is centred on the edge and so reaches 0.4 units outside the path.
    p.setPen(QPen(colour.darker(OutlineFactor), OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gradient);
    p.drawPath(path);
}

void Flat(QPainter& p, const QPainterPath& path, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Line(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width) {
    QPainterPath path(from);
    path.lineTo(to);
    Stroke(p, path, colour, width);
}

void Letter(QPainter& p, const QString& text, QPointF centre, qreal height, const QColor& colour, bool bold) {
    // Drawn at a large size and scaled down, so the outline keeps its shape at any cell size.
    constexpr int DesignPixels = 100;
    QFont font("DejaVu Sans");
    font.setPixelSize(DesignPixels);
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // The height of the visible ink sets the scale, not the font size: a minus asked for at 1.3
    // becomes a bar 1.3 units thick. The text must have ink, since its height divides here.
    const qreal scale = height / bounds.height();
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    // Transforms apply in reverse order: the middle of the text goes to the origin, is scaled
    // there and then moves to the centre.
    p.translate(-bounds.center());
    Flat(p, path, colour);
    p.restore();
}
