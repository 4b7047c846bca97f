# The window scenarios, written once and built into each front end's
# scenario program with that front end's driver (tests/support/window_driver.h).
set(kelmora_window_scenarios
  ${CMAKE_CURRENT_LIST_DIR}/cell_edit_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/counter_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/focus_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_screen_scenarios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_scenario.h
  ${CMAKE_CURRENT_LIST_DIR}/window_steps.h
  ${CMAKE_CURRENT_LIST_DIR}/../key_chord.h
  ${CMAKE_CURRENT_LIST_DIR}/../window_driver.h
)
