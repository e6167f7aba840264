#pragma once

class QWidget;

namespace lomira {

class AppContext;
class Prompt;

inline constexpr int kLoginAccepted = 6;
inline constexpr int kLoginRefused = 7;

// The login dialog over the context's persons list; returns 6 accepted,
// 7 refused, 2 cancelled.
int runLoginDialog(AppContext& context, QWidget* parent);
// Tells the user the login failed.
void tellLoginRefused(Prompt& prompt);
// Tells the user the login failed and ends the program.
void refuseLoginAndQuit(Prompt& prompt);
// The persons window with its person editor.
void showPersonsWindow(AppContext& context, QWidget* parent);

} // namespace lomira
