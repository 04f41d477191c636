// Writes a folder of save files for the start-up harness.
//   make_bench_saves COUNT FOLDER
#include "support/SaveFolder.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_bench_saves COUNT FOLDER\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    if (count <= 0) {
        std::fprintf(stderr, "make_bench_saves: COUNT must be a positive number\n");
        return 2;
    }
    if (!SaveFolder::Write(QString::fromLocal8Bit(argv[2]), count)) {
        std::fprintf(stderr, "make_bench_saves: cannot write the saves into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
