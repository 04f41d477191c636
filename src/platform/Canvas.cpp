/*
 * Draws text, boxes and pictures into an in-memory image and shows that image in a widget.
 * Drawings write the image directly, add the rectangles they altered to changedArea_ and end in
 * NotifyChanged. The widget's handler moves that area into unshown_ and queues a paint; paintEvent
 * copies the exposed region from the image and strikes it off unshown_, while ShowCanvasNow paints
 * the remainder at once. Mouse input goes the other way, out through callbacks, with positions
 * refined by an event filter on the top-level window.
 */
#include "platform/Canvas.h"

#include "platform/PlainText.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// 96 dots per inch over 0.0254 metres is 3779.5, rounded up.
constexpr int DotsPerMeterAt96Dpi = 3780;

QString InstalledFamily(const QString& name) {
    if (name.compare("MS Sans Serif", Qt::CaseInsensitive) == 0) return "Liberation Sans";
    if (name.compare("Symbol", Qt::CaseInsensitive) == 0) return "DejaVu Sans";
    return name;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Whole(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

QFont MappedFont(const QString& name, double pointSize, bool bold) {
    QFont font(InstalledFamily(name));
    // The fraction matters: 8.25 points at 96 dpi is exactly 11 pixels (8.25 * 96 / 72).
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Qt starts fontconfig when it first reads the fonts; started already, it goes on from there.
void ReadFontConfiguration() { FcInit(); }

QString SymbolFontText(const QString& text) {
    QString shown = text;
    for (QChar& c : shown)
        if (c.unicode() == 0xA5) c = QChar(0x221E);
    return shown;
}

// --- Canvas ---------------------------------------------------------------------------------

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    // A new QImage holds undefined pixels until it is filled.
    image_.fill(Qt::black);
    image_.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image_.setDotsPerMeterY(DotsPerMeterAt96Dpi);
}

// A picture smaller than the canvas leaves the pixels beyond it as they were.
void Canvas::SetPicture(const Picture& picture) { BitBlt(0, 0, picture.width(), picture.height(), picture, 0, 0); }

void Canvas::SetFontName(const QString& name) { fontName_ = name; }
void Canvas::SetFontSize(double points) { fontSize_ = points; }
void Canvas::SetFontBold(bool bold) { fontBold_ = bold; }

QFont Canvas::CurrentFont() const { return MappedFont(fontName_, fontSize_, fontBold_); }

// Measuring and printing both go through this, so a measured width belongs to the characters
// really drawn.
QString Canvas::Shown(const QString& text) const {
    return fontName_.compare("Symbol", Qt::CaseInsensitive) == 0 ? SymbolFontText(text) : text;
}

double Canvas::TextWidth(const QString& text) const {
    return QFontMetrics(CurrentFont(), &image_).horizontalAdvance(Shown(text));
}

double Canvas::TextHeight(const QString&) const { return QFontMetrics(CurrentFont(), &image_).height(); }

void Canvas::Print(const QString& text) {
    const QFont font = CurrentFont();
    const QFontMetrics metrics(font, &image_);
    const QString shown = Shown(text);
    const QPoint topLeft(Whole(currentX_), Whole(currentY_));
    // drawText takes the baseline, not the top: with the current y at 10 and an ascent of 11, the
    // baseline is at 21.
    const QPoint baseline = topLeft + QPoint(0, metrics.ascent());
    // Where the text can leave ink: its glyphs' box and its line, with a line's height to spare on
    // every side for glyphs that reach out of their box.
    const int spare = metrics.height();
    const QRect reach = (metrics.boundingRect(shown).translated(baseline) |
                         QRect(topLeft, QSize(metrics.horizontalAdvance(shown), metrics.height())))
                            .adjusted(-spare, -spare, spare, spare) &
                        image_.rect();
    // Must be taken before painting, as the comparison below is the only way to tell whether the
    // text altered anything.
    const QImage before = image_.copy(reach);
    {
        // The painter ends with this block, so the drawing is finished before the image is read
        // again.
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(font);
        painter.setPen(ToQColor(foreColor_));
        painter.drawText(baseline, shown);
    }
    if (image_.copy(reach) != before) changedArea_ |= reach;
    NotifyChanged();
}

// Points outside the image are dropped, so callers may pass corners beyond the edges. It does not
// notify; the caller does that once for the entire shape.
void Canvas::SetPixel(int x, int y, QRgb color) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    QRgb& pixel = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
    if (pixel == color) return;
    pixel = color;
    changedArea_ |= QRect(x, y, 1, 1);
}

void Canvas::Box(int x1, int y1, int x2, int y2, ColorValue color) {
    const QRgb rgb = ToQColor(color).rgb();
    // The corners may come in either order. std::minmax returns references to the parameters, so
    // x1 and x2 must not change while left and right are in use.
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    for (int x = left; x <= right; ++x) {
        SetPixel(x, top, rgb);
        SetPixel(x, bottom, rgb);
    }
    for (int y = top; y <= bottom; ++y) {
        SetPixel(left, y, rgb);
        SetPixel(right, y, rgb);
    }
    NotifyChanged();
}

void Canvas::FilledBox(int x1, int y1, int x2, int y2, ColorValue color) {
    const QRgb rgb = ToQColor(color).rgb();
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    // Clipping comes first because the row is written through raw pointers. A box wholly beside
    // the canvas gives from > to, which ends the loop at once: on a width of 100, x from 120 to
    // 130 gives from 120 and to 99.
    const int from = std::max(left, 0);
    const int to = std::min(right, image_.width() - 1);
    for (int y = std::max(top, 0); y <= std::min(bottom, image_.height() - 1) && from <= to; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        if (std::all_of(row + from, row + to + 1, [rgb](QRgb pixel) { return pixel == rgb; })) continue;
        std::fill(row + from, row + to + 1, rgb);
        changedArea_ |= QRect(from, y, to - from + 1, 1);
    }
    NotifyChanged();
}

void Canvas::BitBlt(int x, int y, int width, int height, const Picture& sheet, int sourceX, int sourceY) {
    // The part of the rectangle whose source lies inside the sheet and whose destination lies
    // inside the canvas; nothing else is read or written.
    const int left = std::max({0, -sourceX, -x});
    // These bounds are offsets within the rectangle, so they serve source and destination alike.
    // With x = -3, sourceX = 0 and width 10, left is 3: sheet column 3 lands on canvas column 0.
    const int right = std::min({width, sheet.width() - sourceX, image_.width() - x});
    const int top = std::max({0, -sourceY, -y});
    const int bottom = std::min({height, sheet.height() - sourceY, image_.height() - y});
    // Without overlap, or with a width or height of zero or less, nothing is copied. The test also
    // keeps a negative count from becoming a huge buffer size.
    if (left < right && top < bottom) {
        std::vector<QRgb> buffer(static_cast<std::size_t>(right - left));
        for (int j = top; j < bottom; ++j) {
            const QRgb* from = sheet.Row(sourceX + left, sourceY + j, right - left, buffer.data());
            auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y + j)) + x + left;
            if (std::equal(from, from + (right - left), to)) continue;
            std::copy(from, from + (right - left), to);
            changedArea_ |= QRect(x + left, y + j, right - left, 1);
        }
    }
    NotifyChanged();
}

QRect Canvas::TakeChangedArea() { return std::exchange(changedArea_, QRect()); }

void Canvas::NotifyChanged() {
    if (Changed) Changed();
}

// --- PictureBox -----------------------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent, int width, int height) : QWidget(parent), canvas_(width, height) {
    resize(width, height);
    // Without tracking, Qt sends moves only while a button is held down.
    setMouseTracking(true);
    // Not marked opaque: Qt paints an opaque box apart from the controls on it, so a change of both
    // in one frame would paint the box twice.
    canvas_.Changed = [this] { ShowChangesLater(); };
}

void PictureBox::ShowChangesLater() {
    const QRect area = canvas_.TakeChangedArea();
    // Changed is also raised by drawings that altered no pixel; they stop here.
    if (area.isEmpty()) return;
    // Taking the area has cleared it in the canvas, so it is kept here until a paint covers it.
    unshown_ += area;
    update(area);
}

void PictureBox::ShowCanvasNow() {
    if (!unshown_.isEmpty()) repaint(unshown_);
}

void PictureBox::RefreshShownToolTip() {
    const QString shown = LiteralToolTipText(toolTip());
    // A tip that already has the right text is left alone, so it does not jump to the cursor.
    if (!QToolTip::isVisible() || QToolTip::text() == shown) return;
    if (shown.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), shown, this);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& area : event->region()) painter.drawImage(area.topLeft(), canvas_.Image(), area);
    // Any paint counts, including one the window system asked for, so ShowCanvasNow does not
    // repeat it.
    unshown_ -= event->region();
}

namespace {

int16_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

}  // namespace

// Qt rounds a widget's event position to whole pixels (a half away from zero) on its way from the
// window to the widget; the program rounds positions itself, halves to even. The window's own
// event still carries the unrounded position, so the box keeps the last one it saw and uses it
// when it is the position Qt rounded.
QPointF PictureBox::ExactPosition(const QMouseEvent* event) const {
    if (!windowPositionKnown_) return event->position();
    // For example, a window position of (110.5, 40.25) with the box at (100, 30) gives (10.5,
    // 10.25). That rounds to (11, 10); if Qt's position rounds to the same, the exact one is used,
    // otherwise the stored position belongs to another event.
    const QPointF exact = lastWindowPosition_ - QPointF(mapTo(window(), QPoint(0, 0)));
    return exact.toPoint() == event->position().toPoint() ? exact : event->position();
}

void PictureBox::showEvent(QShowEvent* event) {
    QWindow* handle = window()->windowHandle();
    // The native window may not exist when the box is constructed, so the filter is installed on
    // showing, and moved if the box has come into another window.
    if (handle && handle != watchedWindow_) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = handle;
        handle->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_) {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                // A filter runs before the window handles the event, so the position is already
                // stored when the box's own mouse handler asks for it.
                lastWindowPosition_ = static_cast<QMouseEvent*>(event)->position();
                windowPositionKnown_ = true;
                break;
            default:
                break;
        }
    }
    // The filter only observes; returning true here would keep the event from the window.
    return QWidget::eventFilter(watched, event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (MouseMove) {
        const QPointF p = ExactPosition(event);
        MouseMove(event->buttons(), event->modifiers(), static_cast<float>(p.x()), static_cast<float>(p.y()));
    }
    QWidget::mouseMoveEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (MouseUp) {
        const QPointF p = ExactPosition(event);
        // button() is the one just released, whereas moves report buttons(), those still held. A
        // button without a code is passed on as 0.
        MouseUp(ButtonCode(event->button()), event->modifiers(), static_cast<float>(p.x()), static_cast<float>(p.y()));
    }
    QWidget::mouseReleaseEvent(event);
}
