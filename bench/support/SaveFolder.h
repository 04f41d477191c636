#pragma once

#include <QString>

// Folders of save files for the benchmarks. Three kinds of game take turns: a Claire game with the
// side pack and all ten slots filled, a Leon game of eight slots, and a Sherry game, whose costume
// the editor leaves alone. The names mix letter case and do not come in sorted order, as a
// player's folder would not. In every folder the first name in sorted order is a Claire game, so
// each folder opens on the same picture.
namespace SaveFolder {

// The file name (without extension) of save number index of a folder of count saves.
QString SaveName(int index, int count);

// Writes count save files into folder, creating it. False when a file could not be written.
bool Write(const QString& folder, int count);

}  // namespace SaveFolder
