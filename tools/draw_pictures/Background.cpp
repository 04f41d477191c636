#include "Background.h"

#include "Mask.h"

#include <QPainter>

namespace {

constexpr int Width = 530;
constexpr int Height = 399;

// The program blends its drawings into these three, so they must stay exact.
const QColor WindowGrey(132, 132, 132);
const QColor PanelColor(33, 0, 140);
const QColor LabelColor(16, 0, 107);
const QColor PortraitNavy(0, 0, 66);

const QColor FrameLight(206, 206, 206);
const QColor FrameFace(170, 170, 170);
const QColor FrameShadow(70, 70, 70);
const QColor BarGreen(0, 88, 32);
const QColor BarBrown(118, 70, 26);
const QColor Lettering(222, 222, 222);
const QColor LogoRed(214, 16, 16);
const QColor LogoDarkRed(150, 0, 0);
const QColor LogoGlint(255, 96, 80);
const QColor Outline(0, 0, 0);

// Rectangles given by their first and last pixel, as the layout is measured.
constexpr QRect Span(int left, int right, int top, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

constexpr QRect EquippedPanel = Span(27, 187, 13, 72);
constexpr QRect CarriedPanel = Span(211, 290, 13, 72);
constexpr QRect InventoryPanel = Span(131, 290, 89, 328);
constexpr QRect LargePicturePanel = Span(303, 518, 1, 136);
constexpr QRect PortraitWindow = Span(22, 99, 88, 167);
constexpr QRect PortraitFrame = Span(12, 109, 82, 173);
constexpr QRect CaptionColumn = Span(3, 120, 77, 396);
constexpr QRect CaptionBand = Span(3, 200, 77, 81);
constexpr QRect CaptionStrip = Span(196, 200, 1, 76);
constexpr QRect EquippedBar = Span(27, 187, 5, 8);
constexpr QRect CarriedTopBar = Span(211, 290, 5, 8);
constexpr QRect CarriedBottomBar = Span(211, 290, 77, 80);
constexpr QRect EquipLabelBox = Span(8, 24, 5, 70);
constexpr QRect LogoBox = Span(311, 515, 345, 386);

constexpr int FrameBevel = 2;
constexpr int LogoOutline = 2;
constexpr int LogoShadow = 1;
constexpr int LogoShadeSplit = 62;      // percent of the letters' height
constexpr int SmallestLettering = 5;    // pixels; anything smaller is unreadable
constexpr int WidestLetterSpacing = 6;  // pixels between the sideways label's letters
constexpr int LetteringShadow = 1;
constexpr int LabelMargin = 1;  // clear grey either side of the sideways label

void DrawCaptionColumn(QPainter& painter) {
    for (const QRect& area : {CaptionColumn, CaptionBand, CaptionStrip}) painter.fillRect(area, LabelColor);
}

void DrawPanels(QPainter& painter) {
    for (const QRect& panel : {EquippedPanel, CarriedPanel, InventoryPanel})
        painter.fillRect(panel, PanelColor);
    painter.fillRect(LargePicturePanel, LabelColor);
}

// A raised ring, light above and left, dark below and right.
void DrawBevel(QPainter& painter, const QRect& outer, int depth, QColor upper, QColor lower) {
    for (int i = 0; i < depth; ++i) {
        const QRect ring = outer.adjusted(i, i, -i, -i);
        painter.fillRect(Span(ring.left(), ring.right(), ring.top(), ring.top()), upper);
        painter.fillRect(Span(ring.left(), ring.left(), ring.top(), ring.bottom()), upper);
        painter.fillRect(Span(ring.left() + 1, ring.right(), ring.bottom(), ring.bottom()), lower);
        painter.fillRect(Span(ring.right(), ring.right(), ring.top() + 1, ring.bottom()), lower);
    }
}

void DrawPortraitFrame(QPainter& painter) {
    painter.fillRect(PortraitFrame, FrameFace);
    DrawBevel(painter, PortraitFrame, FrameBevel, FrameLight, FrameShadow);
    // The window sits sunk into the frame, so its lip is lit the other way round.
    DrawBevel(painter, PortraitWindow.adjusted(-1, -1, 1, 1), 1, FrameShadow, FrameLight);
    painter.fillRect(PortraitWindow, PortraitNavy);
}

// A green rail edged in brown, like the strips of a field kit.
void DrawBar(QPainter& painter, const QRect& bar) {
    painter.fillRect(bar, BarBrown);
    painter.fillRect(bar.adjusted(1, 1, -1, -1), BarGreen);
}

void DrawBars(QPainter& painter) {
    for (const QRect& bar : {EquippedBar, CarriedTopBar, CarriedBottomBar}) DrawBar(painter, bar);
}

// At label sizes this face keeps two-pixel strokes both ways, so the crisp letters still look bold.
QFont LetteringFont(int pixelSize, qreal spacing) {
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// The largest lettering whose ink, with its shadow, fits the box, spaced out to fill its length.
Mask FittedEquipLabel() {
    // The label is set sideways, so the box's height is the line's length.
    const int room = EquipLabelBox.height() - LetteringShadow;
    const int depth = EquipLabelBox.width() - LetteringShadow;
    for (int size = depth; size >= SmallestLettering; --size) {
        for (int spacing = WidestLetterSpacing; spacing >= 0; --spacing) {
            const Mask line = RenderText("EQUIP", LetteringFont(size, spacing));
            if (line.width() <= room && line.height() <= depth - 2 * LabelMargin) {
                return RotateCounterClockwise(line);
            }
        }
    }
    return {};
}

QPoint Centred(const QRect& box, QSize content) {
    return box.topLeft() + QPoint((box.width() - content.width()) / 2, (box.height() - content.height()) / 2);
}

void DrawEquipLabel(QImage& image) {
    const Mask label = FittedEquipLabel();
    const QSize inked(label.width() + LetteringShadow, label.height() + LetteringShadow);
    const QPoint origin = Centred(EquipLabelBox, inked);
    Stamp(image, label, origin + QPoint(LetteringShadow, LetteringShadow), FrameShadow);
    Stamp(image, label, origin, Lettering);
}

QFont LogoFont(int pixelSize) {
    QFont font("DejaVu Sans Condensed");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

Mask FittedLogo() {
    const int maxWidth = LogoBox.width() - 2 * LogoOutline - LogoShadow;
    const int maxHeight = LogoBox.height() - 2 * LogoOutline - LogoShadow;
    // Ink is shorter than the pixel size, so the search starts well above the box height.
    for (int size = 2 * LogoBox.height(); size >= SmallestLettering; --size) {
        const Mask letters = RenderText("Stashwerk 2", LogoFont(size));
        if (letters.width() <= maxWidth && letters.height() <= maxHeight) return letters;
    }
    return {};
}

// Each letter's top edge glints and its lower part is darker, like a lit title on a screen; the
// split sits about halfway down the small letters, which fill the lower two thirds of the logo.
void ShadeLetters(QImage& image, const Mask& letters, QPoint origin) {
    const int shadedFrom = letters.height() * LogoShadeSplit / 100;
    for (int y = 0; y < letters.height(); ++y) {
        for (int x = 0; x < letters.width(); ++x) {
            if (!letters.at(x, y)) continue;
            QColor colour = y >= shadedFrom ? LogoDarkRed : LogoRed;
            if (!letters.at(x, y - 1)) colour = LogoGlint;
            image.setPixel(origin + QPoint(x, y), colour.rgb());
        }
    }
}

void DrawLogo(QImage& image) {
    const Mask letters = FittedLogo();
    const Mask outline = Dilate(letters, LogoOutline);
    // The outline falls a little further to the lower right, a hard drop shadow.
    const QPoint shadow(LogoShadow, LogoShadow);
    const QPoint origin =
        Centred(LogoBox, QSize(outline.width() + LogoShadow, outline.height() + LogoShadow));
    Stamp(image, outline, origin + shadow, Outline);
    Stamp(image, outline, origin, Outline);
    ShadeLetters(image, letters, origin + QPoint(LogoOutline, LogoOutline));
}

}  // namespace

QImage DrawEditorBackground() {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(WindowGrey);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        DrawCaptionColumn(painter);
        DrawPanels(painter);
        DrawPortraitFrame(painter);
        DrawBars(painter);
    }
    DrawEquipLabel(image);
    DrawLogo(image);
    return image;
}
