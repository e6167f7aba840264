#pragma once

#include <QGuiApplication>
#include <QtGlobal>

// For the fuzz targets of documents, which need fonts and pictures: the application
// object on the offscreen platform, made once from LLVMFuzzerInitialize.
inline int StartFuzzGuiApplication(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}
