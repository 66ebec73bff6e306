#include "tests/widgets_environment.h"

VARNTEST_WIDGETS_ENVIRONMENT("app_tests")
