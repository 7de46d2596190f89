# Configures the project with good and bad values of MOSARO_WEB_HOST, which ends up on a command line.
function(expect wanted host)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${SCRATCH}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
                "-DMOSARO_WEB_HOST=${host}"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    if(status EQUAL 0)
        set(outcome accepted)
    elseif(errors MATCHES "MOSARO_WEB_HOST must be")
        set(outcome refused)
    else()
        set(outcome "not judged: ${errors}")
    endif()
    if(NOT outcome STREQUAL wanted)
        message(SEND_ERROR "'${host}' should be ${wanted} but was ${outcome}")
    endif()
endfunction()

file(REMOVE_RECURSE "${SCRATCH}")
expect(accepted "tiles-1.localhost:8443")
foreach(host "" "a b" "a&calc" "a;calc" "a|calc" "$(calc)" "a\ncalc" "a\"" "%PATH%" "a/path" "https://a" "a:" "-a")
    expect(refused "${host}")
endforeach()
