#pragma once

#include <QString>

class QWidget;

enum class MsgIcon { Information, Warning, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// Every message box of the program goes through this one interface, so that tests can read each
// message and script each answer.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal message box and returns the answer; Yes is the default button of Yes/No.
    virtual MsgAnswer Show(const QString& text, const QString& title, MsgIcon icon,
                           MsgButtons buttons = MsgButtons::Ok) = 0;
};

// The real message boxes, owned by no window.
class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer Show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
};
