// One line of the item definitions file: every field obeys its column rule, and a count that does
// not fit 16 bits stops the reading with "Overflow" after the three flags before it, leaving the
// later fields as they were.
#include "FuzzSupport.h"
#include "References.h"

#include "platform/RuntimeError.h"
#include "startup/ItemDefs.h"

namespace {

// An item whose every field differs from what the reader writes for the same line, once with all
// flags set and once with none, so that a field the reader skips shows.
ItemDef Untouched(bool flags) {
    ItemDef item;
    item.Name = "untouched name";
    item.Description = "untouched description";
    item.CountColor = 0x12345678;
    item.DefaultCount = item.SmallCol = item.SmallRow = item.LargeCol = item.LargeRow = -12345;
    item.TwoSlot = item.HasCount = item.IsPercent = item.Equippable = item.ForLeon = item.ForClaire =
        item.Carryable = flags;
    return item;
}

// What reading an overflowing line leaves: the three flags read, everything else as it was.
ItemDef AfterOverflow(const QString& line, ItemDef item) {
    item.TwoSlot = line.size() >= 1 && line[0] == 'Y';
    item.HasCount = line.size() >= 2 && line[1] == 'Y';
    item.IsPercent = line.size() >= 3 && line[2] == 'Y';
    return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString line = ReferenceWindows1252(QByteArray(reinterpret_cast<const char*>(data), size));
    const std::optional<ItemDef> expected = ReferenceItem(line);
    for (const bool flags : {false, true}) {
        ItemDef item = Untouched(flags);
        try {
            ReadItemLine(line, item);
            FUZZ_CHECK(expected, "a count too big for 16 bits was read without error: " + Shown(line));
            FUZZ_CHECK(ItemDifferences(item, *expected).isEmpty(), ItemDifferences(item, *expected));
        } catch (const RuntimeError& error) {
            FUZZ_CHECK(!expected, "error \"" + error.Description() + "\" for a good line: " + Shown(line));
            FUZZ_CHECK(error.Description() == "Overflow", error.Description());
            const ItemDef left = AfterOverflow(line, Untouched(flags));
            FUZZ_CHECK(ItemDifferences(item, left).isEmpty(),
                       "after the overflow: " + ItemDifferences(item, left));
        }
    }
    return 0;
}

QList<QByteArray> FuzzSeeds() {
    return {
        "YNY25534YNYNw56Alpha,First, second",
        "NNN00000YYNNG00Knife,A blade",
        "YYN 5.512NNYYr99Caf\xe9 \x80,D\xfcr",
        "NNN-2e34NNNNB01",
        "NNN9e9",
        "YYN05012YNYN",
        "",
        "NNN1d400NNNNW00Only name",
    };
}
