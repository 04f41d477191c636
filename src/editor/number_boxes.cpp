// The text boxes that hold numbers take only typed digits, backspace and code 127. Text that a
// user brings in otherwise (an input method, paste, drag and drop) meets the same filter, character
// by character; text set by the program passes, and its readers take its leading number.
#include "editor/frmMain.h"

namespace {

constexpr int16_t Backspace = 8;
constexpr int16_t Del = 127;
constexpr int16_t Discarded = 0;

}  // namespace

int16_t frmMain::DigitsOnly(int16_t keyAscii) {
    if (keyAscii == Backspace || keyAscii == Del) return keyAscii;
    if (keyAscii < '0' || keyAscii > '9') return Discarded;
    return keyAscii;
}

void frmMain::txtCount_KeyPress(int16_t& keyAscii) {
    keyAscii = DigitsOnly(keyAscii);
}

// One handler for the hours, minutes and seconds: they take the same characters.
void frmMain::txtElapsed_KeyPress(int16_t, int16_t& keyAscii) {
    keyAscii = DigitsOnly(keyAscii);
}

void frmMain::txtFASprays_KeyPress(int16_t& keyAscii) {
    keyAscii = DigitsOnly(keyAscii);
}

void frmMain::txtSaves_KeyPress(int16_t& keyAscii) {
    keyAscii = DigitsOnly(keyAscii);
}
