cmake_minimum_required(VERSION 3.25)

# The layering check itself: each form of a forbidden include fails it, and
# the same forms aimed where they may go pass. Each case is a small tree of
# its own. Run: cmake -DCHECK=<CheckLayering.cmake> -DWORK=<scratch dir> -P LayeringCases.cmake

if(NOT CHECK OR NOT WORK)
    message(FATAL_ERROR "CHECK and WORK must be set")
endif()

# name | file in the tree | its include line | fails
set(cases
    "quoted|src/core/Amounts.cpp|#include \"sales/OpenSale.h\"|1"
    "angle brackets|src/core/Amounts.cpp|#include <sales/OpenSale.h>|1"
    "relative path|src/db/Table.cpp|#include \"../platform/SettingsStore.h\"|1"
    "relative path out of tests|tests/core/TestAmounts.cpp|#include \"../../src/db/Connection.h\"|1"
    "spaced hash|src/report/Page.cpp|#  include \"frame/Session.h\"|1"
    "a test of a lower folder|tests/db/TestTable.cpp|#include \"sales/OpenSale.h\"|1"
    "a benchmark|bench/BenchConfig.cpp|#include \"config/SettingRows.h\"|1"
    "a tool|tools/dornika-x.cpp|#include <accounts/Customers.h>|1"
    "a folder without a row|tests/newfolder/TestX.cpp|#include \"core/Money.h\"|1"
    "quoted, allowed|src/sales/Sale.cpp|#include \"products/Product.h\"|0"
    "angle brackets, allowed|src/sales/Sale.cpp|#include <accounts/Customers.h>|0"
    "relative path, own folder|src/db/Table.cpp|#include \"../db/Connection.h\"|0"
    "relative path, allowed|src/report/Page.cpp|#include \"../db/Connection.h\"|0"
    "a test's own support|tests/sales/TestSale.cpp|#include \"../report/ExternalTools.h\"|0"
    "a system header|tests/config/TestX.cpp|#include <sys/stat.h>|0"
    "a tool, a folder with windows|tools/dornika-x.cpp|#include \"sales/Receipt.h\"|1"
    "a tool, allowed|tools/dornika-x.cpp|#include \"sales/documents/ReceiptDesigns.h\"|0"
    "documents, their folder's windows|src/sales/documents/Designs.cpp|#include \"sales/Receipt.h\"|1"
    "documents, relative path up|src/sales/documents/Designs.cpp|#include \"../Receipt.h\"|1"
    "documents, a frame|src/invoices/documents/Designs.cpp|#include <frame/PrintedDocuments.h>|1"
    "documents, own folder|src/sales/documents/Designs.cpp|#include \"sales/documents/ReceiptDesigns.h\"|0"
    "documents, allowed|src/sales/documents/Designs.cpp|#include \"report/Design.h\"|0"
    "windows, their documents|src/sales/Receipt.cpp|#include \"sales/documents/ReceiptDesigns.h\"|0"
)

set(failures 0)
set(n 0)
foreach(c ${cases})
    string(REPLACE "|" ";" parts "${c}")
    list(GET parts 0 name)
    list(GET parts 1 file)
    list(GET parts 2 line)
    list(GET parts 3 fails)
    math(EXPR n "${n} + 1")
    set(tree "${WORK}/case${n}")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/${file}" "${line}\nint x;\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(fails AND (result EQUAL 0 OR NOT out MATCHES "${file}"))
        message(SEND_ERROR "${name}: '${line}' in ${file} passed the check")
        math(EXPR failures "${failures} + 1")
    elseif(NOT fails AND NOT result EQUAL 0)
        message(SEND_ERROR "${name}: '${line}' in ${file} failed the check:\n${out}")
        math(EXPR failures "${failures} + 1")
    else()
        message(STATUS "${name}: as expected")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) judged wrongly")
endif()
