#pragma once

#include <QByteArray>

namespace lomira {

class ReportScript;

// The report script as an RTF document for the script page's orientation:
// runs with their fonts, paragraph ends and tables in order.
QByteArray ReportScriptToRtf(const ReportScript& script);

} // namespace lomira
