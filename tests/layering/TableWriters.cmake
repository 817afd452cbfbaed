# Who may write a table. Included by CheckLayering.cmake, which gives ROOT and
# the source files (files); adds every stray writer to `strays`.
#
# A row: table | its columns ("*": the whole row) | the files, or folders
# ending in "/", that may write them. Everyone else goes through their
# functions: the products' prices, the stock rule, the quick buttons.
set(table_writers
    # src/db: schema steps bring an older file up to date
    "Urunler|*|src/products/,src/db/"
    # the editor grid takes a counted stock typed into its cell
    "Urunler|StoktakiBirimMiktari,StoktakiBirimMiktari2|src/products/Stock.cpp,src/products/TformUrunBilgileriD.cpp"
    # the account journal alone writes its rows and the collections and
    # payments behind them, so the balance rule has one home; the customers
    # are their folder's
    "cariHareketleri|*|src/accounts/AccountJournal.cpp,src/accounts/AccountJournal.h,src/db/"
    "Finans|*|src/accounts/AccountJournal.cpp,src/accounts/AccountJournal.h,src/db/"
    "Musteriler|*|src/accounts/,src/db/"
    # invoices are posted, changed and deleted in their own folder
    "Fatura|*|src/invoices/,src/db/"
    "FaturayaAitUrunler|*|src/invoices/,src/db/"
)

# What the check sees, in src/, app/ and tools/ (tests and benchmarks make
# their data by hand):
#  - SQL text naming the table right after UPDATE, INSERT INTO, DELETE FROM or
#    REPLACE INTO, in any case, bracketed, quoted or split across literals;
#  - such SQL text whose table is filled in (a %1 of .arg(), a name added with
#    +) in a file that names the table: as a literal or a constant holding it,
#    bare, bracketed or quoted;
#  - insert() and updateByKey() of a connection given the table's name, as a
#    literal or a constant of the same file;
#  - append, edit, setValue, setText, post, remove, editing, appending on a data
#    set opened on the table in the file or its header (declared, made with
#    make_unique, the shop's table<Name>, a reference to it, a member holding it);
#  - a column: in such SQL text (or a constant holding it, filled in), as the
#    first argument of setValue/setText anywhere, or as a map entry in a file
#    that writes the table by connection.
# It does not see a table name the file never holds (one passed in), a data
# set handed over under another name, nor edits made through a grid.

# A file is read with its semicolons turned into this mark: a match holding a
# semicolon would fall apart as a CMake list. [^${stop}]* stays in one statement.
string(ASCII 31 stop)

# a string literal holding exactly `text`, bare, bracketed or quoted, as the
# code writes it
function(literal_of text out)
    set(${out} "(QStringLiteral|QLatin1String|QLatin1StringView|QString)?[ \t]*\\(?[ \t]*u?\"(\\[|\\\\\")?${text}(\\]|\\\\\")?\"[ \t]*\\)?" PARENT_SCOPE)
endfunction()

# the identifiers a text binds a literal to (const QString kX = QStringLiteral("text"))
function(names_bound_to content text out)
    literal_of("${text}" lit)
    set(pattern "[A-Za-z_][A-Za-z0-9_]*[ \t]*[=({][ \t]*${lit}")
    string(REGEX MATCHALL "${pattern}" found "${content}")
    set(names "")
    foreach(f ${found})
        string(REGEX REPLACE "^([A-Za-z_][A-Za-z0-9_]*).*" "\\1" name "${f}")
        list(APPEND names "${name}")
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# a name or literal alternative for a regex: (lit|name1|name2)
function(either lit names out)
    set(alt "${lit}")
    foreach(n ${names})
        string(APPEND alt "|${n}")
    endforeach()
    set(${out} "(${alt})" PARENT_SCOPE)
endfunction()

function(writes_table content table out_sql out_calls)
    string(TOUPPER "${content}" upper)
    string(TOUPPER "${table}" utable)
    set(sql "(UPDATE|INSERT[ \t]+INTO|DELETE[ \t]+FROM|REPLACE[ \t]+INTO)[ \t\r\n\"\\\\]*\\[?${utable}[^A-Z0-9_][^${stop}]*")
    string(REGEX MATCHALL "${sql}" statements "${upper}")

    literal_of("${table}" lit)
    names_bound_to("${content}" "${table}" constants)
    either("${lit}" "${constants}" tableRef)

    # a table filled in counts as this one where the file holds its name
    if(constants OR content MATCHES "${lit}")
        set(filled "(UPDATE|INSERT[ \t]+INTO|DELETE[ \t]+FROM|REPLACE[ \t]+INTO)[ \t\r\n\"\\\\]*(\\[?%[0-9]|\\)?[ \t\r\n]*\\+)[^${stop}]*")
        string(REGEX MATCHALL "${filled}" more "${upper}")
        list(APPEND statements ${more})
    endif()
    set(calls FALSE)
    if(content MATCHES "(insert|updateByKey)[ \t]*\\([ \t\r\n]*${tableRef}[ \t\r\n]*,")
        set(calls TRUE)
    endif()

    # the data sets on the table
    set(sets "table${table}")
    set(declared "DataSet[ \t]*[&*]?[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*[({][^${stop}{}\"]*\"${table}\"")
    set(made "([A-Za-z_][A-Za-z0-9_]*)[ \t]*[=({][ \t]*std::make_unique<[a-z:]*DataSet>[ \t]*\\([^${stop}{}\"]*\"${table}\"")
    set(aliased "DataSet[ \t]*&[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[^${stop}]*[^A-Za-z0-9_]table${table}[^A-Za-z0-9_]")
    set(held "([A-Za-z_][A-Za-z0-9_]*)[ \t]*[({][ \t]*table${table}[ \t]*[)}]")
    foreach(p declared made aliased held)
        string(REGEX MATCHALL "${${p}}" found "${content}")
        foreach(f ${found})
            if(f MATCHES "^${${p}}")
                list(APPEND sets "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES sets)
    foreach(s ${sets})
        if(content MATCHES "(^|[^A-Za-z0-9_])${s}[ \t\r\n]*(\\.|->)[ \t\r\n]*(append|edit|setValue|setText|post|remove|editing|appending)[ \t]*\\(")
            set(calls TRUE)
        endif()
    endforeach()
    set(${out_sql} "${statements}" PARENT_SCOPE)
    set(${out_calls} ${calls} PARENT_SCOPE)
endfunction()

function(writes_column content statements by_connection column out)
    literal_of("${column}" lit)
    names_bound_to("${content}" "${column}" constants)
    either("${lit}" "${constants}" ref)
    # in SQL text: by its name, or a constant holding it filled in
    set(names ${column} ${constants})
    list(JOIN names "|" names)
    string(TOUPPER "${names}" names)
    foreach(s ${statements})
        if(s MATCHES "[^A-Z0-9_](${names})[^A-Z0-9_]")
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(written FALSE)
    if(content MATCHES "(setValue|setText)[ \t]*\\([ \t\r\n]*${ref}[ \t\r\n]*,")
        set(written TRUE)
    elseif(by_connection AND content MATCHES "(\\{|insert[ \t]*\\()[ \t\r\n]*${ref}[ \t\r\n]*,")
        set(written TRUE)
    endif()
    set(${out} ${written} PARENT_SCOPE)
endfunction()

function(may_write file allowed out)
    string(REPLACE "," ";" places "${allowed}")
    foreach(place ${places})
        if(place MATCHES "/$")
            string(FIND "${file}" "${place}" at)
            if(at EQUAL 0)
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        elseif(file STREQUAL place)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

set(strays 0)
foreach(file ${files})
    if(NOT file MATCHES "^(src|app|tools)/")
        continue()
    endif()
    file(READ ${ROOT}/${file} content)
    string(REPLACE ";" "${stop}" content "${content}")
    # a source and its header are read as one: a member set up in one is used in the other
    string(REGEX REPLACE "\\.(cpp|cc)$" "" stem "${file}")
    foreach(header "${stem}.h" "${stem}.hpp")
        if(NOT header STREQUAL file AND EXISTS ${ROOT}/${header})
            file(READ ${ROOT}/${header} more)
            string(REPLACE ";" "${stop}" more "${more}")
            string(APPEND content "\n${more}")
        endif()
    endforeach()

    foreach(row ${table_writers})
        string(REPLACE "|" ";" parts "${row}")
        list(GET parts 0 table)
        list(GET parts 1 columns)
        list(GET parts 2 allowed)
        may_write("${file}" "${allowed}" allowedHere)
        if(allowedHere)
            continue()
        endif()
        # cheap first: a file that never names the table (or the columns) writes none of it
        string(REPLACE "," ";" columnList "${columns}")
        set(named FALSE)
        foreach(word ${table} ${columnList})
            string(FIND "${content}" "${word}" at)
            if(NOT at EQUAL -1 AND NOT word STREQUAL "*")
                set(named TRUE)
            endif()
        endforeach()
        if(NOT named)
            continue()
        endif()
        writes_table("${content}" "${table}" statements byConnection)
        if(columns STREQUAL "*")
            if(statements OR byConnection)
                message(SEND_ERROR "${file}: may not write ${table} (only ${allowed} may; call their functions)")
                math(EXPR strays "${strays} + 1")
            endif()
            continue()
        endif()
        foreach(column ${columnList})
            writes_column("${content}" "${statements}" ${byConnection} "${column}" written)
            if(written)
                message(SEND_ERROR "${file}: may not write ${table}.${column} (only ${allowed} may; call their functions)")
                math(EXPR strays "${strays} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()
