// Unpacks a picture into the raw form the executable carries (see RawPictures.h): a 16-byte header,
// then the rows of 32-bit pixels, top row first.
//   raw_picture PICTURE.png OUTPUT.raw
#include "assets/RawPictureFormat.h"

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: raw_picture PICTURE OUTPUT\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "raw_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    RawPictureHeader header;
    header.width = static_cast<uint32_t>(picture.width());
    header.height = static_cast<uint32_t>(picture.height());
    QFile out(QString::fromLocal8Bit(argv[2]));
    bool ok = out.open(QIODevice::WriteOnly) &&
              out.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header;
    const qsizetype rowBytes = picture.width() * qsizetype(sizeof(QRgb));
    for (int y = 0; ok && y < picture.height(); ++y)
        ok = out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes) == rowBytes;
    if (!ok || !out.flush()) {
        std::fprintf(stderr, "raw_picture: cannot write %s\n", argv[2]);
        out.remove();
        return 1;
    }
    return 0;
}
