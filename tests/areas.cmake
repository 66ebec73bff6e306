varn_test(evolution_tests evolution varn_all)
varn_test(render_tests render varn_all)
# The steps on the shipped atlas.
add_dependencies(render_tests atlas-real)
varn_test(tools_tests tools varn_all)
varn_test(texts_tests texts varn_atlastexts)
# The desktop program's folders: widget tests with QTest.
find_package(Qt6 REQUIRED COMPONENTS Test)
varn_test(app_tests app varn_desktop Qt6::Test)
# The report of unhandled failures names the frames of the stack as the program does, which
# exports its symbols.
set_target_properties(app_tests PROPERTIES ENABLE_EXPORTS ON)
varn_test(mainwindow_tests mainwindow varn_desktop Qt6::Test)
varn_test(narration_tests narration varn_desktop Qt6::Test)
varn_test(options_tests options varn_desktop Qt6::Test)
# End-to-end checks of the real program under Xvfb.
add_subdirectory(e2e)
# The start-up tests open the shipped atlas.
add_dependencies(app_tests atlas-default)
