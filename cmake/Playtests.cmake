# Makes each script in a folder a test. Comments in a script can say how it is run:
#
#     # options: --locale de_DE --size 1024x768     one test for each such line
#     # optimised build only                        too long to play under the sanitizers
function(add_playtests folder)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${folder}/*.play)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts})
    foreach(script ${scripts})
        file(STRINGS ${script} is_long REGEX "^# optimised build only")
        if(is_long AND VEXARION_SANITIZE)
            continue()
        endif()

        file(STRINGS ${script} runs REGEX "^# options:")
        if(NOT runs)
            set(runs "# options:")
        endif()
        foreach(run ${runs})
            string(REPLACE "# options:" "" options "${run}")
            get_filename_component(name ${script} NAME_WE)
            string(REGEX REPLACE "[ /]+-*" "-" name "${name}${options}")
            separate_arguments(options UNIX_COMMAND "${options}")
            add_test(NAME Playtest.${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                     COMMAND vexarion-playtest ${script} --out ${CMAKE_BINARY_DIR}/playtests/${name} ${options})
            # They take longest, so they go first.
            set_tests_properties(Playtest.${name} PROPERTIES COST 100)
        endforeach()
    endforeach()
endfunction()
