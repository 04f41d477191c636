#pragma once

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QString>

#include <optional>

// Where a text goes in a sorted list. Keys of one list are all of one kind and compare only with
// each other.
class SortKey {
  public:
    int compare(const SortKey& other) const;

  private:
    friend class ListOrder;
    QByteArray ranks_;
    std::optional<QCollatorSortKey> collated_;
};

// The order of a sorted list: the user's alphabetical order, letter case ignored, as the collator
// for the user's language gives it (the C locale reads as English). In English a text of printable
// ASCII characters is placed by the ranks the characters have in the collator's own order: that
// gives the collator's order without starting the collator, at a fraction of the cost. A list
// places its entries by ranks while every text allows it, and by the collator from the first text
// that does not.
class ListOrder {
  public:
    ListOrder();  // for the user's locale at this moment

    bool Ranked(const QString& text) const;
    SortKey RankKey(const QString& text) const;  // for a text that Ranked allows
    SortKey CollatorKey(const QString& text);    // the collator is made on first use

  private:
    QLocale locale_;
    bool ranked_;
    std::optional<QCollator> collator_;
};
