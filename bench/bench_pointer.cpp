// Moving the pointer over the inventory screen from one region into another, until the window has
// painted the frames: the old region's frame taken away, the new one's drawn.
#include "support/BenchEditor.h"

#include <benchmark/benchmark.h>

namespace {

// The middle of a region, in picMain's pixels.
QPointF Middle(const RegionRect& r) {
    return QPointF(r.X + r.Width / 2.0, r.Y + r.Height / 2.0);
}

// Slots 2 and 3 are filled, one-slot items, in the first save of the folder.
void BM_PointerMove(benchmark::State& state) {
    const BenchSaveFolder& folder = SaveFolderOf(3);
    StartedEditor editor(folder.Path());
    frmMain* form = editor.Form();
    if (!folder.Ok() || !form) {
        state.SkipWithError("start-up failed");
        return;
    }
    PaintCounter paints(form->picMain);
    WaitForPaint(paints, 0);
    SettleEvents();
    const QPointF points[] = {Middle(form->Regions[2]), Middle(form->Regions[3])};
    const int before = paints.Count();
    int next = 0;
    for (auto _ : state) {
        next = 1 - next;
        form->picMain_MouseMove(Qt::NoButton, Qt::NoModifier, static_cast<float>(points[next].x()),
                                static_cast<float>(points[next].y()));
        SettleEvents();
    }
    state.counters["paints"] =
        benchmark::Counter(paints.Count() - before, benchmark::Counter::kAvgIterations);
    if (editor.Messages().shown > 0) state.SkipWithError("a message was shown");
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
