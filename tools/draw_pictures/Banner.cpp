/*
 * Paints the 400 by 98 strip in layers, back to front: a gradient sky with a red rule, then the
 * title, then the subtitle. The title is turned into a vector path and scaled to fit a box, so its
 * size follows from the font's real outline, while the subtitle is ordinary text at a fixed size.
 * The sky must come first, because it covers the whole picture and gives the new image its first
 * defined pixels.
 */
#include "Banner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int Width = 400;
constexpr int Height = 98;

const QColor SkyTop(4, 2, 22);
const QColor SkyBottom(26, 6, 92);
const QColor RuleRed(150, 0, 0);
const QColor LogoBright(236, 40, 32);
const QColor LogoMiddle(200, 8, 8);
const QColor LogoDeep(120, 0, 0);
const QColor Outline(0, 0, 0);
const QColor SubtitleGrey(206, 206, 214);

const QString Title = QStringLiteral("Stashwerk 2");
const QString Subtitle = QStringLiteral("Save editor for BioHazard/ResEvil 2");

constexpr QRectF TitleBox(22, 8, 356, 52);
constexpr qreal TitleOutline = 5.0;  // pen width; half of it shows outside the letters
constexpr QPointF ShadowOffset(2.5, 2.5);
constexpr int SubtitlePixels = 14;
constexpr int SubtitleBaseline = 82;
constexpr int RuleTop = 90;
constexpr int RuleHeight = 2;

void DrawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, SkyTop);
    sky.setColorAt(1, SkyBottom);
    painter.fillRect(QRect(0, 0, Width, Height), sky);
    painter.fillRect(QRect(0, RuleTop, Width, RuleHeight), RuleRed);
}

// The title's outline, scaled to fill its box and centred in it.
QPainterPath TitlePath() {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, Title);
    // The margin is added in font units and shrinks with the letters, while the pen keeps its
    // width: at a scale of one half, 5 units become 2.5 pixels, the half of the pen that shows
    // outside.
    const QRectF drawn =
        path.boundingRect().adjusted(-TitleOutline, -TitleOutline, TitleOutline, TitleOutline);
    // The smaller ratio wins, so the title fits both ways without being stretched.
    const qreal scale = std::min(TitleBox.width() / drawn.width(), TitleBox.height() / drawn.height());
    // QTransform applies the last call first: the path is centred on zero, scaled there, then
    // moved to the middle of the box.
    QTransform fit;
    fit.translate(TitleBox.center().x(), TitleBox.center().y());
    fit.scale(scale, scale);
    fit.translate(-drawn.center().x(), -drawn.center().y());
    return fit.map(path);
}

void DrawTitle(QPainter& painter) {
    const QPainterPath title = TitlePath();
    const QPen outlinePen(Outline, TitleOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(title.translated(ShadowOffset), outlinePen);
    painter.fillPath(title.translated(ShadowOffset), Outline);
    // The gradient fill comes after this stroke and covers the half of the pen that lies inside
    // the letters, so they keep their full weight.
    painter.strokePath(title, outlinePen);
    const QRectF box = title.boundingRect();
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, LogoBright);
    fill.setColorAt(0.5, LogoMiddle);
    fill.setColorAt(1, LogoDeep);
    painter.fillPath(title, fill);
}

void DrawSubtitle(QPainter& painter) {
    QFont font("DejaVu Sans");
    font.setPixelSize(SubtitlePixels);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    painter.setFont(font);
    painter.setPen(SubtitleGrey);
    // Measured after the font is set on the painter, so the letter spacing is counted in the
    // centring.
    const int width = painter.fontMetrics().horizontalAdvance(Subtitle);
    painter.drawText((Width - width) / 2, SubtitleBaseline, Subtitle);
}

}  // namespace

QImage DrawAboutBanner() {
    QImage image(Width, Height, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        DrawSky(painter);
        DrawTitle(painter);
        DrawSubtitle(painter);
    }
    return image;
}
