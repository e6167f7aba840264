#include "app/core/CurveDeviationChoice.h"

#include "app/core/AppContext.h"
#include "base/IniFile.h"
#include "base/Prompt.h"

namespace lomira {

bool ChooseCurveDeviationSource(AppContext& context) {
    Prompt& prompt = context.prompt();
    const std::optional<int> chosen = prompt.chooseItem(
        QStringLiteral("Odchylenie stand. dla krzywej"),
        QStringLiteral("Odchylenie standardowe krzywej z powtórzeniami obliczać:"),
        {QStringLiteral("Z uśrednionych odczytów"), QStringLiteral("Z pojedynczych odczytów")},
        context.startupSettings().curveDeviationSource);
    if (!chosen)
        return false;
    IniFile settings(context.userSettingsFile());
    if (!WriteCurveDeviationSource(settings, *chosen)) {
        prompt.error(QStringLiteral("Błąd zapisu ustawień"),
                     QStringLiteral("Nie można zapisać pliku %1").arg(context.userSettingsFile()));
        return false;
    }
    context.changeSettings([&chosen](StartupSettings& s) { s.curveDeviationSource = *chosen; });
    return true;
}

} // namespace lomira
