# Small programs built from the test tools (files named main_*.cpp).
add_executable(testpeer_server ${CMAKE_CURRENT_SOURCE_DIR}/main_testpeer.cpp)
target_link_libraries(testpeer_server PRIVATE testpeer)
set_target_properties(testpeer_server PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
