cmake_minimum_required(VERSION 3.25)

# Fails when a file of src/ or app/ includes a header of a folder its own
# folder may not use. Run: cmake -DROOT=<source dir> -P CheckLayering.cmake
#
# The allowed arrows, the one place they are written down: a folder may
# include its own headers and those of the folders listed after it. Keep a
# row in step with the folder's target_link_libraries in src/.
set(allowed_core     "")
set(allowed_platform "core")
set(allowed_db       "core")
set(allowed_report   "core;db")
set(allowed_frame    "core;platform;db")
set(allowed_shell    "core;platform;db;report;frame")
set(allowed_products "core;platform;db;report;frame")
set(allowed_accounts "core;platform;db;report;frame")
set(allowed_sales    "core;platform;db;report;frame;products;accounts")
set(allowed_invoices "core;platform;db;report;frame;products;accounts")
set(allowed_start    "core;platform;db;report;frame;shell;products;accounts;sales;invoices")
set(allowed_config   "core;platform")
set(allowed_app      "core;platform;start;config")

if(NOT ROOT)
    message(FATAL_ERROR "ROOT (the source directory) is not set")
endif()

set(folders core platform db report frame shell products accounts sales invoices start config)
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp)

set(crossings 0)
foreach(file ${files})
    if(file MATCHES "^app/")
        set(from app)
    else()
        string(REGEX REPLACE "^src/([^/]+)/.*" "\\1" from "${file}")
    endif()
    if(NOT DEFINED allowed_${from})
        message(SEND_ERROR "${file}: folder '${from}' has no row in the table of allowed includes")
        math(EXPR crossings "${crossings} + 1")
        continue()
    endif()
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" to "${line}")
        if(to STREQUAL from OR NOT to IN_LIST folders)
            continue()
        endif()
        if(NOT to IN_LIST allowed_${from})
            message(SEND_ERROR "${file}: ${from} may not include ${to}: ${line}")
            math(EXPR crossings "${crossings} + 1")
        endif()
    endforeach()
endforeach()

if(crossings GREATER 0)
    message(FATAL_ERROR "${crossings} include(s) cross a forbidden arrow")
endif()
list(LENGTH files count)
message(STATUS "${count} files follow the allowed arrows")
