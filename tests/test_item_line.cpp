// Reading one line of the item definitions file, and the count colour letters.
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"
#include "startup/ItemDefs.h"

#include <gtest/gtest.h>

namespace {

// Checks how one line of item text becomes an ItemDef, and how the text helpers give colours and
// numbers. The line tests go through Read, which hands ReadItemLine a fresh ItemDef, so no value
// carries over between cases. A full line is built by position: fifteen fixed characters, then
// name and description. The last tests call ColorFromLetter, NumberFromText, ToInt32 and ToInt16
// directly.
ItemDef Read(const QString& line) {
    ItemDef item;
    ReadItemLine(line, item);
    return item;
}

TEST(ItemLine, ExampleLineFillsEveryColumn) {
    // Split by position: flags YNY, count 255, small cell 3 and 4, flags YNYN, colour w, large
    // cell 5 and 6. The rest is cut at its first comma, so the second stays in the description.
    const ItemDef item = Read("YNY25534YNYNw56Alpha,First, second");
    EXPECT_TRUE(item.TwoSlot);
    EXPECT_FALSE(item.HasCount);
    EXPECT_TRUE(item.IsPercent);
    EXPECT_EQ(item.DefaultCount, 255);
    EXPECT_EQ(item.SmallCol, 3);
    EXPECT_EQ(item.SmallRow, 4);
    EXPECT_TRUE(item.Equippable);
    EXPECT_FALSE(item.ForLeon);
    EXPECT_TRUE(item.ForClaire);
    EXPECT_FALSE(item.Carryable);
    EXPECT_EQ(item.CountColor, 0x00FFFFFFu);
    EXPECT_EQ(item.LargeCol, 5);
    EXPECT_EQ(item.LargeRow, 6);
    EXPECT_EQ(item.Name, "Alpha");
    EXPECT_EQ(item.Description, "First, second");
}

TEST(ItemLine, EmptyLineGivesTheEmptyRow) {
    const ItemDef item = Read("");
    EXPECT_FALSE(item.TwoSlot || item.HasCount || item.IsPercent || item.Equippable || item.ForLeon ||
                 item.ForClaire || item.Carryable);
    EXPECT_EQ(item.DefaultCount, 0);
    EXPECT_EQ(item.SmallCol, 0);
    EXPECT_EQ(item.LargeRow, 0);
    EXPECT_EQ(item.CountColor, 0x0000FF00u);
    EXPECT_EQ(item.Name, "");
    EXPECT_EQ(item.Description, "");
}

TEST(ItemLine, FlagsTakeOnlyAnUpperCaseY) {
    struct Case {
        QChar flag;
        bool expected;
    };
    for (const Case& c :
         {Case{'Y', true}, Case{'y', false}, Case{'N', false}, Case{'1', false}, Case{' ', false}}) {
        SCOPED_TRACE(QString(c.flag).toStdString());
        // The same character fills all fifteen fixed columns, which tests the seven flags at once.
        // The count gets it too: 1 reads as 111, which still fits.
        const QString line = QString(15, c.flag) + "Name,Text";
        const ItemDef item = Read(line);
        EXPECT_EQ(item.TwoSlot, c.expected);
        EXPECT_EQ(item.HasCount, c.expected);
        EXPECT_EQ(item.IsPercent, c.expected);
        EXPECT_EQ(item.Equippable, c.expected);
        EXPECT_EQ(item.ForLeon, c.expected);
        EXPECT_EQ(item.ForClaire, c.expected);
        EXPECT_EQ(item.Carryable, c.expected);
    }
}

TEST(ItemLine, NumbersRoundHalfToEvenAndIgnoreLetters) {
    struct Case {
        const char* count;
        int expected;
    };
    for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{" 18", 18}, Case{"018", 18}, Case{"1 2", 12},
                          Case{"abc", 0}, Case{"-5 ", -5}, Case{"7x9", 7}}) {
        SCOPED_TRACE(c.count);
        // Each count text must be exactly three characters, or the columns behind it would shift.
        // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4; "1 2" gives 12 because
        // the space is skipped.
        EXPECT_EQ(Read(QString("NNN") + c.count + "00NNNNG00X").DefaultCount, c.expected);
    }
    // A single-character column gives the digit, or 0 for anything else.
    EXPECT_EQ(Read("NNN000a9NNNNG00X").SmallCol, 0);
    EXPECT_EQ(Read("NNN000a9NNNNG00X").SmallRow, 9);
    EXPECT_EQ(Read("NNN00045NNNNG.-X").LargeCol, 0);
}

TEST(ItemLine, CountTooBigForSixteenBitsIsAnOverflow) {
    try {
        // 9e9 fits the three count characters, yet reads as 9,000,000,000, far above the 16-bit
        // limit of 32767.
        Read("NNN9e9");
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Description(), "Overflow");
    }
}

TEST(ItemLine, ShortLinesReadMissingColumnsAsEmpty) {
    // Fewer than 13 characters: no colour letter, so green; fewer than 16: no name.
    const ItemDef twelve = Read("YYN05012YNYN");
    EXPECT_EQ(twelve.CountColor, 0x0000FF00u);
    EXPECT_EQ(twelve.DefaultCount, 50);
    EXPECT_TRUE(twelve.Equippable);
    EXPECT_EQ(twelve.Name, "");
    const ItemDef fifteen = Read("YYN05012YNYNR34");
    // Red sits in the lowest byte of a colour value, green in the next.
    EXPECT_EQ(fifteen.CountColor, 0x000000FFu);
    EXPECT_EQ(fifteen.LargeRow, 4);
    EXPECT_EQ(fifteen.Description, "");
    EXPECT_EQ(Read("YY").DefaultCount, 0);
}

TEST(ItemLine, NameAndDescriptionSplitAtTheFirstComma) {
    struct Case {
        const char* text;
        const char* name;
        const char* description;
    };
    // Text without a comma serves whole as both name and description. Spaces beside the comma are
    // kept.
    for (const Case& c : {Case{"Knife,A blade", "Knife", "A blade"}, Case{",Only text", "", "Only text"},
                          Case{"Name,", "Name", ""}, Case{"No comma here", "No comma here", "No comma here"},
                          Case{" Spaced , kept ", " Spaced ", " kept "}, Case{"A,b,c", "A", "b,c"}}) {
        SCOPED_TRACE(c.text);
        const ItemDef item = Read(QString("NNN00000NNNNG00") + c.text);
        EXPECT_EQ(item.Name, c.name);
        EXPECT_EQ(item.Description, c.description);
    }
}

TEST(ColorLetter, LettersAndTheirColours) {
    struct Case {
        const char* letter;
        ColorValue colour;
    };
    // Empty text, a doubled letter and an unknown letter all fall back to green. B gives the green
    // and blue bytes together, not blue alone.
    for (const Case& c :
         {Case{"R", 0x000000FF}, Case{"r", 0x000000FF}, Case{"Y", 0x0000FFFF}, Case{"y", 0x0000FFFF},
          Case{"B", 0x00FFFF00}, Case{"W", 0x00FFFFFF}, Case{"w", 0x00FFFFFF}, Case{"G", 0x0000FF00},
          Case{"", 0x0000FF00}, Case{"RR", 0x0000FF00}, Case{"x", 0x0000FF00}}) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(ColorFromLetter(c.letter), c.colour);
    }
}

TEST(NumberFromText, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number: 15x0 gives 15 and
    // 1.2.3 gives 1.2. Spaces are skipped even between digits, and an exponent without digits is
    // dropped.
    for (const Case& c :
         {Case{"", 0}, Case{"abc", 0}, Case{"12", 12}, Case{"  7", 7}, Case{"007", 7}, Case{"1 2 3", 123},
          Case{"15x0", 15}, Case{"-5", -5}, Case{"+3", 3}, Case{"2.5", 2.5}, Case{".5", 0.5},
          Case{"1e3", 1000}, Case{"1e", 1}, Case{"300", 300}, Case{"-", 0}, Case{"1.2.3", 1.2}}) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(NumberFromText(c.text), c.value);
    }
}

TEST(NumberFromText, WholeNumbersRoundHalfToEven) {
    EXPECT_EQ(ToInt32(0.5), 0);
    EXPECT_EQ(ToInt32(1.5), 2);
    EXPECT_EQ(ToInt32(2.5), 2);
    EXPECT_EQ(ToInt32(-2.5), -2);
    EXPECT_EQ(ToInt32(2.6), 3);
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.6 becomes
    // 32768 and throws.
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_THROW(ToInt16(32767.6), RuntimeError);
    EXPECT_THROW(ToInt32(1e10), RuntimeError);
}

}  // namespace
