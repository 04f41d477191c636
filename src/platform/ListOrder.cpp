#include "platform/ListOrder.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr char16_t FirstRanked = 0x20;
constexpr char16_t LastRanked = 0x7E;

// The printable ASCII characters in the order the collator for English gives them, letter case
// ignored: blank, punctuation and symbols, digits, then the letters.
constexpr std::string_view RankedSigns = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789";
constexpr std::string_view RankedLetters = "abcdefghijklmnopqrstuvwxyz";

// Each character's rank, from 1; a letter shares its rank with its capital.
constexpr std::array<uint8_t, LastRanked + 1> Ranks = [] {
    std::array<uint8_t, LastRanked + 1> ranks{};
    uint8_t rank = 0;
    for (const char sign : RankedSigns) ranks[static_cast<unsigned char>(sign)] = ++rank;
    for (const char letter : RankedLetters) {
        ranks[static_cast<unsigned char>(letter)] = ++rank;
        ranks[static_cast<unsigned char>(letter - 'a' + 'A')] = rank;
    }
    return ranks;
}();
static_assert(RankedSigns.size() + 2 * RankedLetters.size() == LastRanked - FirstRanked + 1,
              "every printable ASCII character has a rank");

// The C locale has no collation of its own (Qt compares its code points, letter case included);
// its users get the common order that English uses.
QLocale CollationLocale() {
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::English) : user;
}

}  // namespace

int SortKey::compare(const SortKey& other) const {
    if (collated_) return collated_->compare(*other.collated_);
    return ranks_.compare(other.ranks_);
}

ListOrder::ListOrder() : locale_(CollationLocale()), ranked_(locale_.language() == QLocale::English) {}

bool ListOrder::Ranked(const QString& text) const {
    if (!ranked_) return false;
    for (const QChar c : text)
        if (c.unicode() < FirstRanked || c.unicode() > LastRanked) return false;
    return true;
}

SortKey ListOrder::RankKey(const QString& text) const {
    SortKey key;
    key.ranks_.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) key.ranks_[i] = static_cast<char>(Ranks[text[i].unicode()]);
    return key;
}

SortKey ListOrder::CollatorKey(const QString& text) {
    if (!collator_) {
        collator_.emplace(locale_);
        collator_->setCaseSensitivity(Qt::CaseInsensitive);
    }
    SortKey key;
    key.collated_ = collator_->sortKey(text);
    return key;
}
