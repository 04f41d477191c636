#include "platform/Controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

// --- DropDownList ---------------------------------------------------------------------------

DropDownList::DropDownList(QWidget* parent, bool sorted) : QComboBox(parent), sorted_(sorted) {
    setEditable(false);
    // activated is the user's choice only (mouse or keyboard); choices made by code go through
    // SetListIndex, which raises Click itself.
    connect(this, &QComboBox::activated, this, [this](int index) { OnUserChoice(index); });
}

void DropDownList::AddItem(const QString& text) {
    int position = count();
    if (sorted_) {
        position = 0;
        while (position < count() && QString::compare(itemText(position), text, Qt::CaseInsensitive) <= 0)
            ++position;
    }
    {
        const QSignalBlocker blocker(this);
        insertItem(position, text);
        // Qt chooses the first entry of an empty list by itself; the list keeps its own selection.
        if (index_ >= position) ++index_;
        setCurrentIndex(index_);
    }
    itemData_.insert(itemData_.begin() + position, 0);
    newIndex_ = position;
}

int32_t DropDownList::ItemData(int index) const {
    return index >= 0 && index < static_cast<int>(itemData_.size()) ? itemData_[index] : 0;
}

void DropDownList::SetItemData(int index, int32_t value) {
    if (index >= 0 && index < static_cast<int>(itemData_.size())) itemData_[index] = value;
}

void DropDownList::SetListIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    if (index == index_) return;
    SetIndexSilently(index);
    if (index >= 0 && Click) Click();
}

void DropDownList::RestoreListIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    SetIndexSilently(index);
}

void DropDownList::Clear() {
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    itemData_.clear();
    index_ = -1;
    newIndex_ = -1;
}

void DropDownList::SetIndexSilently(int index) {
    const QSignalBlocker blocker(this);
    index_ = index;
    setCurrentIndex(index);
}

void DropDownList::OnUserChoice(int index) {
    if (index == index_) return;
    index_ = index;
    if (Click) Click();
}

// --- TextBox --------------------------------------------------------------------------------

namespace {

// Limits what typing and pasting may leave in the box; text set by code is not validated.
class MaxLengthValidator : public QValidator {
public:
    MaxLengthValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}
    State validate(QString& input, int&) const override {
        return maxLength_ <= 0 || input.size() <= maxLength_ ? Acceptable : Invalid;
    }

private:
    int maxLength_;
};

// The character code a key press types, as the original platform reports it: Ctrl with a letter
// types the control character of that letter. 0 for keys that type nothing.
int16_t TypedCharacter(const QKeyEvent* event) {
    const auto key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return 0;  // moves the focus
    if (event->modifiers() & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key - Qt::Key_A + 1);
        return 0;
    }
    if (key == Qt::Key_Delete) return 0;  // edits without typing a character
    const QString text = event->text();
    if (text.size() != 1) return 0;
    return static_cast<int16_t>(text[0].unicode());
}

}  // namespace

TextBox::TextBox(QWidget* parent, int maxLength) : QLineEdit(parent), maxLength_(maxLength) {
    setValidator(new MaxLengthValidator(maxLength, this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Change) Change();
    });
}

void TextBox::SetText(const QString& value) {
    if (value == text()) return;
    setText(value);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const int16_t typed = TypedCharacter(event);
    if (typed == 0 || !KeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int16_t keyAscii = typed;
    KeyPress(keyAscii);
    if (keyAscii == 0) {
        event->accept();  // discarded: nothing reaches the box
        return;
    }
    if (keyAscii == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), 0, Qt::NoModifier, QString(QChar(keyAscii)));
    QLineEdit::keyPressEvent(&replaced);
}

// --- CheckBox -------------------------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::clicked, this, [this] {
        if (Click) Click();
    });
}

void CheckBox::SetValue(int value) {
    const bool ticked = value != 0;
    if (ticked == isChecked()) return;
    {
        const QSignalBlocker blocker(this);
        setChecked(ticked);
    }
    if (Click) Click();
}

// --- OptionButtons --------------------------------------------------------------------------

OptionButtons::OptionButtons(QWidget* parent, int count) {
    group_.setExclusive(true);
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(parent);
        group_.addButton(button, i);
        buttons_.push_back(button);
        // toggled reaches here for the user's choices only: Select blocks it and raises Click itself.
        QObject::connect(button, &QRadioButton::toggled, button, [this, i](bool on) {
            if (on && Click) Click(static_cast<int16_t>(i));
        });
    }
}

void OptionButtons::Select(int index) {
    if (buttons_[index]->isChecked()) return;
    {
        // The group clears the other buttons; their toggled(false) raises nothing.
        const QSignalBlocker blocker(buttons_[index]);
        buttons_[index]->setChecked(true);
    }
    if (Click) Click(static_cast<int16_t>(index));
}

// --- CommandButton --------------------------------------------------------------------------

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click) Click();
    });
}

// --- LineShape ------------------------------------------------------------------------------

LineShape::LineShape(QWidget* parent, int x1, int y1, int x2, int y2)
    : QWidget(parent), x1_(std::min(x1, x2)), y1_(std::min(y1, y2)), x2_(std::max(x1, x2)), y2_(std::max(y1, y2)) {
    setGeometry(x1_, y1_, x2_ - x1_ + 1, y2_ - y1_ + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(0, 0, x2_ - x1_, y2_ - y1_);
}
