/*
 * Holds one installed routes pointer; installing null restores the do-nothing default, so routes()
 * always has an object.
 */
#include "routes.h"

namespace varn2a {

namespace {
WindowRoutes defaultRoutes;
WindowRoutes *installed = &defaultRoutes;
} // namespace

WindowRoutes &routes() { return *installed; }
void setRoutes(WindowRoutes *r) { installed = r ? r : &defaultRoutes; }

} // namespace varn2a
