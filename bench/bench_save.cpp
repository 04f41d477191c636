// Saving the loaded file, to compare with BM_BareWrite, which replaces a file of the same bytes with
// nothing but the system calls.
#include "support/BenchEditor.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Save(benchmark::State& state) {
    // A folder of its own: the save rewrites the file.
    const BenchSaveFolder folder(3);
    StartedEditor editor(folder.Path());
    frmMain* form = editor.Form();
    if (!folder.Ok() || !form) {
        state.SkipWithError("start-up failed");
        return;
    }
    SettleEvents();
    const int messagesBefore = editor.Messages().shown;
    for (auto _ : state) {
        form->SaveChanges();
        SettleEvents();
    }
    // Saving may confirm with a message; count them, so that a failed save does not pass for a fast one.
    state.counters["messages"] =
        benchmark::Counter(editor.Messages().shown - messagesBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

}  // namespace
