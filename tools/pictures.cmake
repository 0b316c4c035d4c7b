# quarmelo_pictures: our PNG pictures become the DOS forms the programs read, at build time.
# Included by cmake/quarmelo.cmake, so every folder has it (the quarmelo_pictures executable
# target, in tools/, may be defined after a call).
include_guard(GLOBAL)

# quarmelo_pictures(TARGET [PCX a.png ...] [PCX_PALETTE p.png ...] [XGF name.xgf a.png b.png ...]
#                   [ICO k.png ...] ...)
# PNG sources (paths relative to the calling folder) become build/bin/<name>.pcx, one per PNG,
# build/bin/<name>.xgf collections whose image 1 is the first PNG listed after the name, and
# build/bin/<name>.ico icons, one per 32 x 32 PNG. A PNG after PCX_PALETTE is an indexed PNG of
# at most 16 colours whose indices and palette its PCX keeps (after PCX, every colour is mapped
# to the nearest standard one).
function(quarmelo_pictures target)
  set(outs)
  set(kind)
  set(xgf)
  set(xgf_inputs)
  macro(_quarmelo_flush_xgf)
    if(xgf)
      if(NOT xgf_inputs)
        message(FATAL_ERROR "quarmelo_pictures: ${xgf} has no image")
      endif()
      set(out ${QUARMELO_BIN}/${xgf})
      add_custom_command(OUTPUT ${out}
        COMMAND quarmelo_pictures xgf ${out} ${xgf_inputs}
        DEPENDS quarmelo_pictures ${xgf_inputs}
        COMMENT "xgf ${xgf}" VERBATIM)
      list(APPEND outs ${out})
    endif()
    set(xgf)
    set(xgf_inputs)
  endmacro()
  foreach(arg ${ARGN})
    if(arg STREQUAL "PCX" OR arg STREQUAL "PCX_PALETTE" OR arg STREQUAL "XGF" OR
       arg STREQUAL "ICO")
      _quarmelo_flush_xgf()
      set(kind ${arg})
    elseif(kind STREQUAL "PCX" OR kind STREQUAL "PCX_PALETTE" OR kind STREQUAL "ICO")
      string(TOLOWER ${kind} ext)
      set(form ${ext})
      if(kind STREQUAL "PCX_PALETTE")
        set(ext pcx)
        set(form pcxpal)
      endif()
      get_filename_component(base ${arg} NAME_WE)
      set(in ${CMAKE_CURRENT_SOURCE_DIR}/${arg})
      set(out ${QUARMELO_BIN}/${base}.${ext})
      add_custom_command(OUTPUT ${out}
        COMMAND quarmelo_pictures ${form} ${out} ${in}
        DEPENDS quarmelo_pictures ${in}
        COMMENT "${ext} ${base}.${ext}" VERBATIM)
      list(APPEND outs ${out})
    elseif(kind STREQUAL "XGF")
      if(NOT xgf)
        set(xgf ${arg})
      else()
        list(APPEND xgf_inputs ${CMAKE_CURRENT_SOURCE_DIR}/${arg})
      endif()
    else()
      message(FATAL_ERROR "quarmelo_pictures: PCX, PCX_PALETTE, XGF or ICO expected before ${arg}")
    endif()
  endforeach()
  _quarmelo_flush_xgf()
  add_custom_target(${target}_pictures ALL DEPENDS ${outs})
  add_dependencies(${target} ${target}_pictures)
endfunction()
