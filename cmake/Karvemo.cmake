# Build helpers shared by every subsystem folder.

# karvemo_subsystem(<name> [LIBS <libs...>] [EXCLUDE <file names...>])
# Makes the static library <name> from every source, header, form and
# resource file of the calling folder. Qt Linguist files named
# "texaspoker_zh*.ts" join the client's translation.
function(karvemo_subsystem name)
  cmake_parse_arguments(A "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB ts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/texaspoker_zh*.ts)
  if(ts)
    set_property(GLOBAL APPEND PROPERTY KARVEMO_CLIENT_TS ${ts})
  endif()
  set_property(GLOBAL APPEND PROPERTY KARVEMO_CLIENT_LIBS ${name})
endfunction()

# The client program links every client subsystem that exists.
function(karvemo_add_client_program)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/startup/main.cpp)
    return()
  endif()
  add_executable(karvemo ${CMAKE_SOURCE_DIR}/startup/main.cpp)
  get_property(libs GLOBAL PROPERTY KARVEMO_CLIENT_LIBS)
  list(REMOVE_ITEM libs updater)
  target_link_libraries(karvemo PRIVATE ${libs})
  # Qt looks for its plug-ins beside the program, never in the working folder.
  set_target_properties(karvemo PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
  if(TARGET karvemo_data)
    add_dependencies(karvemo karvemo_data)
  endif()
endfunction()

# Compiles every .ts collected under <property> into one <qmname>.qm in the
# program folder.
function(karvemo_add_translations qmname property)
  get_property(ts GLOBAL PROPERTY ${property})
  if(NOT ts)
    return()
  endif()
  set(qm ${KARVEMO_PROGRAM_DIR}/${qmname}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KARVEMO_PROGRAM_DIR}
    COMMAND Qt5::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling ${qmname}.qm")
  add_custom_target(${qmname}_qm ALL DEPENDS ${qm})
endfunction()

# karvemo_add_test(<name> SOURCES <files...> LIBS <libs...> [XVFB [WM]] [TIMEOUT <s>])
# One QtTest executable under ctest. Widgets run on the offscreen platform;
# XVFB runs the test once in a real X server of its own, for tests that need
# pixels or a real window. WM, for tests where windows meet (dialogs,
# stacking, placement), runs it once more as <name>_openbox (label
# "openbox") with a window manager on that server, as players have one.
function(karvemo_add_test name)
  cmake_parse_arguments(A "XVFB;WM" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  # Screenshots taken by tests are kept in the build tree for CI to collect;
  # the font cache is shared, everything else of the user's is the test's own.
  set(env "KARVEMO_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots;KARVEMO_PROGRAM_DIR=${KARVEMO_PROGRAM_DIR};XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/tests/cache")
  set(state ${CMAKE_BINARY_DIR}/tests/state/${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  if(A_XVFB)
    # Each X test gets an X server of its own (see RunTest.sh).
    add_test(NAME ${name} COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/RunTest.sh ${state} x $<TARGET_FILE:${name}>)
    if(A_WM)
      add_test(NAME ${name}_openbox
               COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/RunTest.sh ${state}_openbox wm $<TARGET_FILE:${name}>)
      # Its screenshots go beside the others, in a folder of their own.
      string(REPLACE "KARVEMO_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots;"
             "KARVEMO_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/openbox;" wm_env "${env}")
      set_tests_properties(${name}_openbox PROPERTIES LABELS openbox ENVIRONMENT "${wm_env}" TIMEOUT ${A_TIMEOUT})
    endif()
  elseif(A_WM)
    message(FATAL_ERROR "karvemo_add_test(${name}): WM needs XVFB")
  else()
    add_test(NAME ${name} COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/RunTest.sh ${state} - $<TARGET_FILE:${name}>)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${A_TIMEOUT})
  if(TARGET karvemo_data)
    add_dependencies(${name} karvemo_data)
  endif()
endfunction()
