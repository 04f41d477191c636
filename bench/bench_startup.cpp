// Start-up inside the process: the whole of Main up to the editor window painted, and its pieces
// that grow with the save folder or cost the most.
#include "support/BenchEditor.h"
#include "support/SaveFolder.h"

#include "platform/Controls.h"
#include "startup/MGlobal.h"

#include <benchmark/benchmark.h>

namespace {

// Folder sizes. Start-up itself runs here on the small folders (the harness times the large ones in
// the real program); the pieces that grow with the folder run on every size. CI runs the small ones.
constexpr int FewSaves = 3;
constexpr int ManySaves = 1000;
constexpr int TenThousandSaves = 10000;
constexpr int ThirtyThousandSaves = 30000;

bool Prepared(benchmark::State& state, const BenchSaveFolder& folder) {
    if (!folder.Ok()) state.SkipWithError("cannot write the save folder");
    return folder.Ok();
}

// Main with the save folder as the command line, until the editor window has painted. The process
// keeps what Qt loads once (fonts, style) after the first iteration, so this is a warm start; the
// harness measures cold starts of the real program.
void BM_StartUp(benchmark::State& state) {
    const BenchSaveFolder& folder = SaveFolderOf(static_cast<int>(state.range(0)));
    if (!Prepared(state, folder)) return;
    for (auto _ : state) {
        auto editor = std::make_unique<StartedEditor>(folder.Path());
        if (!editor->Form()) {
            state.SkipWithError(("start-up failed: " + editor->Failure()).toStdString().c_str());
            break;
        }
        PaintCounter paints(editor->Form()->picMain);
        if (!WaitForPaint(paints, 0)) {
            state.SkipWithError("the editor window did not paint");
            break;
        }
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Arg(FewSaves)->Arg(ManySaves)->Unit(benchmark::kMillisecond);

// The editor window made (its controls, pictures and Form Load) on a read item table, not shown.
void BM_EditorWindow(benchmark::State& state) {
    const BenchSaveFolder& folder = SaveFolderOf(FewSaves);
    if (!Prepared(state, folder)) return;
    BenchPlatform services(folder.Path());
    MGlobal globals(services.platform);
    const QStringList lines = services.files.ReadLines(services.application.Path() + "/SWXData.dat");
    for (int row = 0; row < lines.size() && row < ItemTableRows; ++row)
        ReadItemLine(lines[row], globals.ItemDefs[row]);
    for (auto _ : state) {
        auto form = std::make_unique<frmMain>(globals);
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        SettleEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorWindow)->Unit(benchmark::kMillisecond);

// Listing the save folder, as start-up does.
void BM_ListSaveFolder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const BenchSaveFolder& folder = SaveFolderOf(count);
    if (!Prepared(state, folder)) return;
    const FileSystem files(DefaultWinePrefix());
    for (auto _ : state) {
        FileSystem::Listing listing = files.List(folder.Path() + "/*" + SaveFileExtension);
        int listed = 0;
        while (!listing.Next().isEmpty()) ++listed;
        if (listed != count) state.SkipWithError("the listing misses saves");
    }
}
BENCHMARK(BM_ListSaveFolder)
    ->Arg(ManySaves)
    ->Arg(TenThousandSaves)
    ->Arg(ThirtyThousandSaves)
    ->Unit(benchmark::kMillisecond);

// Filling the sorted file list with the names in the order the folder gives them.
void BM_FillSaveList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QStringList names;
    for (int i = 0; i < count; ++i) names << SaveFolder::SaveName(i, count);
    for (auto _ : state) {
        DropDownList list(nullptr, true);
        for (const QString& name : names) list.AddItem(name);
        benchmark::DoNotOptimize(list.ListCount());
    }
}
BENCHMARK(BM_FillSaveList)
    ->Arg(ManySaves)
    ->Arg(TenThousandSaves)
    ->Arg(ThirtyThousandSaves)
    ->Unit(benchmark::kMillisecond);

// The same names added in one go, as start-up fills the list.
void BM_FillSaveListAtOnce(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QStringList names;
    for (int i = 0; i < count; ++i) names << SaveFolder::SaveName(i, count);
    for (auto _ : state) {
        DropDownList list(nullptr, true);
        list.AddItems(names);
        benchmark::DoNotOptimize(list.ListCount());
    }
}
BENCHMARK(BM_FillSaveListAtOnce)
    ->Arg(ManySaves)
    ->Arg(TenThousandSaves)
    ->Arg(ThirtyThousandSaves)
    ->Unit(benchmark::kMillisecond);

}  // namespace
