# The Windows programs come out byte for byte the same from the same sources, in any folder, at
# any time and for any user, so that anyone can check a published launcher against its sources.
#
# Two things would otherwise tell where and when a program was built:
# - the folders: debug information and __FILE__ name source files by their full paths. The
#   compilers name the source tree "." and the build folder "build" instead;
# - the clock: the linker, objcopy and strip write the time into the PE header of every file
#   they write. They take SOURCE_DATE_EPOCH instead, as reproducible builds agree, and the build
#   gives it to them: the environment's SOURCE_DATE_EPOCH when it is set at configure time,
#   otherwise the date of the commit that is checked out, otherwise 0 (no date).
#
# VELKAN_SOURCE_DATE_EPOCH holds the moment chosen; velkan_with_source_date is the prefix of a
# command that is to write it; velkan_reproducible(TARGET) links TARGET with it.

# Later options win where two folders match, so the build folder, which often lies inside the
# source tree, comes last.
add_compile_options(
    $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
    $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VELKAN_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT VELKAN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$" OR VELKAN_SOURCE_DATE_EPOCH GREATER 4294967295)
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${VELKAN_SOURCE_DATE_EPOCH}', not a number of "
            "seconds since 1970 that a PE header can hold")
    endif()
    set(VELKAN_SOURCE_DATE_ORIGIN "SOURCE_DATE_EPOCH")
else()
    set(VELKAN_SOURCE_DATE_EPOCH 0)
    set(VELKAN_SOURCE_DATE_ORIGIN "no date: neither SOURCE_DATE_EPOCH nor a commit")
    find_package(Git QUIET)
    if(EXISTS ${PROJECT_SOURCE_DIR}/.git AND NOT GIT_FOUND)
        message(WARNING "git is missing, so the Windows programs carry no date instead of the "
            "date of the commit")
    elseif(EXISTS ${PROJECT_SOURCE_DIR}/.git)
        # The commit of this source tree, whoever owns the clone: git refuses to read a clone of
        # another account unless told that it is safe.
        set(velkan_git ${GIT_EXECUTABLE} -c safe.directory=* -C ${PROJECT_SOURCE_DIR})
        execute_process(COMMAND ${velkan_git} log -1 --format=%ct%n%h
            OUTPUT_VARIABLE velkan_commit RESULT_VARIABLE velkan_git_status
            ERROR_VARIABLE velkan_git_error OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(velkan_git_status EQUAL 0 AND velkan_commit MATCHES "^([0-9]+)\n(.+)$")
            set(VELKAN_SOURCE_DATE_EPOCH ${CMAKE_MATCH_1})
            set(VELKAN_SOURCE_DATE_ORIGIN "the date of commit ${CMAKE_MATCH_2}")
        else()
            message(WARNING "git cannot name the commit of ${PROJECT_SOURCE_DIR}, so the "
                "Windows programs carry no date: ${velkan_git_error}")
        endif()
        # A commit, a checkout or a reset configures again, so that a build folder names the
        # commit it was built from, as a fresh clone of that commit does.
        execute_process(COMMAND ${velkan_git} rev-parse --path-format=absolute
                --git-path HEAD --git-path logs/HEAD
            OUTPUT_VARIABLE velkan_head_files OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        string(REPLACE "\n" ";" velkan_head_files "${velkan_head_files}")
        foreach(file IN LISTS velkan_head_files)
            if(EXISTS ${file})
                set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND
                    PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
            endif()
        endforeach()
    endif()
endif()
message(STATUS "The Windows programs are dated ${VELKAN_SOURCE_DATE_EPOCH} "
    "(${VELKAN_SOURCE_DATE_ORIGIN})")

set(velkan_with_source_date ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELKAN_SOURCE_DATE_EPOCH})

# A file that changes only with the moment, so that a new moment links the programs again.
set(VELKAN_SOURCE_DATE_FILE ${PROJECT_BINARY_DIR}/source-date-epoch.txt)
file(CONFIGURE OUTPUT ${VELKAN_SOURCE_DATE_FILE} CONTENT "${VELKAN_SOURCE_DATE_EPOCH}\n")

function(velkan_reproducible target)
    set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER ${velkan_with_source_date})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VELKAN_SOURCE_DATE_FILE})
endfunction()
