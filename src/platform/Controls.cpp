#include "platform/Controls.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

// --- DropDownList ---------------------------------------------------------------------------

// The entries of one list, in the list's order, as the list's view shows them.
class ListModel : public QAbstractListModel {
  public:
    struct Entry {
        QString text;
        SortKey key;
        int32_t data = 0;
    };

    explicit ListModel(QObject* parent) : QAbstractListModel(parent) {}

    const std::vector<Entry>& Entries() const { return entries_; }
    int32_t& Data(int index) { return entries_[index].data; }
    // Where the entries go is not what the view shows, so changing it signals nothing.
    SortKey& Key(int index) { return entries_[index].key; }

    void Insert(int position, Entry entry) {
        beginInsertRows({}, position, position);
        entries_.insert(entries_.begin() + position, std::move(entry));
        endInsertRows();
    }

    // All at once: one signal however many entries changed.
    void Replace(std::vector<Entry> entries) {
        beginResetModel();
        entries_ = std::move(entries);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(entries_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return entries_[index.row()].text;
        return {};
    }

  private:
    std::vector<Entry> entries_;
};

namespace {

using Entry = ListModel::Entry;

bool KeyBefore(const SortKey& key, const Entry& entry) {
    return key.compare(entry.key) < 0;
}

bool EntryBeforeKey(const Entry& entry, const SortKey& key) {
    return entry.key.compare(key) < 0;
}

bool EntryBefore(const Entry& a, const Entry& b) {
    return a.key.compare(b.key) < 0;
}

}  // namespace

DropDownList::DropDownList(QWidget* parent, bool sorted)
    : QComboBox(parent), sorted_(sorted), entries_(new ListModel(this)) {
    setEditable(false);
    setModel(entries_);
    // The wheel must not give the list the focus: a list without it ignores the wheel.
    setFocusPolicy(Qt::StrongFocus);
    // activated is the user's choice only (mouse or keyboard); choices made by code go through
    // SetListIndex, which raises Click itself.
    connect(this, &QComboBox::activated, this, [this](int index) { OnUserChoice(index); });
}

void DropDownList::AddItem(const QString& text) {
    PrepareKeys({text});
    Entry entry{text, Key(text)};
    const auto& entries = entries_->Entries();
    // After every entry that sorts equal, so that equal entries keep the order of adding.
    const int position =
        sorted_ ? static_cast<int>(std::upper_bound(entries.begin(), entries.end(), entry.key, KeyBefore) -
                                   entries.begin())
                : ListCount();
    {
        const QSignalBlocker blocker(this);
        entries_->Insert(position, std::move(entry));
        // Qt chooses the first entry of an empty list by itself; the list keeps its own selection.
        if (index_ >= position) ++index_;
        setCurrentIndex(index_);
    }
    newIndex_ = position;
}

void DropDownList::AddItems(const QStringList& texts) {
    if (texts.isEmpty()) return;
    std::vector<Entry> added;
    added.reserve(texts.size());
    PrepareKeys(texts);
    for (const QString& text : texts) added.push_back({text, Key(text)});
    const std::vector<Entry>& entries = entries_->Entries();
    std::vector<Entry> merged;
    merged.reserve(entries.size() + added.size());
    if (sorted_) {
        const SortKey lastKey = added.back().key;
        // Each added entry goes after the entries that sort equal to it and were there before
        // (a stable merge), and after those added before it (a stable sort).
        std::stable_sort(added.begin(), added.end(), EntryBefore);
        if (index_ >= 0) {
            const auto before =
                std::lower_bound(added.begin(), added.end(), entries[index_].key, EntryBeforeKey);
            index_ += static_cast<int>(before - added.begin());
        }
        std::merge(entries.begin(), entries.end(), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()), std::back_inserter(merged), EntryBefore);
        // The entry last added is the last of those that sort equal to it.
        newIndex_ = static_cast<int>(std::upper_bound(merged.begin(), merged.end(), lastKey, KeyBefore) -
                                     merged.begin()) -
                    1;
    } else {
        merged = entries;
        std::move(added.begin(), added.end(), std::back_inserter(merged));
        newIndex_ = static_cast<int>(merged.size()) - 1;
    }
    const QSignalBlocker blocker(this);
    entries_->Replace(std::move(merged));
    setCurrentIndex(index_);
}

void DropDownList::PrepareKeys(const QStringList& texts) {
    if (!sorted_ || !ranked_) return;
    if (std::all_of(texts.begin(), texts.end(), [this](const QString& text) { return order_.Ranked(text); }))
        return;
    // The entries keep their places: ranks order them as the collator does.
    ranked_ = false;
    for (int i = 0; i < ListCount(); ++i) entries_->Key(i) = order_.CollatorKey(entries_->Entries()[i].text);
}

SortKey DropDownList::Key(const QString& text) {
    if (!sorted_) return {};
    return ranked_ ? order_.RankKey(text) : order_.CollatorKey(text);
}

int32_t DropDownList::ItemData(int index) const {
    return index >= 0 && index < ListCount() ? entries_->Entries()[index].data : 0;
}

void DropDownList::SetItemData(int index, int32_t value) {
    if (index >= 0 && index < ListCount()) entries_->Data(index) = value;
}

QString DropDownList::List(int index) const {
    return index >= 0 && index < ListCount() ? entries_->Entries()[index].text : QString();
}

int DropDownList::ListCount() const {
    return static_cast<int>(entries_->Entries().size());
}

void DropDownList::SetListIndex(int index) {
    if (index < -1 || index >= ListCount()) index = -1;
    if (index == index_) return;
    SetIndexSilently(index);
    if (index >= 0 && Click) Click();
}

void DropDownList::RestoreListIndex(int index) {
    if (index < -1 || index >= ListCount()) index = -1;
    SetIndexSilently(index);
}

void DropDownList::Clear() {
    // Emptying an empty list changes nothing on screen, so it asks for no repaint.
    if (count() > 0) {
        const QSignalBlocker blocker(this);
        entries_->Replace({});
        setCurrentIndex(-1);
    }
    index_ = -1;
    newIndex_ = -1;
}

void DropDownList::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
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

// The code a character outside the 16-bit codes is offered as.
constexpr int16_t UnrepresentableCharacter = '?';

// The character code a key press types, as the original platform reports it: Ctrl with a letter
// types the control character of that letter. 0 for keys that type nothing or more than one code.
int16_t TypedCharacter(const QKeyEvent* event) {
    const auto key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return 0;  // moves the focus
    if (event->modifiers() & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key - Qt::Key_A + 1);
        return 0;
    }
    if (key == Qt::Key_Delete) return 0;  // edits without typing a character
    const QString text = event->text();
    if (text.size() != 1 || text[0].isSurrogate()) return 0;
    return static_cast<int16_t>(text[0].unicode());
}

// A key that types several characters at once, or one outside the 16-bit codes.
bool TypesSeveralCodes(const QKeyEvent* event) {
    const QString text = event->text();
    if (event->modifiers() & Qt::ControlModifier) return false;
    return text.size() > 1 || (text.size() == 1 && text[0].isSurrogate());
}

// Control characters edit when typed (backspace) but are never inserted as text.
bool IsControlCode(int16_t code) {
    const auto unit = static_cast<uint16_t>(code);
    return unit < 0x20 || unit == 0x7F;
}

}  // namespace

TextBox::TextBox(QWidget* parent, int maxLength) : QLineEdit(parent), maxLength_(maxLength) {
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
    if (typed == 0) {
        if (TypesSeveralCodes(event)) {
            InsertAsTyped(event->text());
            event->accept();
        } else if (event->matches(QKeySequence::Paste)) {
            InsertAsTyped(QGuiApplication::clipboard()->text());
            event->accept();
        } else {
            QLineEdit::keyPressEvent(event);
        }
        return;
    }
    int16_t keyAscii = typed;
    if (KeyPress) KeyPress(keyAscii);
    if (keyAscii == 0 || (!IsControlCode(keyAscii) && FittedToRoom("0", selectedText().size()).isEmpty())) {
        event->accept();  // discarded, or the box is full: nothing reaches the box
        return;
    }
    if (keyAscii != typed) {
        QKeyEvent replaced(event->type(), 0, Qt::NoModifier, QString(QChar(static_cast<char16_t>(keyAscii))));
        QLineEdit::keyPressEvent(&replaced);
    } else if (event->matches(QKeySequence::Paste)) {
        InsertAsTyped(QGuiApplication::clipboard()->text());  // Ctrl+V, kept by the handler
        event->accept();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The committed text replaces the selection and the stretch the input method names.
    const qsizetype replaced = selectedText().size() + event->replacementLength();
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(FittedToRoom(KeptAsTyped(event->commitString()), replaced),
                         event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

void TextBox::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Dropped text goes in at the drop point, next to the selection, not over it.
    const QString kept = FittedToRoom(KeptAsTyped(event->mimeData()->text()), 0);
    if (kept.isEmpty()) {
        event->ignore();  // the source keeps its text
        return;
    }
    QMimeData data;
    data.setText(kept);
    QDropEvent filtered(event->position(), event->possibleActions(), &data, event->buttons(),
                        event->modifiers(), event->type());
    filtered.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&filtered);
    event->setDropAction(filtered.dropAction());
    event->setAccepted(filtered.isAccepted());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X selection.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        InsertAsTyped(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // The submenu that inserts Unicode control characters types nothing a user could type.
        if (action->menu()) {
            menu->removeAction(action);
            continue;
        }
        // Qt connects its menu by name or by pointer; either way, Paste goes through the same
        // rule as typing.
        const bool paste = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                           disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (paste)
            connect(action, &QAction::triggered, this,
                    [this] { InsertAsTyped(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

QString TextBox::KeptAsTyped(const QString& text) const {
    if (!KeyPress) return text;
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair) ++i;
        const int16_t code = pair ? UnrepresentableCharacter : static_cast<int16_t>(character[0].unicode());
        int16_t keyAscii = code;
        KeyPress(keyAscii);
        if (keyAscii == 0 || IsControlCode(keyAscii)) continue;
        kept += keyAscii == code ? character : QString(QChar(static_cast<char16_t>(keyAscii)));
    }
    return kept;
}

QString TextBox::FittedToRoom(const QString& text, qsizetype replacedLength) const {
    if (maxLength_ <= 0) return text;
    const qsizetype room = std::max<qsizetype>(0, maxLength_ - (this->text().size() - replacedLength));
    if (text.size() <= room) return text;
    qsizetype cut = room;
    if (cut > 0 && text[cut - 1].isHighSurrogate()) --cut;  // never half a character
    return text.left(cut);
}

void TextBox::InsertAsTyped(const QString& text) {
    const QString kept = FittedToRoom(KeptAsTyped(text), selectedText().size());
    if (!kept.isEmpty()) insert(kept);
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
