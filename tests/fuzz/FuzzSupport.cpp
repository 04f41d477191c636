/*
 * Gives the fuzz targets their shared start-up and failure reporting. The start-up hook scans the
 * arguments first: asked for seeds, it writes them and exits, so no fuzzing takes place; otherwise
 * it returns and libFuzzer carries on.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray WriteSeedsFlag = "-write_seeds=";

// Writes the seeds as FOLDER/seed-N and lists their paths, comma-separated, in FOLDER.list (the form
// that -seed_inputs=@FOLDER.list reads).
int WriteSeeds(const QString& folder) {
    if (!QDir().mkpath(folder)) return EXIT_FAILURE;
    QStringList paths;
    const QList<QByteArray> seeds = FuzzSeeds();
    for (qsizetype i = 0; i < seeds.size(); ++i) {
        const QString path = folder + "/seed-" + QString::number(i);
        QFile file(path);
        // A short write counts as a failure too, so a truncated seed is not listed.
        if (!file.open(QIODevice::WriteOnly) || file.write(seeds[i]) != seeds[i].size()) return EXIT_FAILURE;
        paths.append(path);
    }
    QFile list(folder + ".list");
    if (!list.open(QIODevice::WriteOnly)) return EXIT_FAILURE;
    list.write(QFile::encodeName(paths.join(',')));
    return EXIT_SUCCESS;
}

}  // namespace

// libFuzzer calls this before it reads its own flags.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Has to be set before a Qt application object exists. Offscreen needs no display, and a value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < *argc; ++i) {
        const QByteArray argument = (*argv)[i];
        if (argument.startsWith(WriteSeedsFlag))
            std::exit(WriteSeeds(QFile::decodeName(argument.mid(WriteSeedsFlag.size()))));
    }
    return 0;
}

void FuzzFailure(const char* condition, int line, const QString& detail) {
    std::fprintf(stderr, "\nProperty does not hold (line %d): %s\n%s\n", line, condition,
                 detail.toUtf8().constData());
    std::abort();
}

QString Shown(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != '\\')
            shown += c;
        else
            shown += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    }
    return shown;
}
