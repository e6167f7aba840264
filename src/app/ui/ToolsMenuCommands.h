#pragma once

#include "tools/ExpressionSheet.h"

class QMenu;
class QWidget;

namespace lomira {

class AppContext;

// The small tools of "Narzędzia": the molar-mass calculator, the expression
// evaluator, the version check and the download page of new editions; and the
// maker's page of program changes, "Nowości" of the help menu.
class ToolsMenuCommands {
public:
    void addTo(QMenu* tools, AppContext& context, QWidget* parent);
    void addNews(QMenu* help, AppContext& context, QWidget* parent);

private:
    // The expression window's result format lasts as long as the program.
    ResultFormat m_resultFormat;
};

} // namespace lomira
