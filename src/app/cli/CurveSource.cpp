/*
 * Chooses where a command's curve comes from and returns a pointer to the study. The source owns
 * that study, so it must outlive the use of the pointer. For a points file it also owns the method
 * that env points to.
 */
#include "app/cli/CurveSource.h"

#include "model/TLomiraV.h"

namespace lomira::cli {

Result<TLomiraV*> CurveSource::open(const CliArguments& parsed, const QStringList& files,
                                    StudyEnvironment& env, CliContext& context) {
    const auto database = parsed.value(QStringLiteral("--baza"));
    const auto id = parsed.value(QStringLiteral("--id"));
    if (database) {
        // A stored study needs its number and leaves no room for a points file, so a mixed request
        // is refused before the database is opened.
        if (!id || !files.isEmpty())
            return Result<TLomiraV*>::failure(
                QStringLiteral("Z opcją --baza podaj --id N i żadnego pliku z punktami"));
        const Result<int> number =
            parseInteger(*id, QStringLiteral("Numer badania"), 1, 2147483647);
        if (!number)
            return Result<TLomiraV*>::failure(number.error());
        auto stored = StoredCurve::open(*database, *number, env, context.err);
        if (!stored)
            return Result<TLomiraV*>::failure(stored.error());
        m_stored = std::move(stored).value();
        return static_cast<TLomiraV*>(&m_stored->study());
    }
    if (id || files.size() != 1)
        return Result<TLomiraV*>::failure(QStringLiteral(
            "Podaj jeden plik z punktami (\"-\" to standardowe wejście) albo --baza i --id"));
    // The method is made and put into env before the study is built on env.
    m_method = std::make_unique<CommandLineMethod>(parsed.has(QStringLiteral("--log")));
    env.nazwy = m_method.get();
    m_file = std::make_unique<TLomiraV>(env);
    if (const Status read = ReadCurvePoints(*m_file, files.front(), context); !read)
        return Result<TLomiraV*>::failure(read.error());
    return m_file.get();
}

} // namespace lomira::cli
