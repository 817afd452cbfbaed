cmake_minimum_required(VERSION 3.25)

# Fails when a file includes a header of a folder of src/ its own folder may
# not use, includes another folder's window instead of opening it through that
# folder's entry point, or writes a table it may not (TableWriters.cmake).
# Run: cmake -DROOT=<source dir> -P CheckLayering.cmake
#
# Every form counts: "sales/X.h", <sales/X.h>, and a relative path that
# lands in another folder of src/ ("../platform/X.h", "../../src/sales/X.h").
#
# The allowed arrows, the one place they are written down: a folder may
# include its own headers and those of the folders listed after it. Keep a
# row in step with the folder's target_link_libraries in src/. A folder's
# "documents" subfolder (src/sales/documents: built-in designs and document
# registrations, no windows) is a folder of its own, "sales_documents".
set(allowed_core     "")
set(allowed_platform "core")
set(allowed_db       "core")
set(allowed_report   "core;db")
set(allowed_frame    "core;platform;db;report")
set(allowed_designer "core;platform;db;report;frame")
# the product import writes products through their own functions
set(allowed_shell    "core;platform;db;report;frame;designer;products;products_documents;shell_documents")
set(allowed_products_documents "core;db;report")
set(allowed_sales_documents    "core;db;report")
set(allowed_invoices_documents "core;db;report")
set(allowed_accounts_documents "core;db;report")
set(allowed_records_documents  "core;db;report")
set(allowed_expenses_documents "core;db;report")
set(allowed_staff_documents    "core;db;report")
set(allowed_shell_documents    "core;db;report")
# the one list of every folder's documents
set(allowed_start_documents    "core;db;report;products_documents;sales_documents;invoices_documents;accounts_documents;records_documents;expenses_documents;staff_documents;shell_documents")
set(allowed_products "core;platform;db;report;frame;products_documents")
set(allowed_accounts "core;platform;db;report;frame;accounts_documents")
set(allowed_expenses "core;platform;db;report;frame;expenses_documents")
set(allowed_staff    "core;platform;db;report;frame;staff_documents")
# the cancellation gives stock back through the products' one stock rule and
# moves the customer's account through the journal; the lists show customers
set(allowed_records  "core;platform;db;report;frame;products;accounts;records_documents")
set(allowed_sales    "core;platform;db;report;frame;products;products_documents;accounts;sales_documents")
set(allowed_invoices "core;platform;db;report;frame;products;products_documents;accounts;invoices_documents")
set(allowed_start    "core;platform;db;report;frame;designer;shell;products;products_documents;accounts;records;expenses;staff;sales;sales_documents;invoices;invoices_documents;start_documents")
set(allowed_config   "core;platform")
set(allowed_app      "core;platform;start;config")

# Tests, benchmarks and tools: a test folder uses its own folder and what that
# folder may; some also need a higher folder to make their data the real way.
set(allowed_tests_support  "core;platform;db;report;frame")
set(allowed_tests_core     "core")
set(allowed_tests_platform "core;platform")
set(allowed_tests_db       "core;db")
set(allowed_tests_report   "core;db;report")
# the designer opens the documents their own folders register
set(allowed_tests_designer "${allowed_designer};designer;products;sales;invoices;products_documents;sales_documents;invoices_documents;start_documents")
set(allowed_tests_config   "core;platform;config")
# the main alerts print the product list
set(allowed_tests_shell    "${allowed_shell};shell;products;products_documents")
# the statements read sales made by the real completion
set(allowed_tests_products "${allowed_products};products;sales")
set(allowed_tests_accounts "${allowed_accounts};accounts")
# past sales are made by the real completion
set(allowed_tests_records  "${allowed_records};records;sales")
# a saved expense counts in the day's figures at once
set(allowed_tests_expenses "${allowed_expenses};expenses;records")
set(allowed_tests_staff    "${allowed_staff};staff")
# the printing settings are read alike by the receipts and the invoice; a
# completed sale is undone and summed by the records
set(allowed_tests_sales    "${allowed_sales};sales;invoices;invoices_documents;records")
set(allowed_tests_invoices "${allowed_invoices};invoices")
set(allowed_tests_windows  "${allowed_start};start")
set(allowed_tests_layering "")
set(allowed_bench          "${allowed_start};start")
# dornika-report renders designs and writes the built-in ones of every
# folder's documents, never a window; dornika-scale plays a scale
set(allowed_tools          "core;platform;db;report;products_documents;sales_documents;invoices_documents;start_documents")

if(NOT ROOT)
    message(FATAL_ERROR "ROOT (the source directory) is not set")
endif()
cmake_path(SET root NORMALIZE "${ROOT}/")

set(folders core platform db report frame designer shell products accounts records expenses staff sales
            invoices start config products_documents sales_documents invoices_documents accounts_documents
            records_documents expenses_documents staff_documents shell_documents start_documents)
set(globs "")
foreach(dir src app tests bench tools)
    foreach(ext h hpp cpp cc)
        list(APPEND globs ${ROOT}/${dir}/*.${ext})
    endforeach()
endforeach()
file(GLOB_RECURSE files RELATIVE ${ROOT} LIST_DIRECTORIES false ${globs})

# Another folder's window is opened through that folder's entry point (a
# header of open... functions or a target interface), never included: a
# window header is one defining a class derived from QWidget, QDialog or
# QMainWindow, or from such a class of the tree. The widgets of platform and
# frame are the parts every window is built with, not windows. Tests and
# benchmarks build the real windows, so the rule binds src/, app/ and tools/.
set(widget_parts platform frame)
set(window_classes QWidget QDialog QMainWindow)
set(window_headers "")
set(headers "")
foreach(file ${files})
    if(file MATCHES "^src/.*\\.(h|hpp)$")
        list(APPEND headers ${file})
    endif()
endforeach()
set(pending ${headers})
set(found TRUE)
while(found)
    set(found FALSE)
    set(still "")
    foreach(header ${pending})
        file(STRINGS ${ROOT}/${header} definitions REGEX "^[ \t]*class[ \t]+[A-Za-z_][A-Za-z0-9_]*([ \t]+final)?[ \t]*:[^:]")
        set(window FALSE)
        foreach(definition ${definitions})
            string(REGEX REPLACE "^[ \t]*class[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" name "${definition}")
            string(REGEX REPLACE "^[^:]*:([^{]*).*" "\\1" bases "${definition}")
            string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${bases}")
            foreach(word ${words})
                if(word IN_LIST window_classes)
                    set(window TRUE)
                    list(APPEND window_classes ${name})
                endif()
            endforeach()
        endforeach()
        if(window)
            list(APPEND window_headers ${header})
            set(found TRUE)
        else()
            list(APPEND still ${header})
        endif()
    endforeach()
    set(pending ${still})
endwhile()

set(crossings 0)
foreach(file ${files})
    if(file MATCHES "^src/([^/]+)/documents/")
        set(from "${CMAKE_MATCH_1}_documents")
    elseif(file MATCHES "^(src|tests)/([^/]+)/")
        set(from "${CMAKE_MATCH_2}")
        if(CMAKE_MATCH_1 STREQUAL "tests")
            set(from "tests_${from}")
        endif()
    elseif(file MATCHES "^(app|bench|tools)/")
        set(from "${CMAKE_MATCH_1}")
    else()
        set(from "none")
    endif()
    if(NOT DEFINED allowed_${from})
        message(SEND_ERROR "${file}: folder '${from}' has no row in the table of allowed includes")
        math(EXPR crossings "${crossings} + 1")
        continue()
    endif()
    # the folder of src/ a file stands in, if any: it may include its own
    string(REGEX REPLACE "^src/([^/]+)/(documents/)?.*" "\\1" own "${file}")
    if(file MATCHES "^src/[^/]+/documents/")
        set(own "${own}_documents")
    endif()
    cmake_path(GET file PARENT_PATH dir)

    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" path "${line}")
        set(to "")
        set(header "")
        if(path MATCHES "^\\.\\.?/")
            # relative to the including file: where does it land?
            cmake_path(SET target NORMALIZE "${ROOT}/${dir}/${path}")
            cmake_path(IS_PREFIX root "${target}" NORMALIZE inside)
            if(inside)
                cmake_path(RELATIVE_PATH target BASE_DIRECTORY "${root}" OUTPUT_VARIABLE relative)
                string(REGEX REPLACE "^src/" "" header "${relative}")
                if(relative MATCHES "^src/([^/]+)/documents/")
                    set(to "${CMAKE_MATCH_1}_documents")
                elseif(relative MATCHES "^src/([^/]+)/")
                    set(to "${CMAKE_MATCH_1}")
                endif()
            endif()
        else()
            cmake_path(SET normal NORMALIZE "${path}")
            set(header "${normal}")
            if(normal MATCHES "^([a-z]+)/documents/")
                set(to "${CMAKE_MATCH_1}_documents")
            elseif(normal MATCHES "^([a-z]+)/")
                set(to "${CMAKE_MATCH_1}")
            endif()
        endif()
        if(to STREQUAL "" OR to STREQUAL own OR NOT to IN_LIST folders)
            continue()
        endif()
        if(NOT to IN_LIST allowed_${from})
            message(SEND_ERROR "${file}: ${from} may not include ${to}: ${line}")
            math(EXPR crossings "${crossings} + 1")
        elseif(file MATCHES "^(src|app|tools)/" AND NOT to IN_LIST widget_parts
               AND "src/${header}" IN_LIST window_headers)
            message(SEND_ERROR "${file}: ${from} may not include a window of ${to}; "
                               "open it through the entry point of ${to}: ${line}")
            math(EXPR crossings "${crossings} + 1")
        endif()
    endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/TableWriters.cmake)

if(crossings GREATER 0 OR strays GREATER 0)
    message(FATAL_ERROR "${crossings} include(s) cross a forbidden arrow, ${strays} stray writer(s)")
endif()
list(LENGTH files count)
message(STATUS "${count} files follow the allowed arrows and write only their own tables")
