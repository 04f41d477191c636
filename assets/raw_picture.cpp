// Unpacks a picture into the raw form the executable carries (RawPictureFormat.h): one byte a pixel
// with a colour table when the picture has at most 256 colours, else three bytes a pixel, or four
// for a picture with transparency; or, when asked, runs of one colour. Each keeps every pixel
// exactly.
//   raw_picture [--runs] PICTURE.png OUTPUT.raw
#include "assets/RawPictureFormat.h"

#include <QFile>
#include <QHash>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace {

constexpr int MostIndexedColours = 256;

// Rounds up to a multiple of 4: 5 becomes 8, while 8 and 0 stay as they are.
qsizetype WholeWords(qsizetype bytes) {
    return (bytes + 3) / 4 * 4;
}

// The picture's colours in the order they first appear, or nothing when there are too many.
QList<QRgb> ColourTable(const QImage& picture) {
    // Colours are compared with their alpha, so one red, green and blue at two alphas takes two
    // entries. The 257th distinct colour ends the scan with an empty list, which main takes to
    // mean that no table is possible.
    QList<QRgb> table;
    QHash<QRgb, int> seen;
    for (int y = 0; y < picture.height(); ++y) {
        // Reading the line as QRgb is right only for a 32-bit format; main converts to ARGB32
        // before any of these functions run.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (seen.contains(row[x])) continue;
            if (table.size() == MostIndexedColours) return {};
            seen.insert(row[x], static_cast<int>(table.size()));
            table.append(row[x]);
        }
    }
    return table;
}

bool IsOpaque(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

QByteArray Rows(const QImage& picture, const QList<QRgb>& table, int pixelBytes, qsizetype bytesPerLine) {
    QHash<QRgb, int> index;
    for (int i = 0; i < table.size(); ++i) index.insert(table[i], i);
    // Zeroed so that the padding at the end of a line has a fixed value: a 5-pixel indexed row
    // fills 5 of its 8 bytes and leaves three zeros.
    QByteArray rows(bytesPerLine * picture.height(), '\0');
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<uchar*>(rows.data()) + y * bytesPerLine;
        for (int x = 0; x < picture.width(); ++x) {
            if (pixelBytes == 1) {
                // The index fits a byte because the table holds at most 256 colours, and it is
                // found because the table was built from this same picture.
                to[x] = static_cast<uchar>(index.value(from[x]));
            } else if (pixelBytes == 3) {
                to[3 * x] = static_cast<uchar>(qRed(from[x]));
                to[3 * x + 1] = static_cast<uchar>(qGreen(from[x]));
                to[3 * x + 2] = static_cast<uchar>(qBlue(from[x]));
            } else {
                std::memcpy(to + 4 * x, &from[x], sizeof(QRgb));
            }
        }
    }
    return rows;
}

// Each row's start, counted in runs, then the runs themselves.
QByteArray Runs(const QImage& picture) {
    QList<uint32_t> starts;
    QByteArray runs;
    for (int y = 0; y < picture.height(); ++y) {
        // Taken before the row adds its runs, so it is the number of runs in all the rows above.
        starts.append(static_cast<uint32_t>(runs.size() / RawRunBytes));
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            int length = 1;
            // The cap keeps length - 1 within one byte: 300 equal pixels become runs of 256 and
            // 44, stored as 255 and 43. Stopping at the width makes the lengths of a row add up to
            // it exactly, which Picture::Row relies on as it steps from run to run.
            while (x + length < picture.width() && length < RawLongestRun && row[x + length] == row[x])
                ++length;
            const char run[RawRunBytes] = {static_cast<char>(length - 1), static_cast<char>(qRed(row[x])),
                                           static_cast<char>(qGreen(row[x])),
                                           static_cast<char>(qBlue(row[x]))};
            runs.append(run, RawRunBytes);
            x += length;
        }
    }
    // The starts are written in the machine's byte order, since the reader uses them in place as
    // uint32_t.
    return QByteArray(reinterpret_cast<const char*>(starts.constData()),
                      starts.size() * qsizetype(sizeof(uint32_t))) +
           runs;
}

}  // namespace

int main(int argc, char** argv) {
    const bool runs = argc == 4 && std::strcmp(argv[1], "--runs") == 0;
    if (argc != 3 && !runs) {
        std::fprintf(stderr, "usage: raw_picture [--runs] PICTURE OUTPUT\n");
        return 2;
    }
    // Counting from the end finds both names with or without --runs.
    const char* input = argv[argc - 2];
    const char* output = argv[argc - 1];
    const QImage picture = QImage(QString::fromLocal8Bit(input)).convertToFormat(QImage::Format_ARGB32);
    // An unreadable file stays null through the conversion and ends here too. The size limit comes
    // from the header's 16-bit width and height.
    if (picture.isNull() || picture.width() > UINT16_MAX || picture.height() > UINT16_MAX) {
        std::fprintf(stderr, "raw_picture: cannot read %s\n", input);
        return 1;
    }
    // A run has no room for alpha, so dropping it silently would change the picture.
    if (runs && !IsOpaque(picture)) {
        std::fprintf(stderr, "raw_picture: %s has transparency, which runs do not keep\n", input);
        return 1;
    }
    const QList<QRgb> table = runs ? QList<QRgb>() : ColourTable(picture);
    // The table is tried first, so a transparent picture of few colours is also stored as one byte
    // a pixel, its alpha kept in the table. Runs give 0, which makes bytesPerLine 0 as well.
    const int pixelBytes = runs ? 0 : !table.isEmpty() ? 1 : IsOpaque(picture) ? 3 : 4;
    RawPictureHeader header;
    header.width = static_cast<uint16_t>(picture.width());
    header.height = static_cast<uint16_t>(picture.height());
    header.bytesPerLine = static_cast<uint32_t>(WholeWords(qsizetype(picture.width()) * pixelBytes));
    header.colours = static_cast<uint16_t>(table.size());
    header.pixelBytes = static_cast<uint16_t>(pixelBytes);

    QByteArray raw(reinterpret_cast<const char*>(&header), sizeof header);
    raw.append(reinterpret_cast<const char*>(table.constData()), table.size() * qsizetype(sizeof(QRgb)));
    raw.append(runs ? Runs(picture) : Rows(picture, table, pixelBytes, header.bytesPerLine));
    QFile out(QString::fromLocal8Bit(output));
    // flush() brings out errors that buffered writing would hide until closing. On failure the
    // output is removed, so that no partial picture is left for the build to embed.
    if (!out.open(QIODevice::WriteOnly) || out.write(raw) != raw.size() || !out.flush()) {
        std::fprintf(stderr, "raw_picture: cannot write %s\n", output);
        out.remove();
        return 1;
    }
    return 0;
}
