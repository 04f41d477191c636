/*
 * Joins the arguments into one text, adding no quotes, and takes the Wine prefix from the
 * environment or home folder.
 */
#include "platform/Platform.h"

#include <QDir>
#include <QProcessEnvironment>

QString JoinCommandLine(const QStringList& argumentsAfterProgramName) { return argumentsAfterProgramName.join(' '); }

QString DefaultWinePrefix() {
    const QString prefix = QProcessEnvironment::systemEnvironment().value("WINEPREFIX");
    if (!prefix.isEmpty()) return prefix;
    return QDir::homePath() + "/.wine";
}
