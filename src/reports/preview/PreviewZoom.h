#pragma once

namespace lomira {

// The zoom of the report preview: a fixed percentage, or fitted to the width
// or to the whole page. Kept in "PREVIEW.INI" as "AUTOZOOM" and "ZOOM".
struct PreviewZoom {
    enum Mode { Fixed = 0, FitWidth = 1, WholePage = 2 };
    int mode = FitWidth;
    int percent = 100;

    // Fixed; 10 % more while below 200 %.
    void zoomIn() {
        mode = Fixed;
        if (percent < 200)
            percent += 10;
    }
    // Fixed; 10 % less while above 20 %.
    void zoomOut() {
        mode = Fixed;
        if (percent > 20)
            percent -= 10;
    }
    void wholePage() {
        mode = WholePage;
        percent = 100;
    }
    void fitWidth() { mode = FitWidth; }
    void actualSize() {
        mode = Fixed;
        percent = 100;
    }
};

} // namespace lomira
