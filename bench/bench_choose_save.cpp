// Choosing another save in the file list with the window shown, until the window has painted it.
#include "support/BenchEditor.h"

#include <benchmark/benchmark.h>

namespace {

// The two first saves in the list are different games (ten slots with the side pack, eight
// without), so that each choice redraws the whole screen.
void BM_ChooseSave(benchmark::State& state) {
    const BenchSaveFolder& folder = SaveFolderOf(3);
    if (!folder.Ok()) {
        state.SkipWithError("cannot write the save folder");
        return;
    }
    StartedEditor editor(folder.Path());
    frmMain* form = editor.Form();
    if (!form) {
        state.SkipWithError(("start-up failed: " + editor.Failure()).toStdString().c_str());
        return;
    }
    PaintCounter paints(form->picMain);
    WaitForPaint(paints, 0);
    SettleEvents();
    const int before = paints.Count();
    int entry = 0;
    for (auto _ : state) {
        entry = 1 - entry;
        // As the user's choice arrives from the list.
        form->cboSaveFile->setCurrentIndex(entry);
        emit form->cboSaveFile->activated(entry);
        SettleEvents();
    }
    state.counters["paints"] =
        benchmark::Counter(paints.Count() - before, benchmark::Counter::kAvgIterations);
    if (editor.Messages().shown > 0)
        state.SkipWithError(("a message was shown: " + editor.Failure()).toStdString().c_str());
}
BENCHMARK(BM_ChooseSave)->Unit(benchmark::kMicrosecond);

}  // namespace
