/*
 * Registers the shared widgets test environment under "narration_tests".
 */
#include "tests/widgets_environment.h"

VARNTEST_WIDGETS_ENVIRONMENT("narration_tests")
