// The text boxes that hold numbers take only typed digits, backspace and code 127.
#include "editor/frmMain.h"

int16_t frmMain::DigitsOnly(int16_t keyAscii) {
    constexpr int16_t Backspace = 8;
    constexpr int16_t Delete = 127;
    if (keyAscii == Backspace || keyAscii == Delete) return keyAscii;
    if (keyAscii < '0' || keyAscii > '9') return 0;
    return keyAscii;
}

void frmMain::txtCount_KeyPress(int16_t& keyAscii) {
    keyAscii = DigitsOnly(keyAscii);
}
void frmMain::txtElapsed_KeyPress(int16_t, int16_t& keyAscii) {
    keyAscii = DigitsOnly(keyAscii);
}
void frmMain::txtFASprays_KeyPress(int16_t& keyAscii) {
    keyAscii = DigitsOnly(keyAscii);
}
void frmMain::txtSaves_KeyPress(int16_t& keyAscii) {
    keyAscii = DigitsOnly(keyAscii);
}
