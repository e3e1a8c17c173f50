# Runs the asset generator when the generator or any file it reads changes.
# Include this from any directory; it works with the tool built here or with a
# prebuilt one named by QUORVANE_ASSETGEN_EXECUTABLE (the sanitizer build).
#
# Makes the target quorvane_generated_assets, which writes
#   ${QUORVANE_ASSETS_DIR}/...              pictures and music beside the binary
#   ${CMAKE_BINARY_DIR}/generated/builtin/  built-in <name>.png and <name>.wav
#   ${CMAKE_BINARY_DIR}/generated/assetgen.stamp

if(TARGET quorvane_generated_assets)
  return()
endif()

if(QUORVANE_ASSETGEN_EXECUTABLE)
  set(qv_assetgen_command ${QUORVANE_ASSETGEN_EXECUTABLE})
  set(qv_assetgen_depends ${QUORVANE_ASSETGEN_EXECUTABLE})
elseif(TARGET quorvane_assetgen)
  set(qv_assetgen_command $<TARGET_FILE:quorvane_assetgen>)
  set(qv_assetgen_depends quorvane_assetgen)
else()
  message(FATAL_ERROR "No asset generator: build tools/assetgen or set QUORVANE_ASSETGEN_EXECUTABLE")
endif()

set(qv_assetgen_font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(qv_assetgen_generated ${CMAKE_BINARY_DIR}/generated)
set(qv_assetgen_stamp ${qv_assetgen_generated}/assetgen.stamp)

file(GLOB_RECURSE qv_assetgen_inputs CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/content/assets/*.xml
     ${PROJECT_SOURCE_DIR}/content/builtin/*.tsv)

# An empty placeholder stamp (made so that other rules can name it before the
# first run) must not look newer than a prebuilt generator: date it back.
if(NOT EXISTS ${qv_assetgen_stamp})
  file(MAKE_DIRECTORY ${qv_assetgen_generated})
  file(TOUCH ${qv_assetgen_stamp})
endif()
file(SIZE ${qv_assetgen_stamp} qv_assetgen_stamp_size)
if(qv_assetgen_stamp_size EQUAL 0)
  execute_process(COMMAND touch -d @0 ${qv_assetgen_stamp})
endif()

add_custom_command(
  OUTPUT ${qv_assetgen_stamp}
  COMMAND ${qv_assetgen_command}
          --content ${PROJECT_SOURCE_DIR}/content/assets
          --manifest ${PROJECT_SOURCE_DIR}/content/builtin
          --font ${qv_assetgen_font}
          --assets ${QUORVANE_ASSETS_DIR}
          --builtin ${qv_assetgen_generated}/builtin
          --stamp ${qv_assetgen_stamp}
  DEPENDS ${qv_assetgen_depends} ${qv_assetgen_inputs} ${qv_assetgen_font}
  COMMENT "Drawing and synthesising the game's assets"
  VERBATIM)
add_custom_target(quorvane_generated_assets ALL DEPENDS ${qv_assetgen_stamp})
