# Writes OUTPUT, a header naming the git revision of SOURCE_DIR ("unknown"
# outside a git checkout or without git), with "-dirty" when tracked files
# differ from it. The file is touched only when its text changes, so an
# unchanged revision rebuilds nothing.
set(revision "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
        OUTPUT_VARIABLE head RESULT_VARIABLE failed
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND head)
        set(revision ${head})
        # --no-optional-locks: a build never takes the index lock from someone
        # committing in the same tree.
        execute_process(COMMAND ${GIT_EXECUTABLE} --no-optional-locks -C ${SOURCE_DIR}
                status --porcelain --untracked-files=no
            OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed AND changes)
            string(APPEND revision "-dirty")
        endif()
    endif()
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/TervaloRevision.h.in ${OUTPUT} @ONLY)
