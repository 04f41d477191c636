// The editor window as it opens: its controls, the canvas and sheets, the regions and the fixed
// captions.
#include "editor/frmMain.h"
#include "platform/PlainText.h"

#include "assets/RawPictures.h"

#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace {

// Placed at 0, 32 with 526 by 396 pixels, the canvas reaches x 526 and y 428, two pixels past the
// right and bottom of the 524 by 426 client area; the window clips that strip.
constexpr int ClientWidth = 524;
constexpr int ClientHeight = 426;
constexpr int CanvasTop = 32;
constexpr int CanvasWidth = 526;
constexpr int CanvasHeight = 396;
constexpr ColorValue WindowGrey = 0x808080;
constexpr ColorValue CanvasStartColour = 0x00FF00;

QFont ControlFont(double points = 8.25, bool bold = false) {
    QFont font = MappedFont("MS Sans Serif", points, bold);
    font.setStyleStrategy(QFont::PreferDefault);  // controls may smooth their text
    return font;
}

// Buttons fill their background from the Button role and the style letters check box and option
// button captions in WindowText: both roles get the colours.
void SetColours(QWidget* widget, ColorValue back, ColorValue fore) {
    // Starting from the widget's own palette keeps the roles not set here as they were.
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, ToQColor(back));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, ToQColor(fore));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Returns the control with its own type, so creating, placing and storing it fit in one
// expression. Coordinates count from the parent: a child of picMain at y 300 stands at y 332 of
// the window, because the canvas starts 32 pixels down.
template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height, const QString& tooltip = {}) {
    control->setGeometry(left, top, width, height);
    control->setToolTip(tooltip);
    return control;
}

}  // namespace

// The order matters. ConnectHandlers and Form_Load use the controls made first, and the starting
// values CreateControls gives the check box and option buttons reach no handler, since none is
// connected yet; chkSidePack_Click would otherwise draw slots before the sheets and regions are
// set.
frmMain::frmMain(MGlobal& globals) : g(globals), ItemDefs(globals.ItemDefs), Slots(globals.Slots) {
    CreateControls();
    ConnectHandlers();
    LoadSheets();
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::CreateControls() {
    // With CustomizeWindowHint only the hints listed here apply; there is no maximize button, in
    // keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(ControlFont());
    SetColours(this, WindowGrey, 0x000000);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(EditorIcon16()));
    icon.addPixmap(QPixmap::fromImage(EditorIcon32()));
    setWindowIcon(icon);

    picMain = Place(new PictureBox(this, CanvasWidth, CanvasHeight), 0, CanvasTop, CanvasWidth, CanvasHeight);
    canvas().SetPicture(BackgroundPicture());
    canvas().SetFontName("MS Sans Serif");
    canvas().SetFontSize(8.25);
    canvas().SetFontBold(true);
    canvas().SetForeColor(CanvasStartColour);

    cboSaveFile = Place(new DropDownList(this, true), 88, 4, 205, 21, " This is the File That You're Editing ");

    chkSidePack = Place(new CheckBox(picMain), 104, 300, 13, 17, " Whether or Not the Inventory Can be Extended ");
    SetColours(chkSidePack, RGB(33, 33, 82), White);
    chkSidePack->setLayoutDirection(Qt::RightToLeft);  // the box stands at the right of its area
    // Starts checked, so a first file with 8 slots changes the value and its Click hides slots 8
    // and 9, while one with 10 slots changes nothing here and relies on LoadSidePack having set
    // LastSlot.
    chkSidePack->setChecked(true);

    // Saving limits these boxes whatever they show: saves and sprays are clamped to 0 to 255 (300
    // is stored as 255), and hours, minutes and seconds are cut to 8, 59 and 59, each box by
    // itself.
    txtSaves = Place(new TextBox(picMain, 3), 92, 320, 25, 21, " Number of Times You've Saved ");
    txtElapsed[0] = Place(new TextBox(picMain, 1), 44, 344, 25, 21, " Elapsed Time (hours) ");
    txtElapsed[1] = Place(new TextBox(picMain, 2), 68, 344, 25, 21, " Elapsed Time (minutes) ");
    txtElapsed[2] = Place(new TextBox(picMain, 2), 92, 344, 25, 21, " Elapsed Time (seconds) ");
    txtFASprays = Place(new TextBox(picMain, 3), 92, 368, 25, 21, " Number of First Aid Sprays Used ");

    cboItem = Place(new DropDownList(picMain, true), 300, 220, 221, 21, " Select/Changes Which Item to Include ");

    optCount = std::make_unique<OptionButtons>(picMain, 2);
    // The index is not the screen order: 1 is the exact count and stands above 0, the infinite
    // one. optCount_Click receives this index.
    Place((*optCount)[1], 300, 252, 53, 17, " Specify an Exact Number of Item Units ")->setText("Count:");
    txtCount = Place(new TextBox(picMain, 3), 352, 248, 33, 21, " Number of Units This Item Contains ");
    Place((*optCount)[0], 300, 276, 57, 17, " Make This Item \"Infinite\" Capacity ")->setText("Infinite");
    for (int i = 0; i < 2; ++i) SetColours((*optCount)[i], WindowGrey, White);
    optCount->Select(1);

    cmdOK = Place(new CommandButton(picMain, "Select Item"), 300, 304, 221, 25);
    cmdSave = Place(new CommandButton(this, "&Save"), 4, 4, 81, 25, "Save the Changes");

    lblItem = Place(new QLabel("Select Item from here:", this), 308, 8, 165, 17);
    lblItem->setTextFormat(Qt::PlainText);
    lblItem->setFont(ControlFont(9.75, true));
    QPalette labelPalette = lblItem->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    lblItem->setPalette(labelPalette);
    lblItem->hide();

    cboCostume = Place(new DropDownList(picMain, false), 4, 276, 113, 21, " How Your Character Will Appear in the Game ");

    // A click on the canvas leaves the keyboard focus where it was, for example in a number box.
    picMain->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget*> tabOrder = {cboSaveFile, chkSidePack, txtSaves,      txtElapsed[0], txtElapsed[1],
                                      txtElapsed[2], txtFASprays, cboItem,     (*optCount)[1], txtCount,
                                      (*optCount)[0], cmdOK,      cmdSave,     cboCostume};
    // Qt takes the order as pairs, so each control is chained to the one before it, from first to
    // last.
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // File and item names reach the tooltips.
    ShowToolTipsLiterally(this);
}

void frmMain::ConnectHandlers() {
    cboSaveFile->Click = [this] { cboSaveFile_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    chkSidePack->Click = [this] { chkSidePack_Click(); };
    cboCostume->Click = [this] { cboCostume_Click(); };
    cboItem->Click = [this] { cboItem_Click(); };
    cmdOK->Click = [this] { cmdOK_Click(); };
    picMain->MouseMove = [this](Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y) {
        picMain_MouseMove(button, shift, x, y);
    };
    picMain->MouseUp = [this](int16_t button, Qt::KeyboardModifiers shift, float x, float y) {
        picMain_MouseUp(button, shift, x, y);
    };
    optCount->Click = [this](int16_t index) { optCount_Click(index); };
    txtCount->Change = [this] { txtCount_Change(); };
    txtCount->KeyPress = [this](int16_t& key) { txtCount_KeyPress(key); };
    txtSaves->KeyPress = [this](int16_t& key) { txtSaves_KeyPress(key); };
    txtFASprays->KeyPress = [this](int16_t& key) { txtFASprays_KeyPress(key); };
    // The index is captured by value: each box keeps its own number after the loop variable is
    // gone.
    for (int16_t i = 0; i < 3; ++i) txtElapsed[i]->KeyPress = [this, i](int16_t& key) { txtElapsed_KeyPress(i, key); };
}

void frmMain::LoadSheets() {
    picItems = SmallItemSheet();
    picItemsL = LargeItemSheet();
    picChars = PortraitSheet();
}

void frmMain::Form_Load() {
    // An empty name means no file is loaded: SaveChanges refuses it, and a refused load then shows
    // no entry in the list.
    CurrentFile = "";
    setWindowTitle(ProgramTitle + " - V" + ProgramVersionText());
    // Even slots form the left column and odd slots the right, two to a row. For i = 4, y is 2 *
    // 60 + 89 = 209, giving slot 4 at 131, 209 and slot 5 at 211, 209. The cells of a row must
    // touch: a two-slot item spans both, and hiding the side pack fills one box twice as wide as
    // slot 8.
    for (int32_t i = 0; i <= 8; i += 2) {
        const int32_t y = (i / 2) * 60 + 89;
        SetRegion(i, 131, y, 80, 60);
        SetRegion(i + 1, 211, y, 80, 60);
    }
    // Canvas pixels again. No two regions overlap, so the first match HitTest finds is the only
    // one; the gaps between them give NoRegion.
    SetRegion(RegionEquipped, 27, 13, 160, 60);
    SetRegion(RegionCarried, 211, 13, 80, 60);
    SetRegion(RegionPortrait, 22, 88, 78, 80);
    SetRegion(RegionLargeItem, 303, 1, 216, 136);
    SetRegion(RegionDescription, 303, 144, 216, 69);
    SetRegion(RegionLogo, 311, 346, 205, 40);
    MaxCount = 250;
    cmdOK->setEnabled(false);
    // Frames are removed by drawing over them in this colour, so it has to match the panel around
    // the slots.
    PanelColor = RGB(33, 0, 140);
    LabelColor = RGB(16, 0, 107);
    // Width 0 prints straight onto the background picture. LoadCostume later repaints this same
    // spot with a width, to replace or clear the text.
    DrawCaption(4, 260, 0, "Character Costume:", LabelColor);
    DrawCaption(4, 300, 0, "Side Pack Enabled:", LabelColor);
    DrawCaption(4, 324, 0, "Saves:", LabelColor);
    DrawCaption(4, 348, 0, "Time:", LabelColor);
    DrawCaption(4, 372, 0, "First Aids Used:", LabelColor);
}

void frmMain::SetRegion(int32_t region, int32_t x, int32_t y, int32_t width, int32_t height) {
    // A number outside the table is ignored, as Regions is indexed directly below.
    if (region < 0 || region >= RegionCount) return;
    Regions[region] = RegionRect{x, y, width, height};
}

void frmMain::SetCanvasFont(const QString& name, float size, bool bold) {
    canvas().SetFontName(name);
    canvas().SetFontSize(size);
    canvas().SetFontBold(bold);
}

// Leaves the canvas with this font and a white pen; later drawing that needs others must set them
// itself.
void frmMain::DrawCaption(int32_t x, int32_t y, int32_t width, const QString& text, ColorValue colour) {
    SetCanvasFont("MS Sans Serif", 8, false);
    canvas().SetForeColor(White);
    // The box is filled before printing so that older text does not show through. Its height is
    // measured in the font just set, and the bottom is rounded to a whole pixel: y 260 and height
    // 13.5 end at 274.
    if (width > 0) {
        const double h = canvas().TextHeight(text);
        canvas().FilledBox(x, y, x + width, static_cast<int>(std::lround(y + h)), colour);
    }
    canvas().SetCurrentX(x);
    canvas().SetCurrentY(y);
    canvas().Print(text);
}
