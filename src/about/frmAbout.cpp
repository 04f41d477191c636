/*
 * Builds a fixed-size dialog in code, with each control placed at pixel coordinates, and paints
 * the banner image behind them. The constructor creates the controls and ends with Form_Load,
 * which fills in the version and path labels. ShowModal wraps the whole life of one window:
 * create, run until closed, delete. The dialog keeps only a reference to the MGlobal, which must
 * outlive it.
 */
#include "about/frmAbout.h"

#include "platform/Canvas.h"
#include "startup/MGlobal.h"

#include "assets/RawPictures.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace {

constexpr int ClientWidth = 400;
constexpr int ClientHeight = 243;
const QColor Navy(0, 0, 128);

const char* const CreditsText =
    "Stashwerk 2 edits the inventory, costume and play time of your saved games. "
    "Written by the Stashwerk developers; it keeps every other byte of your save as the game wrote it.";

QLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);  // the save path may hold anything
    label->setGeometry(left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmAbout::frmAbout(const MGlobal& globals, QWidget* owner) : QDialog(owner), g(globals) {
    // Closing deletes the object, so an instance must live on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog that stays out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("About");
    setFixedSize(ClientWidth, ClientHeight);
    QFont font = MappedFont("MS Sans Serif", 8.25, false);
    font.setStyleStrategy(QFont::PreferDefault);
    setFont(font);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(AboutIcon16()));
    icon.addPixmap(QPixmap::fromImage(AboutIcon32()));
    setWindowIcon(icon);
    banner_ = AboutBanner();

    Label1 = MakeLabel(this, 4, 104, 393, 41, Qt::black);
    Label1->setText(CreditsText);
    Line1 = new LineShape(this, 4, 148, 396, 148);
    lblVersion = MakeLabel(this, 4, 152, 393, 17, Navy);
    // The label is 17 pixels high, so the version stays on one line instead of wrapping out of
    // sight.
    lblVersion->setWordWrap(false);
    QFont bold = font;
    bold.setBold(true);
    lblVersion->setFont(bold);
    lblPath = MakeLabel(this, 4, 168, 393, 41, Navy);
    Line2 = new LineShape(this, 4, 208, 396, 208);
    cmdOK = new CommandButton(this, "&OK");
    // Ends at 216 + 25 = 241, just inside the client height of 243.
    cmdOK->setGeometry(160, 216, 81, 25);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    cmdOK->Click = [this] { cmdOK_Click(); };

    // Comes last because it writes to lblVersion and lblPath, which are null until created above.
    Form_Load();
}

void frmAbout::Form_Load() {
    lblVersion->setText("Version " + ProgramVersionText());
    // Only the displayed text is lowercased; SavePath itself keeps its case.
    lblPath->setText("Save file path: " + g.SavePath.toLower() + " read from " + g.SavePathSource);
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::ShowModal(const MGlobal& globals, QWidget* owner) {
    // The QPointer turns null once the dialog is destroyed, so the delete below cannot free it
    // twice.
    QPointer<frmAbout> about = new frmAbout(globals, owner);
    about->exec();
    delete about.data();  // closed already deletes it later; make sure it is gone now
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(0, 0, banner_);
    QDialog::paintEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // No button answers the Escape key.
    if (event->key() == Qt::Key_Escape) {
        // Returning here keeps the key from QDialog, which would close the window on Escape. Other
        // keys still reach it, so Enter presses the default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
