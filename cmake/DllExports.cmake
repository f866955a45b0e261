# Writes the module definition file of a DLL: the C names and the members of the C++ classes that a version script
# makes global, as the objects define them.
# cmake -DNM=nm -DEXPORTS=script -DOBJECTS=file-of-object-paths -DPREFIX=symbol-prefix -DOUTPUT=file.def -P DllExports.cmake

file(READ ${EXPORTS} script)
string(REGEX REPLACE "/\\*[^*]*\\*/" "" script "${script}")
string(REGEX MATCH "global:(.*)local:" script "${script}")
set(script "${CMAKE_MATCH_1}")

# Members of a class are mangled as _ZN (or _ZNK for const ones), the length of the class's name and the name.
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*::\\*" members "${script}")
string(REGEX REPLACE "extern \"C\\+\\+\" {[^}]*}" "" plain "${script}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" functions "${plain}")
set(classes "")
foreach(member IN LISTS members)
    string(REPLACE "::*" "" class ${member})
    string(LENGTH ${class} length)
    list(APPEND classes "_ZNK?${length}${class}")
endforeach()
list(JOIN classes "|" classes)
list(JOIN functions "|" functions)

file(STRINGS ${OBJECTS} objects)
execute_process(COMMAND ${NM} --defined-only --extern-only ${objects} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${symbols}")
set(names "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f]+ T ${PREFIX}((${classes}).*|${functions})$")
        list(APPEND names ${CMAKE_MATCH_1})
    endif()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n    " table)
file(WRITE ${OUTPUT} "EXPORTS\n    ${table}\n")
