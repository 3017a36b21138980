# The help files: the English one (VANTREL_HELP_FILE, from Vantrel.hlp.in) and one per
# language of languages.cmake from Vantrel.<code>.hlp.in beside it, named <name>.<code>.hlp;
# the program finds it by the language's code.
# Including this file sets VANTREL_HELP_LANGUAGES (the codes, sorted) where it is included.

include(${CMAKE_CURRENT_LIST_DIR}/languages.cmake)

# The languages, each with its help template.
function(vantrel_help_languages out)
  set(codes ${VANTREL_LANGUAGES})
  foreach(code ${codes})
    if(NOT EXISTS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Vantrel.${code}.hlp.in)
      message(FATAL_ERROR "languages.cmake names ${code}, which has no Vantrel.${code}.hlp.in")
    endif()
  endforeach()
  list(SORT codes)
  set(${out} ${codes} PARENT_SCOPE)
endfunction()

# The name of the help file in language `code`: Vantrel.hlp gives Vantrel.de.hlp.
function(vantrel_help_file_name code out)
  string(REGEX REPLACE "\\.hlp$" ".${code}.hlp" name "${VANTREL_HELP_FILE}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# Fills in every help file into `folder`; `out` gets their paths, the English one first.
function(vantrel_configure_help folder out)
  set(templates ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  configure_file(${templates}/Vantrel.hlp.in ${folder}/${VANTREL_HELP_FILE} @ONLY)
  set(files ${folder}/${VANTREL_HELP_FILE})
  vantrel_help_languages(codes)
  foreach(code ${codes})
    vantrel_help_file_name(${code} name)
    configure_file(${templates}/Vantrel.${code}.hlp.in ${folder}/${name} @ONLY)
    list(APPEND files ${folder}/${name})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

vantrel_help_languages(VANTREL_HELP_LANGUAGES)
