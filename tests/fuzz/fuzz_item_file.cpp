// The whole item definitions file, read as start-up reads it: the lines (ended by CR LF, a lone CR
// or a lone LF, decoded as Windows-1252) are those of a plain reference reader; each fills its row
// in order; a 258th line stops the reading with "Subscript out of range" and a count too big for
// 16 bits with "Overflow", the rows before it kept.
#include "FuzzSupport.h"
#include "References.h"

#include "platform/Platform.h"
#include "platform/RuntimeError.h"
#include "startup/MGlobal.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

const QString ItemFile = "SWXData.dat";

// Reading the item table shows no message; one would be a fault.
class NoMessages : public MessageBoxes {
  public:
    MsgAnswer Show(const QString& text, const QString&, MsgIcon, MsgButtons) override {
        FuzzFailure("no message box", __LINE__, text);
    }
};

// The program's services over a temporary application directory, made once per run.
struct Environment {
    QTemporaryDir root;
    NoMessages messages;
    Application application{root.path() + "/app"};
    FileSystem files{root.path() + "/wine"};
    Platform platform{messages, application, files, nullptr, QString()};

    Environment() {
        if (!root.isValid() || !QDir().mkpath(application.Path())) std::abort();
    }

    void WriteItemFile(const QByteArray& content) const {
        QFile file(application.Path() + "/" + ItemFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            std::abort();
    }
};

// What reading the file must give: the rows, and the error that stops it ("" for none).
struct Expected {
    QList<ItemDef> rows;
    QString error;
};

Expected ExpectedTable(const QStringList& lines) {
    Expected expected;
    for (const QString& line : lines) {
        if (expected.rows.size() == ItemTableRows) {
            expected.error = "Subscript out of range";
            break;
        }
        const std::optional<ItemDef> item = ReferenceItem(line);
        if (!item) {
            expected.error = "Overflow";
            break;
        }
        expected.rows.append(*item);
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Environment environment;
    const QByteArray content(reinterpret_cast<const char*>(data), size);
    environment.WriteItemFile(content);
    const QString path = environment.application.Path() + "\\" + ItemFile;

    const QStringList lines = ReferenceLines(content);
    const QStringList read = environment.files.ReadLines(path);
    FUZZ_CHECK(read == lines, QString("%1 lines read, %2 expected").arg(read.size()).arg(lines.size()));

    const Expected expected = ExpectedTable(lines);
    MGlobal globals(environment.platform);
    globals.ItemCount = -1;
    QString error;
    try {
        globals.ReadItemTable();
    } catch (const RuntimeError& raised) {
        error = raised.Description();
    }
    FUZZ_CHECK(error == expected.error, "error \"" + error + "\", expected \"" + expected.error + "\"");
    FUZZ_CHECK(globals.ItemCount == expected.rows.size(),
               QString("ItemCount %1, expected %2").arg(globals.ItemCount).arg(expected.rows.size()));
    for (qsizetype row = 0; row < expected.rows.size(); ++row) {
        const QString differences = ItemDifferences(globals.ItemDefs[row], expected.rows[row]);
        FUZZ_CHECK(differences.isEmpty(), QString("row %1 ").arg(row) + differences);
    }
    return 0;
}

namespace {

// count short lines, each with its own count and name.
QByteArray Lines(int count, const QByteArray& lineEnd) {
    QByteArray content;
    for (int i = 0; i < count; ++i) content += "YNN" + QByteArray::number(i % 1000) + lineEnd;
    return content;
}

}  // namespace

QList<QByteArray> FuzzSeeds() {
    const QByteArray items[] = {"NNN00000NNNNG00,", "YNY25534YNYNw56Alpha,First, second",
                                "YYN10012YNYNR34Caf\xe9 \x80\x81\x9f,D\xfcr \xff"};
    QList<QByteArray> seeds = {"",
                               "\r\n",
                               "YNN\r\n\r\nNNN",
                               "\r\r\n\n\r",
                               "NNN9e9\r\n",
                               Lines(257, "\r\n"),
                               Lines(258, "\n"),
                               Lines(256, "\r") + "NNN9e9"};
    for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")})
        seeds.append(items[0] + end + items[1] + end + items[2]);
    return seeds;
}
