#pragma once

#include "assets/Picture.h"
#include "platform/Colors.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <functional>

// The font the program names, mapped to an installed family of the same size and weight:
// "MS Sans Serif" to Liberation Sans, "Symbol" to DejaVu Sans. Text is drawn without antialiasing.
QFont MappedFont(const QString& name, double pointSize, bool bold);

// Reads the font configuration and the caches of the installed fonts: fontconfig's own start-up,
// milliseconds of work that Qt otherwise does when the first text needs the fonts. It needs no
// application, so it can run on another thread while the application is made.
void ReadFontConfiguration();

// Text in the "Symbol" font is in that font's own encoding; this gives the Unicode characters
// that show it (&HA5 is the infinity sign).
QString SymbolFontText(const QString& text);

// A persistent drawing: an image that keeps everything drawn on it. Coordinates are whole pixels
// from the top-left corner; boxes include both corner points; text is drawn transparently with
// its top-left corner at the current position. The image is 96 dpi, so a point size gives the
// same pixels on every screen.
class Canvas {
public:
    Canvas(int width, int height);

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

    // Places a picture unscaled at the top-left corner, cut off at the edges.
    void SetPicture(const Picture& picture);

    void SetFontName(const QString& name);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    const QString& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }

    void SetForeColor(ColorValue color) { foreColor_ = color; }
    ColorValue ForeColor() const { return foreColor_; }

    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }

    // Width and height in pixels of a text in the current font (the height is one line's).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Draws text transparently at the current position in the fore colour.
    void Print(const QString& text);

    // A 1-pixel box outline and a filled box, both corners included.
    void Box(int x1, int y1, int x2, int y2, ColorValue color);
    void FilledBox(int x1, int y1, int x2, int y2, ColorValue color);

    // Copies a width x height rectangle of a sheet at (sourceX, sourceY) to (x, y), pixel for pixel.
    // Nothing outside the sheet is read: destination pixels whose source lies outside it are left
    // as they are.
    void BitBlt(int x, int y, int width, int height, const Picture& sheet, int sourceX, int sourceY);

    // Called after each drawing, so that the window showing the canvas repaints.
    std::function<void()> Changed;

    // The smallest rectangle holding every pixel that drawings have changed since the last call,
    // empty when none has; the call starts afresh. A drawing that leaves every pixel as it was
    // (the same box again, the same text over itself) adds nothing.
    QRect TakeChangedArea();

private:
    QFont CurrentFont() const;
    QString Shown(const QString& text) const;
    void SetPixel(int x, int y, QRgb color);
    void NotifyChanged();

    QRect changedArea_;

    QImage image_;
    QString fontName_ = "MS Sans Serif";
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    ColorValue foreColor_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
};

// A picture box with persistent drawing: it always shows its canvas. Drawings are shown with the
// window's next paint, and only where they changed pixels; a drawing that changes none asks for no
// paint. Mouse moves and releases over it are passed on with the position in its pixels.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, int width, int height);

    Canvas& Drawing() { return canvas_; }
    // Makes the canvas as it now stands the box's picture and repaints it at once: whatever it
    // shows differently is painted before this returns, and no paint is left queued for it.
    void ShowCanvasNow();
    // A tooltip already on screen for this box shows the box's tooltip text as it now stands (an
    // empty text takes it away). Qt itself would keep showing the text the tip opened with.
    void RefreshShownToolTip();

    std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float x, float y)> MouseMove;
    std::function<void(int16_t button, Qt::KeyboardModifiers shift, float x, float y)> MouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointF ExactPosition(const QMouseEvent* event) const;
    void ShowChangesLater();

    Canvas canvas_;
    QRegion unshown_;  // changed pixels that no paint has shown yet
    QPointer<QWindow> watchedWindow_;
    QPointF lastWindowPosition_;
    bool windowPositionKnown_ = false;
};
