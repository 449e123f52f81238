# cmake -DPROGRAM=<file> -P CheckNoWindowLibraries.cmake
# Fails when the program loads Qt's Gui, Widgets or PrintSupport libraries, or
# the windowing stack below them, at start. The CUPS filter runs once for
# every print job, as the spooler's user, and quillmere-apply once for every
# picture of a batch, often with no display: what they load they pay for
# each time, and a windowing stack has no business in either.
execute_process(COMMAND ldd ${PROGRAM}
                OUTPUT_VARIABLE loaded ERROR_VARIABLE error RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ldd ${PROGRAM} failed: ${error}")
endif()
string(REGEX MATCHALL "lib(Qt6(Gui|Widgets|PrintSupport|OpenGL|DBus)|X11|xcb|EGL|GL|fontconfig|freetype)[^ \t\n]*"
       unwanted "${loaded}")
if(unwanted)
    list(REMOVE_DUPLICATES unwanted)
    list(JOIN unwanted ", " names)
    message(FATAL_ERROR "${PROGRAM} must not load a windowing library, but loads: ${names}")
endif()
