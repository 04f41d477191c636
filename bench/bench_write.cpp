// The yardstick for saving: the bare system calls of replacing a file safely with the same bytes.
// A save writes the whole file to a temporary file beside it, flushes it to the disk and renames it
// over the old one; this does exactly that and nothing else.
#include "support/BenchEditor.h"
#include "support/SaveFolder.h"

#include "startup/MGlobal.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

bool ReplaceFile(const QByteArray& target, const QByteArray& temporary, const QByteArray& bytes) {
    const int fd = open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write(fd, bytes.constData(), bytes.size()) == bytes.size();
    ok &= fsync(fd) == 0;
    ok &= close(fd) == 0;
    return ok && std::rename(temporary.constData(), target.constData()) == 0;
}

void BM_BareWrite(benchmark::State& state) {
    const QTemporaryDir dir;
    const QByteArray target = QFile::encodeName(dir.path() + "/bare.resident2");
    const QByteArray temporary = target + ".new";
    // The bytes of a save file, as a save of it writes them.
    const BenchSaveFolder& folder = SaveFolderOf(3);
    QFile save(folder.Path() + "/" + SaveFolder::SaveName(0, 3) + SaveFileExtension);
    if (!folder.Ok() || !save.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot read the save file");
        return;
    }
    const QByteArray bytes = save.readAll();
    for (auto _ : state) {
        if (!ReplaceFile(target, temporary, bytes)) {
            state.SkipWithError("cannot replace the file");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
