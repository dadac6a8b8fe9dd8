# The Windows release, made by the normal build: durnavel-windows-x86_64.zip with the stripped executable, Data/ with
# an empty profile file and no settings file (the build machine's may hold a player's records and choices), a README
# for Windows players, the licence and the licences of the run-times and libraries linked into the executable.
set(release_root ${PROJECT_BINARY_DIR}/release)
set(release_dir ${release_root}/durnavel)
set(release_zip ${PROJECT_BINARY_DIR}/durnavel-windows-x86_64.zip)
set(release_licences ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/docs/windows-licences.txt
  ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
  ${PROJECT_SOURCE_DIR}/third_party/enet/LICENSE)

add_custom_command(
  OUTPUT ${release_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${release_root} ${release_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${release_dir}/licences
  COMMAND ${CMAKE_STRIP} -o ${release_dir}/durnavel.exe $<TARGET_FILE:durnavel>
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${DURNAVEL_DATA_DIR} ${release_dir}/Data
  COMMAND ${CMAKE_COMMAND} -E rm -f ${release_dir}/Data/profiles.dat
  COMMAND ${CMAKE_COMMAND} -E touch ${release_dir}/Data/profiles.dat
  COMMAND ${CMAKE_COMMAND} -E rm -f ${release_dir}/Data/settings.ini
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${release_dir}/README.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${release_dir}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/windows-licences.txt ${release_dir}/licences/README.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/copyright ${release_dir}/licences/copyright.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/gcc-mingw-w64-base/copyright ${release_dir}/licences/gcc-runtime.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/mingw-w64-x86-64-dev/copyright ${release_dir}/licences/mingw-w64-runtime.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/third_party/enet/LICENSE ${release_dir}/licences/enet.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${release_root} ${CMAKE_COMMAND} -E tar cf ${release_zip} --format=zip durnavel
  DEPENDS durnavel durnavel_data ${release_licences}
  COMMENT "Packing ${release_zip}"
  VERBATIM)
add_custom_target(durnavel_release ALL DEPENDS ${release_zip})
