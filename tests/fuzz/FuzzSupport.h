#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// Every target defines its seeds: a few small inputs made by our own code. The build writes them
// into a folder by running the target with -write_seeds=FOLDER.
QList<QByteArray> FuzzSeeds();

// Stops the run when a property does not hold; libFuzzer then keeps the input as a finding.
#define FUZZ_CHECK(condition, detail)                                  \
    do {                                                               \
        if (!(condition)) FuzzFailure(#condition, __LINE__, (detail)); \
    } while (0)

[[noreturn]] void FuzzFailure(const char* condition, int line, const QString& detail);

// A text for a failure message: printable ASCII as it stands, everything else as \uXXXX.
QString Shown(const QString& text);
