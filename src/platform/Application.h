#pragma once

#include <QString>

enum class MousePointer { Default, Hourglass };

// The application object: where the program lives, its title and version, the program-wide mouse
// pointer, and the running of pending window events.
class Application {
public:
    // directory: the executable's directory, without a trailing separator.
    explicit Application(QString directory) : path_(std::move(directory)) {}

    const QString& Path() const { return path_; }
    static QString Title() { return "Stashwerk2"; }
    static int Major() { return 1; }
    static int Minor() { return 0; }
    static int Revision() { return 2; }

    // The pointer is a setting, not a stack: setting the hourglass twice needs one reset.
    void SetMousePointer(MousePointer pointer);
    MousePointer GetMousePointer() const { return pointer_; }

    // Lets the window events that are pending run once; a window shown just before is drawn on
    // the screen first (waiting half a second at most for the window system to show it).
    static void DoEvents();

private:
    QString path_;
    MousePointer pointer_ = MousePointer::Default;
};
