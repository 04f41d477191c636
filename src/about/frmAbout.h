#pragma once

#include "platform/Controls.h"

#include <QDialog>
#include <QImage>
#include <QLabel>

class MGlobal;

// The small information window: the logo banner, the credits, the version and where the save
// directory was found. It serves as the splash window during start-up (OK button hidden) and as
// the modal About window of the editor. It is destroyed whenever it is closed.
class frmAbout : public QDialog {
public:
    // Loading the window creates its controls and runs Form Load. Without an owner it opens
    // centred on the screen, with one centred on the owner.
    explicit frmAbout(const MGlobal& globals, QWidget* owner = nullptr);

    QLabel* Label1 = nullptr;
    LineShape* Line1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblPath = nullptr;
    LineShape* Line2 = nullptr;
    CommandButton* cmdOK = nullptr;

    void Form_Load();
    void cmdOK_Click();

    // Loads a fresh About window, shows it modal and returns once it has been closed.
    static void ShowModal(const MGlobal& globals, QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const MGlobal& g;
    QImage banner_;
};
