/*
 * Opens documents through a replaceable opener, so no desktop application starts during the tests.
 * The fixture writes small files into a temporary folder, records each URL that reaches the opener
 * and collects the messages shown to the user. Each test then checks the returned result against
 * these two records.
 */
#include "ScriptedPrompt.h"
#include "reports/templates/OpenWithAssociatedApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

class OpenDocument : public testing::Test {
protected:
    // The file object closes on return, so the content is on disk before the path is used.
    QString write(const QString& name, const QByteArray& content) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    bool open(const QString& path, bool openerWorks = true) {
        // The URL is recorded before the result is given, so a failing opener leaves a trace as
        // well.
        return OpenWithAssociatedApplication(path, m_prompt, [&](const QUrl& url) {
            m_opened << url;
            return openerWorks;
        });
    }

    QTemporaryDir m_dir;
    ScriptedPrompt m_prompt;
    QList<QUrl> m_opened;
};

TEST_F(OpenDocument, HandsADocumentToTheDesktop) {
    const QString path = write(QStringLiteral("raport.txt"), "Wynik = 14");
    EXPECT_TRUE(open(path));
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_TRUE(m_prompt.shown().empty());
}

TEST_F(OpenDocument, TellsWhatIsMissing) {
    EXPECT_FALSE(open(m_dir.filePath(QStringLiteral("brak.rtf"))));
    // Here the folder itself is absent, which gives a message of its own without the path.
    EXPECT_FALSE(open(m_dir.filePath(QStringLiteral("brak/plik.rtf"))));
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(m_prompt.messages(),
              QStringList({QStringLiteral("Nie znaleziono pliku ") +
                               m_dir.filePath(QStringLiteral("brak.rtf")),
                           QStringLiteral("Nie znaleziono ścieżki dostępu.")}));
    EXPECT_EQ(m_prompt.shown().front().caption, QStringLiteral("Bład!"));
    EXPECT_EQ(m_prompt.shown().front().icon, MessageIcon::Warning);
}

TEST_F(OpenDocument, NeverStartsAProgram) {
    EXPECT_FALSE(open(write(QStringLiteral("skrypt.sh"), "#!/bin/sh\necho\n")));
    EXPECT_FALSE(open(write(QStringLiteral("program.exe"), "MZ")));
    EXPECT_FALSE(open(write(QStringLiteral("start.desktop"), "[Desktop Entry]\nExec=true\n")));
    EXPECT_TRUE(m_opened.isEmpty());
    // One message for each of the three refusals; none of them reached the opener.
    EXPECT_EQ(m_prompt.shown().size(), 3u);
}

TEST_F(OpenDocument, ReportsAFailedOpen) {
    const QString path = write(QStringLiteral("wzorzec.rtf"), "{\\rtf1 }");
    // The file exists, so this failure can come only from the opener.
    EXPECT_FALSE(open(path, false));
    EXPECT_EQ(m_prompt.messages(), QStringList{QStringLiteral("Błąd uruchomienia ") + path});
}

} // namespace
