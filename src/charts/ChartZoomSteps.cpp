/*
 * Moves a zoom by fixed steps and tests print scales; limits apply before the step.
 */
#include "charts/ChartZoomSteps.h"

namespace lomira {

double ZoomAfterPlus(double zoom) {
    return zoom < 3 ? zoom + 0.2 : zoom;
}

double ZoomAfterMinus(double zoom) {
    return zoom > 0.5 ? zoom - 0.2 : zoom;
}

bool AcceptablePrintScale(double scale) {
    return scale > 10;
}

} // namespace lomira
