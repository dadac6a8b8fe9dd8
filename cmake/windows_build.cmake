# The Windows side of the build: the platform layer is the system's own Win32, WGL and multimedia calls, and the
# pictures and sounds come from the data generator built for the build machine (it needs FreeType and Debian's fonts),
# as does the table of texts (made with gettext's tools).

set(DURNAVEL_HOST_BUILD_DIR "" CACHE PATH
  "A build folder of this tree for the build machine whose generated Data/ to take; empty: build the generator here")

# Everything the game reads at run time lands in <build>/Data, as in the Linux build.
set(DURNAVEL_DATA_DIR ${PROJECT_BINARY_DIR}/Data)
if(DURNAVEL_HOST_BUILD_DIR)
  set(host_data_dir ${DURNAVEL_HOST_BUILD_DIR}/Data)
  set(host_icon_dir ${DURNAVEL_HOST_BUILD_DIR}/icons)
  set(DURNAVEL_GENERATED_DIR ${DURNAVEL_HOST_BUILD_DIR}/generated)
  add_custom_target(durnavel_host_data)
else()
  include(ExternalProject)
  ExternalProject_Add(durnavel_host_data
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/host
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DDURNAVEL_TESTS=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target durnavel_data durnavel_texts
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  set(host_data_dir ${PROJECT_BINARY_DIR}/host/Data)
  set(host_icon_dir ${PROJECT_BINARY_DIR}/host/icons)
  set(DURNAVEL_GENERATED_DIR ${PROJECT_BINARY_DIR}/host/generated)
endif()
# The table of texts is the build machine's too, so both builds speak from one table.
add_custom_target(durnavel_texts)
add_dependencies(durnavel_texts durnavel_host_data)
# The program's icon resource is compiled from the generator's icon file.
set(DURNAVEL_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
add_custom_target(durnavel_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${host_data_dir} ${DURNAVEL_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${host_icon_dir}/durnavel.ico ${DURNAVEL_ICON_DIR}/durnavel.ico
  BYPRODUCTS ${DURNAVEL_ICON_DIR}/durnavel.ico
  COMMENT "Taking the build machine's generated pictures, sounds and icon"
  VERBATIM)
add_dependencies(durnavel_data durnavel_host_data)

# The tests read the generated files with the encoders the generator uses.
add_subdirectory(tools/datagen)

add_library(durnavel_platform STATIC
  src/platform/frame_pacing.cpp
  src/platform/mci_command.cpp
  src/platform/network_options.cpp
  src/platform/save_steps.cpp
  src/platform/scripted_services.cpp
  src/platform/windows/freed_memory.cpp
  src/platform/windows/game_folder.cpp
  src/platform/windows/game_paths.cpp
  src/platform/windows/local_addresses.cpp
  src/platform/windows/picture_choices.cpp
  src/platform/windows/system_language.cpp
  src/platform/windows/test_hooks.cpp
  src/platform/windows/tick_wait.cpp
  src/platform/windows/wave_file.cpp
  src/platform/windows/wave_player.cpp)
target_include_directories(durnavel_platform PUBLIC src)
target_link_libraries(durnavel_platform PUBLIC opengl32 glu32 gdi32 winmm iphlpapi)

# Only system DLLs at run time: the C++ and threads run-times go into each executable.
add_link_options(-static)

# GoogleTest from Debian's sources, built with the cross compiler.
if(DURNAVEL_TESTS)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
