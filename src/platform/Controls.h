#pragma once

#include "platform/ListOrder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// The standard controls the windows are built from, with the behaviour the program relies on:
//  - a handler raised from code runs at once, nested, before the assignment returns;
//  - setting the value a control already holds raises nothing;
//  - emptying a list or clearing its selection raises no Click.

class ListModel;

// A drop-down list that takes no typing. Each entry carries a 32-bit item value. A sorted list puts
// each new entry at its place in the user's alphabetical order (ListOrder for the user's locale at
// the list's making), letter case ignored; an entry equal to others goes after them. No entry is
// chosen until code or the user chooses one (ListIndex -1). The mouse wheel turns through the entries only while the
// list has the focus, so that scrolling over the window changes nothing.
class DropDownList : public QComboBox {
public:
    DropDownList(QWidget* parent, bool sorted);

    std::function<void()> Click;

    void AddItem(const QString& text);
    // Adds the entries as AddItem one after the other would, in one go: a sorted list sorts them
    // together, so a long list fills in n log n.
    void AddItems(const QStringList& texts);
    int NewIndex() const { return newIndex_; }  // index of the entry last added
    int32_t ItemData(int index) const;
    void SetItemData(int index, int32_t value);
    QString List(int index) const;
    int ListCount() const;
    int ListIndex() const { return index_; }
    // Choosing another entry raises Click; -1 clears the selection silently.
    void SetListIndex(int index);
    // Puts the selection back without raising Click (after a choice that could not be carried out).
    void RestoreListIndex(int index);
    void Clear();
    bool Sorted() const { return sorted_; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetIndexSilently(int index);
    void OnUserChoice(int index);
    // Makes the keys of the entries and of the texts about to be added of one kind.
    void PrepareKeys(const QStringList& texts);
    SortKey Key(const QString& text);

    bool sorted_;
    int index_ = -1;
    int newIndex_ = -1;
    ListOrder order_;
    bool ranked_ = true;  // the entries are placed by ranks
    ListModel* entries_;  // what the list shows, in its order; owned by the list
};

// A single-line text box. Change runs on every change of the text (typed or set by code).
// KeyPress sees the code of each typed character before it reaches the box and may replace it;
// 0 discards it. Keys that type no character (arrows, Delete, Home, End) never reach KeyPress.
// Text that arrives otherwise (an input method's text, a key that types several characters or
// one outside the 16-bit codes, paste, drag and drop) goes through the same rule, character by
// character: a character outside the 16-bit codes is offered as "?", as the original platform
// reports it, and control characters are never inserted that way.
// The maximum length limits typing and pasting only, as on the original platform: text set by
// code may be longer, and a box that holds more than its limit takes no further character.
class TextBox : public QLineEdit {
public:
    TextBox(QWidget* parent, int maxLength);

    std::function<void()> Change;
    std::function<void(int16_t& keyAscii)> KeyPress;

    QString Text() const { return text(); }
    void SetText(const QString& value);
    int MaxLength() const { return maxLength_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The characters of text that KeyPress keeps, as it leaves them.
    QString KeptAsTyped(const QString& text) const;
    // text cut to what the limit leaves room for once replacedLength characters have gone.
    QString FittedToRoom(const QString& text, qsizetype replacedLength) const;
    // Inserts text over the selection as if it had been typed.
    void InsertAsTyped(const QString& text);

    int maxLength_;
};

// A check box whose value is 0 (clear) or 1 (ticked). Click runs when the value changes.
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent);

    std::function<void()> Click;

    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value);
};

// Option buttons forming one control array and one exclusive group. Click(index) runs when a
// button becomes selected, by the user or by code.
class OptionButtons {
public:
    OptionButtons(QWidget* parent, int count);

    std::function<void(int16_t index)> Click;

    QRadioButton* operator[](int index) const { return buttons_[index]; }
    bool Value(int index) const { return buttons_[index]->isChecked(); }
    // Selecting an option that is not yet selected raises Click.
    void Select(int index);

private:
    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
};

// A command button; "&" in the caption marks the access key.
class CommandButton : public QPushButton {
public:
    CommandButton(QWidget* parent, const QString& caption);

    std::function<void()> Click;
};

// A 1-pixel solid line between two points of its parent, in the window-text colour.
class LineShape : public QWidget {
public:
    LineShape(QWidget* parent, int x1, int y1, int x2, int y2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int x1_, y1_, x2_, y2_;
};
