// lomira_cs: the desktop program; "/B" edits only the database location.
#include "app/ui/ProgramStart.h"
#include "base/CommandLine.h"

#include <QApplication>
#include <QTextStream>

namespace {

const QString kUsage = QStringLiteral("Użycie: lomira_cs [/B]\n"
                                      "Program do krzywych wzorcowania i kart kontrolnych.\n"
                                      "  /B      tylko zmiana lokalizacji pliku bazy danych\n"
                                      "  --help  ten opis\n");

} // namespace

int main(int argc, char* argv[]) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    // The usage needs no window, nor a display to show one on.
    if (lomira::AsksForHelp(words))
        return *lomira::AnswerHelpOrUnknownOption(words, kUsage, out, err);
    QApplication application(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) off the command line by now.
    if (const auto code =
            lomira::AnswerHelpOrUnknownOption(QApplication::arguments().mid(1), kUsage, out, err))
        return *code;
    return lomira::runProgram();
}
