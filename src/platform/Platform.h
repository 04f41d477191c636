#pragma once

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/Registry.h"

#include <QString>

#include <functional>
#include <memory>

// The services of the machine the program runs on, bundled: made by main() for real use and by the
// tests with scripted message boxes and a fixture Wine prefix.
struct Platform {
    MessageBoxes& messages;
    Application& application;
    FileSystem& files;
    // Creates the registry component; called the first time the program needs it.
    std::function<std::unique_ptr<RegistryReader>()> createRegistry;
    // The text after the program's name, as the platform gives it.
    QString commandLine;
};

// The command line as a Windows program would see it: the arguments joined by single blanks.
QString JoinCommandLine(const QStringList& argumentsAfterProgramName);

// $WINEPREFIX when set and not empty, else ~/.wine.
QString DefaultWinePrefix();
