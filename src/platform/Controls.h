#pragma once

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

// A drop-down list that takes no typing. Each entry carries a 32-bit item value. A sorted list puts
// each new entry at its alphabetical place, letter case ignored. No entry is chosen until code or
// the user chooses one (ListIndex -1).
class DropDownList : public QComboBox {
public:
    DropDownList(QWidget* parent, bool sorted);

    std::function<void()> Click;

    void AddItem(const QString& text);
    int NewIndex() const { return newIndex_; }  // index of the entry last added
    int32_t ItemData(int index) const;
    void SetItemData(int index, int32_t value);
    QString List(int index) const { return itemText(index); }
    int ListCount() const { return count(); }
    int ListIndex() const { return index_; }
    // Choosing another entry raises Click; -1 clears the selection silently.
    void SetListIndex(int index);
    // Puts the selection back without raising Click (after a choice that could not be carried out).
    void RestoreListIndex(int index);
    void Clear();
    bool Sorted() const { return sorted_; }

private:
    void SetIndexSilently(int index);
    void OnUserChoice(int index);

    bool sorted_;
    int index_ = -1;
    int newIndex_ = -1;
    std::vector<int32_t> itemData_;
};

// A single-line text box. Change runs on every change of the text (typed or set by code).
// KeyPress sees the code of each typed character before it reaches the box and may replace it;
// 0 discards it. Keys that type no character (arrows, Delete, Home, End) never reach KeyPress.
// The maximum length limits typing and pasting only, as on the original platform: text set by
// code may be longer.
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

private:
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
