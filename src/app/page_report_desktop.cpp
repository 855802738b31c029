/*
 * Leaves the report silent: the engine is neither read nor changed.
 */
#include "app/page_report.h"

namespace bd::app {

void PageReport::afterFrame(Engine&) {}

}  // namespace bd::app
