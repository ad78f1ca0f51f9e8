// Points Qt's Thai line breaking at the programs' own dictionary beside them, which knows the compound words of the
// texts. Text layout loads the dictionary at its first Thai line, which comes after this; a dictionary named by the
// environment is left alone, and without ours the system's stands.

#include <QCoreApplication>
#include <QFileInfo>

namespace {

void useOwnThaiWords()
{
    const QString folder = QCoreApplication::applicationDirPath() + "/thai";
    if (qEnvironmentVariableIsEmpty("LIBTHAI_DICTDIR") && QFileInfo::exists(folder + "/thbrk.tri"))
        qputenv("LIBTHAI_DICTDIR", QFile::encodeName(folder));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useOwnThaiWords)
